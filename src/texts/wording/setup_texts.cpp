// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The setup check's texts: its fields, its results, its window.
#include <QStringList>
#include <cmath>

#include "mix/decompression.h"
#include "mix/physiology.h"
#include "texts/translated.h"
#include "texts/wording/catalogue.h"
#include "texts/wording/words.h"

namespace nivalor::texts::wording {

using mix::NumberStyle;
using mix::SetupField;

// Maps each field to its label, with the unit in brackets, so SkipReasonText and OutsideTheField
// can insert the label without adding a unit themselves. The switch has no default, which lets a
// compiler warn when a new enumerator has no label. The empty string after it only answers a value
// that matches no case.
std::string WordedCatalogue::SetupFieldName(SetupField field) const {
  switch (field) {
    case SetupField::kGas:
      return S(Tr("Setup", "Dosiergas [% O2]"));
    case SetupField::kFlow:
      return S(Tr("Setup", "Dosierfluss [l/min]"));
    case SetupField::kCylinder:
      return S(Tr("Setup", "Flaschenvolumen [l]"));
    case SetupField::kFill:
      return S(Tr("Setup", "Fülldruck [bar]"));
    case SetupField::kReserve:
      return S(Tr("Setup", "Reserve [bar]"));
    case SetupField::kBottomTime:
      return S(Tr("Setup", "Grundzeit [min]"));
    // The two tolerances count differently, and the labels have to say so. A gas tolerance of 1
    // percentage point on 50 % O2 spans 49 to 51 %, while a flow tolerance of 5 % on 10 l/min
    // spans 9.5 to 10.5 l/min.
    case SetupField::kGasTolerance:
      return S(Tr("Setup", "Toleranz der Gasanalyse [± Prozentpunkte]"));
    case SetupField::kFlowTolerance:
      return S(Tr("Setup", "Toleranz des Dosierflusses [± %]"));
    case SetupField::kIntermediatePressure:
      return S(Tr("Setup", "Mitteldruck [bar]"));
    case SetupField::kGfLow:
      return S(Tr("Setup", "GF low [%]"));
    case SetupField::kGfHigh:
      return S(Tr("Setup", "GF high [%]"));
    case SetupField::kLoopVolume:
      return S(Tr("Setup", "Loopvolumen [l]"));
    case SetupField::kFlushes:
      return S(Tr("Setup", "Spülungen auf der tiefsten Stufe"));
    case SetupField::kBailoutRmv:
      return S(Tr("Setup", "Atemminutenvolumen beim Bailout [l/min]"));
    case SetupField::kLastStop:
      return S(Tr("Setup", "Letzter Stopp [m]"));
    case SetupField::kBailoutGas:
      return S(Tr("Setup", "Bailout-Gas [% O2]"));
    case SetupField::kBailoutCylinder:
      return S(Tr("Setup", "Bailout-Flasche [l]"));
    case SetupField::kBailoutFill:
      return S(Tr("Setup", "Fülldruck der Bailout-Flasche [bar]"));
    case SetupField::kDecoGas:
      return S(Tr("Setup", "Deko-Gas [% O2]"));
    case SetupField::kDecoCylinder:
      return S(Tr("Setup", "Deko-Flasche [l]"));
    case SetupField::kDecoFill:
      return S(Tr("Setup", "Fülldruck der Deko-Flasche [bar]"));
    case SetupField::kDecoSwitch:
      return S(Tr("Setup", "Wechsel auf das Deko-Gas [m]"));
  }
  return "";
}

// Words for a field whose 0 means "none" or "not known", telling what applies instead. Fields
// outside the switch have no such meaning and give an empty string, so a field that newly accepts
// 0 in that sense needs a case here as well as the "(0: …)" hint in its refusal text.
std::string WordedCatalogue::NoneText(SetupField field) const {
  switch (field) {
    case SetupField::kIntermediatePressure:
      // Borrowed from the window's own text, so the field and the window use one wording for an
      // unchecked intermediate pressure.
      return SetupWindowText(SetupText::kNotChecked);
    case SetupField::kBailoutGas:
      //: No bailout gas of its own: the bailout breathes the dosing gas.
      return S(Tr("Setup", "das Dosiergas"));
    case SetupField::kBailoutCylinder:
    case SetupField::kBailoutFill:
      return S(Tr("Setup", "die Flasche des Geräts"));
    case SetupField::kDecoGas:
    case SetupField::kDecoCylinder:
    case SetupField::kDecoFill:
      return S(Tr("Words", "keine"));
    // The depth is worded rather than given as a number because a maximum operating depth follows
    // from the gas's oxygen share, and this method receives only the field.
    case SetupField::kDecoSwitch:
      return S(Tr("Setup", "bei seiner MOD"));
    default:
      return "";
  }
}

// Says which rule a value broke, without quoting the value, since only the field is passed in.
// Limits that hang on another field are therefore put in words, such as the reserve against the
// fill pressure. RefusedSetupField falls back on these sentences for a field without a plausible
// range, and SkipReasonText uses them for saved setups.
std::string WordedCatalogue::ImpossibleSetupField(SetupField field) const {
  switch (field) {
    case SetupField::kGas:
      return S(Tr("Setup", "Das Dosiergas muss mehr als 0 und höchstens 100 % O2 haben"));
    case SetupField::kFlow:
      return S(Tr("Setup", "Der Dosierfluss muss größer als 0 sein"));
    case SetupField::kCylinder:
      return S(Tr("Setup", "Das Flaschenvolumen muss größer als 0 sein"));
    case SetupField::kFill:
      return S(Tr("Setup", "Der Fülldruck muss größer als 0 sein"));
    case SetupField::kReserve:
      return S(Tr("Setup", "Die Reserve muss zwischen 0 und dem Fülldruck liegen"));
    case SetupField::kBottomTime:
      return S(Tr("Setup", "Die Grundzeit darf nicht negativ sein"));
    case SetupField::kGasTolerance:
      return S(
          Tr("Setup", "Die Toleranz der Gasanalyse muss zwischen 0 und 100 Prozentpunkten liegen"));
    case SetupField::kFlowTolerance:
      return S(Tr("Setup", "Die Toleranz des Dosierflusses muss zwischen 0 und 100 % liegen"));
    case SetupField::kIntermediatePressure:
      return S(Tr("Setup", "Der Mitteldruck darf nicht negativ sein (0: nicht geprüft)"));
    // The two gradient factors bound each other: equal values are allowed, a low one above the
    // high one is not. By this rule 30/80 and 80/80 pass, while 85/80 is refused at GF low.
    case SetupField::kGfLow:
      return S(Tr("Setup", "GF low muss größer als 0 und höchstens GF high sein"));
    case SetupField::kGfHigh:
      return S(Tr("Setup", "GF high muss größer als 0 und höchstens 100 % sein"));
    case SetupField::kLoopVolume:
      return S(Tr("Setup", "Das Loopvolumen muss größer als 0 sein"));
    case SetupField::kFlushes:
      return S(Tr("Setup", "Die Spülungen müssen eine ganze Zahl von 0 bis 100 sein"));
    case SetupField::kBailoutRmv:
      return S(Tr("Setup", "Das Atemminutenvolumen beim Bailout muss größer als 0 sein"));
    case SetupField::kLastStop:
      return S(Tr("Setup", "Der letzte Stopp liegt auf 3 oder 6 m"));
    // The 16 % here is a fixed figure for the nominal surface. For any other surface
    // RefusedSetupField words its own sentence with a computed minimum, so a change to this text
    // or to the deco gas's usually needs the same change there.
    case SetupField::kBailoutGas:
      return S(
          Tr("Setup",
             "Das Bailout-Gas muss mindestens 16 und höchstens 100 % O2 haben, sonst ist es an der "
             "Oberfläche hypoxisch (0: das Dosiergas)"));
    // Cylinder and fill become mandatory only once the bailout has a gas of its own. Without one,
    // NoneText describes both as the unit's own cylinder.
    case SetupField::kBailoutCylinder:
      return S(Tr("Setup", "Ein eigenes Bailout-Gas braucht seine Flasche: ein Volumen über 0"));
    case SetupField::kBailoutFill:
      return S(Tr("Setup", "Ein eigenes Bailout-Gas braucht seinen Fülldruck: über 0"));
    case SetupField::kDecoGas:
      return S(Tr("Setup",
                  "Das Deko-Gas muss mindestens 16 und höchstens 100 % O2 haben, sonst ist es an "
                  "der Oberfläche hypoxisch (0: keins)"));
    case SetupField::kDecoCylinder:
      return S(Tr("Setup", "Ein Deko-Gas braucht seine Flasche: ein Volumen über 0"));
    case SetupField::kDecoFill:
      return S(Tr("Setup", "Ein Deko-Gas braucht seinen Fülldruck: über 0"));
    case SetupField::kDecoSwitch:
      return S(Tr("Setup", "Die Wechseltiefe darf nicht negativ sein (0: bei seiner MOD)"));
  }
  return "";
}

namespace {

// "%1 bar Mitteldruck? Mitteldruck in bar, etwa %2 bis %3 (0: nicht geprüft)": the
// value, and the range it is refused by.
QString OutOfRangeTemplate(SetupField field) {
  switch (field) {
    case SetupField::kCylinder:
      return Tr("Setup", "%1 l Flaschenvolumen? Flaschenvolumen in Litern, etwa %2 bis %3");
    case SetupField::kFill:
      return Tr("Setup", "%1 bar Fülldruck? Fülldruck in bar, etwa %2 bis %3");
    case SetupField::kReserve:
      return Tr("Setup", "%1 bar Reserve? Reserve in bar, %2 bis %3 (höchstens der Fülldruck)");
    case SetupField::kGasTolerance:
      return Tr("Setup",
                "%1 Prozentpunkte Toleranz der Gasanalyse? Toleranz in Prozentpunkten, etwa %2 "
                "bis %3 (0: keine Toleranz)");
    // The lone "%" after %1 is a plain percent sign: QString::arg replaces only a "%" followed by
    // a digit, so a value of 30 reads "30 % Toleranz".
    case SetupField::kFlowTolerance:
      return Tr("Setup",
                "%1 % Toleranz des Dosierflusses? Toleranz in Prozent, etwa %2 bis %3 (0: keine "
                "Toleranz)");
    case SetupField::kIntermediatePressure:
      return Tr("Setup",
                "%1 bar Mitteldruck? Mitteldruck in bar, etwa %2 bis %3 (0: nicht geprüft)");
    case SetupField::kLoopVolume:
      return Tr("Setup", "%1 l Loopvolumen? Loopvolumen in Litern, etwa %2 bis %3");
    case SetupField::kBailoutRmv:
      return Tr("Setup",
                "%1 l/min Atemminutenvolumen beim Bailout? Atemminutenvolumen in l/min, etwa %2 "
                "bis %3");
    // The bailout and deco cylinders share one text, so the message itself does not tell which of
    // them is meant.
    case SetupField::kBailoutCylinder:
    case SetupField::kDecoCylinder:
      return Tr("Setup", "%1 l Flasche? Flaschenvolumen in Litern, etwa %2 bis %3 (0: keine)");
    case SetupField::kBailoutFill:
    case SetupField::kDecoFill:
      return Tr("Setup", "%1 bar Fülldruck? Fülldruck in bar, etwa %2 bis %3 (0: keine Flasche)");
    default:
      return {};
  }
}

// "; in psi wären 116,0 psi 8,0 bar": what the value means in the unit it was
// likely given in.
QString MixedUpText(const mix::SetupFieldDescription& field, const mix::SetupInputs& setup,
                    NumberStyle style) {
  const std::optional<double> meant = mix::MixedUp(field, setup);
  // No plausible reading in another unit means no hint. This return also guards the dereference of
  // the optional below.
  if (!meant) return {};
  // The member pointer in the description picks the field's value out of the setup, which lets one
  // function serve all the fields. The dot binds tighter than ".*", so this reads as
  // setup.*(field.member).
  const QString given = Q(mix::FormatReadable(mix::GivenOf(field, setup.*field.member), style));
  const QString value = Q(mix::FormatFixed(*meant, 1, style));
  switch (mix::RangeOf(field, setup).mix_up) {
    case mix::MixUp::kNone:
      return {};
    case mix::MixUp::kPsi:
      return Tr("Setup", "; in psi wären %1 psi %2 bar").arg(given, value);
    // Cubic feet measure the gas, litres the cylinder's water volume, so the pressure has to be
    // named for the hint to make sense. About 80 cu ft are 2265 l of gas, which at 200 bar fill a
    // cylinder of roughly 11.3 l. The converted value is %3 here, not %2 as in the other cases.
    case mix::MixUp::kCubicFeet:
      //: %2 is the fill pressure the cubic feet of gas are held at.
      return Tr("Setup", "; als Kubikfuß Gas gelesen wären %1 cu ft bei %2 bar %3 l")
          .arg(given, Q(mix::FormatReadable(setup.fill, style)), value);
    // A share typed where a percentage belongs: 0.05 reads as 5.0. The gas tolerance gets its own
    // text because its unit is percentage points, not percent.
    case mix::MixUp::kFraction:
      return field.id == SetupField::kGasTolerance
                 ? Tr("Setup", "; als Anteil gelesen: %1 = %2 Prozentpunkte").arg(given, value)
                 : Tr("Setup", "; als Anteil gelesen: %1 = %2 %").arg(given, value);
    // The factor is 60, so 0.3 l/s are shown as 18.0 l/min.
    case mix::MixUp::kLitresPerSecond:
      return Tr("Setup", "; in l/s wären %1 l/s %2 l/min").arg(given, value);
  }
  return {};
}

}  // namespace

// Chooses the sentence in three steps, and their order matters. A bailout or deco gas at a surface
// that is not nominal comes first, because its minimum must be computed. A field without a
// plausible range then gets the fixed sentence from ImpossibleSetupField. The rest quote the value
// and its range, with the unit hint from MixedUpText appended.
std::string WordedCatalogue::RefusedSetupField(SetupField field, const mix::SetupInputs& setup,
                                               NumberStyle style) const {
  const mix::SetupFieldDescription& description = mix::Describe(field);
  // Under a thinner surface a gas breathed up to it needs more oxygen.
  const bool breathed_at_surface =
      field == SetupField::kBailoutGas || field == SetupField::kDecoGas;
  // Must stay ahead of the range check, or a gas without a range would get the fixed 16 % sentence
  // although another minimum holds at this surface.
  if (breathed_at_surface && !setup.where.Nominal()) {
    // Turns the fraction into percent with one decimal, rounding up so that the figure shown does
    // not fall below the real floor. A floor of 0.1771 gives 177.1, then 178, then 17.8 %.
    // Rounding to the nearest would print 17.7 %, a mix still too lean.
    const QString least = Q(
        mix::FormatFixed(std::ceil(mix::HypoxiaFloorFraction(setup.where) * 1000) / 10, 1, style));
    const QString surface = Q(mix::FormatFixed(setup.where.surface_bar, 3, style));
    //: %1 the least O2 [%] a gas needs at this surface, %2 the surface pressure.
    return S(field == SetupField::kBailoutGas
                 ? Tr("Setup",
                      "Das Bailout-Gas muss hier mindestens %1 und höchstens 100 % O2 haben, sonst "
                      "ist es an der Oberfläche (%2 bar) hypoxisch (0: das Dosiergas)")
                       .arg(least, surface)
                 : Tr("Setup",
                      "Das Deko-Gas muss hier mindestens %1 und höchstens 100 % O2 haben, sonst "
                      "ist es an der Oberfläche (%2 bar) hypoxisch (0: keins)")
                       .arg(least, surface));
  }
  if (!description.range) return ImpossibleSetupField(field);
  // The range is taken for this very setup, not straight from the description, as a limit can
  // depend on other inputs: the reserve's template names the fill pressure as its upper end.
  const mix::PlausibleRange range = mix::RangeOf(description, setup);
  return S(OutOfRangeTemplate(field).arg(
               Q(mix::FormatReadable(mix::GivenOf(description, setup.*description.member), style)),
               Q(mix::FormatReadable(range.low, style)),
               Q(mix::FormatReadable(range.high, style))) +
           MixedUpText(description, setup, style));
}

// Describes the accepted range without a setup at hand, so limits that depend on other inputs
// appear as words. Apart from the bottom time, which is answered first, the field must have a
// plausible range: the description's range is dereferenced unchecked.
std::string WordedCatalogue::SetupFieldRange(SetupField field, NumberStyle style) const {
  // The lower limit is the time the descent takes, so it depends on the depth and cannot be a
  // fixed number. At a rate of 20 m/min, for instance, 40 m would need at least 2 minutes. Taking
  // the rate from the constant keeps the text in step with it.
  if (field == SetupField::kBottomTime) {
    return S(Tr("Setup", "mindestens der Weg hinab auf --t-max (%1 m/min)")
                 .arg(Q(mix::FormatReadable(mix::kDescentMetresPerMinute, style))));
  }
  const mix::PlausibleRange range = *mix::Describe(field).range;
  const QString low = Q(mix::FormatReadable(range.low, style));
  // The upper end is whatever fill pressure the setup has, so the number in the description is
  // left out rather than shown as if it were fixed.
  if (field == SetupField::kReserve) {
    return S(Tr("Setup", "%1 bis zum Fülldruck").arg(low));
  }
  const QString high = Q(mix::FormatReadable(range.high, style));
  //: The range of a field where 0 stands for "not known" or "none".
  if (range.zero_allowed) return S(Tr("Setup", "0 oder %1 bis %2").arg(low, high));
  return S(Tr("Setup", "%1 bis %2").arg(low, high));
}

// Holds the window's fixed texts, two of which other methods return as well: kNotChecked through
// NoneText and kNameTaken through StoreProblemText. Rewording either one changes it in those
// places too.
std::string WordedCatalogue::SetupWindowText(SetupText text) const {
  switch (text) {
    case SetupText::kWindowTitle:
      return S(Tr("Setup", "Ausrüstung prüfen"));
    case SetupText::kSetupGroup:
      return S(Tr("Setup", "Ausrüstung"));
    case SetupText::kDiveGroup:
      return S(Tr("Setup", "Tauchgang"));
    case SetupText::kResultsGroup:
      return S(Tr("Setup", "Ergebnisse"));
    // The group shares its heading with the problems window, so both follow one text.
    case SetupText::kProblemsGroup:
      return ProblemsWindowText(ProblemsText::kTitle);
    case SetupText::kSavedGroup:
      return S(Tr("Setup", "Eigene Ausrüstungen"));
    case SetupText::kNoneSaved:
      return S(Tr("Setup", "(keine gespeichert)"));
    case SetupText::kNoneChosen:
      return S(Tr("Setup", "(keine gewählt)"));
    // A button's "&" marks its accelerator: one letter each, none twice in the window.
    case SetupText::kSave:
      return S(Tr("Setup", "&Speichern…"));
    case SetupText::kRename:
      return S(Tr("Setup", "&Umbenennen…"));
    case SetupText::kDelete:
      return S(Tr("Setup", "&Löschen"));
    case SetupText::kNamePrompt:
      return S(
          Tr("Setup",
             "Name der Ausrüstung (Dosiergas, Dosierfluss, Flasche, Füll- und Reservedruck):"));
    case SetupText::kNewNamePrompt:
      return S(Tr("Setup", "Neuer Name:"));
    case SetupText::kNameTaken:
      return S(Tr("Setup", "Eine Ausrüstung dieses Namens gibt es schon."));
    case SetupText::kPlanValuesNote:
      return S(
          Tr("Setup",
             "Dosiergas und Dosierfluss kommen aus der Planung, mit so vielen Stellen, dass die "
             "Prüfung findet, was die Planung fand. Was Analysegerät und Durchflussmesser runden, "
             "decken die Toleranzen ab."));
    case SetupText::kNotChecked:
      return S(Tr("Setup", "nicht geprüft"));
    case SetupText::kLevelsGroup:
      return S(Tr("Setup", "Stufen"));
    case SetupText::kAddLevel:
      return S(Tr("Setup", "Stufe &hinzufügen"));
    case SetupText::kRemoveLevel:
      return S(Tr("Setup", "Stufe &entfernen"));
    case SetupText::kNoLevels:
      return S(
          Tr("Setup",
             "Ohne Stufen ist der Tauchgang eine Stufe in der max. Einsatztiefe für die Grundzeit. "
             "Die Minuten einer Stufe schließen den Weg dorthin ein."));
    case SetupText::kDecoPlanned:
      return S(Tr("Setup", "De&kompression geplant"));
    case SetupText::kNoProblems:
      return S(Tr("Setup", "Keine: Die Ausrüstung hält über den geplanten Tauchgang."));
    // The trailing blank belongs to the text, here and in the notice's lead. A translation that
    // drops it leaves no gap before the words that follow.
    case SetupText::kWarningLead:
      return S(Tr("Setup", "Warnung: "));
    case SetupText::kNoticeLead:
      return S(Tr("Setup", "Hinweis: "));
    case SetupText::kDayGroup:
      return S(Tr("Setup", "Tag und Ort"));
    case SetupText::kAddDive:
      return S(Tr("Setup", "Tauchgang &davor hinzufügen"));
    case SetupText::kRemoveDive:
      // The letter f is marked because "Stufe &entfernen" already takes the e. The German texts
      // here use s, u, l, h, e, k, d, f, g and w, so a new button needs a letter outside these.
      return S(Tr("Setup", "Tauchgang ent&fernen"));
    case SetupText::kNoEarlierDives:
      return S(Tr("Setup",
                  "Die Tauchgänge des Tages vor dem geprüften, je eine Stufe mit dem Weg dorthin, "
                  "und die Pause an der Oberfläche danach. Ohne sie ist der geprüfte der erste des "
                  "Tages."));
    case SetupText::kDiveDepth:
      return S(Tr("Setup", "Tiefe [m]"));
    case SetupText::kDiveMinutes:
      return S(Tr("Setup", "Minuten"));
    case SetupText::kIntervalAfter:
      return S(Tr("Setup", "Pause danach [min]"));
    case SetupText::kDaysInARow:
      return S(Tr("Setup", "Tage in Folge (REPEX)"));
    case SetupText::kAltitude:
      return S(Tr("Setup", "Höhe des Tauchplatzes [m]"));
    // With 1 bar at the surface and the nominal 10 m of water per bar, a depth of 30 m comes to 4
    // bar.
    case SetupText::kAltitudeNone:
      return S(Tr("Setup", "keine: 1 bar wie im Hauptfenster"));
    case SetupText::kWater:
      return S(Tr("Setup", "Wasser"));
    case SetupText::kWaterNominal:
      return S(Tr("Setup", "10 m je bar wie im Hauptfenster"));
    case SetupText::kWaterSalt:
      return S(Tr("Setup", "Salzwasser"));
    case SetupText::kWaterFresh:
      return S(Tr("Setup", "Süßwasser"));
    case SetupText::kLimitsGroup:
      return S(Tr("Setup", "Grenzen und Toleranzen"));
    case SetupText::kKeyFigures:
      return S(Tr("Setup", "Eckwerte"));
    case SetupText::kGoToField:
      return S(Tr("Setup", "Klick oder Eingabetaste: zum Feld, das es betrifft"));
    case SetupText::kNotCheckedVerdict:
      return S(Tr("Setup", "Nicht geprüft: Ein Feld hält einen Wert, den es nicht geben kann."));
    case SetupText::kUndo:
      return S(Tr("Setup", "Rück&gängig"));
    case SetupText::kRedo:
      return S(Tr("Setup", "&Wiederholen"));
  }
  return "";
}

// Warnings outrank notices: as soon as there is one warning, the notices are not mentioned. Two
// warnings and five notices give the headline for 2 warnings, no warnings and three notices the
// one for 3 notices. The last sentence is reached only when both counts are zero.
std::string WordedCatalogue::VerdictHeadline(std::size_t warnings, std::size_t notices) const {
  // Picks the number for %n in whichever plural sentence is used below. The cast is there because
  // the plural count is passed as an int. A count of one has a sentence of its own, since German
  // says "eine Warnung" and not "1 Warnungen".
  const int count = static_cast<int>(warnings > 0 ? warnings : notices);
  if (warnings == 1) return S(Tr("Setup", "Nicht so tauchen: eine Warnung."));
  if (warnings > 1) {
    //: Two or more warnings: do not dive the setup as it is.
    return S(Tr("Setup", "Nicht so tauchen: %n Warnungen, die ernsteste zuerst.", nullptr, count));
  }
  if (notices == 1) return S(Tr("Setup", "Tauchbar, mit einem Hinweis zum Vorgehen."));
  if (notices > 1) {
    //: Two or more notices.
    return S(Tr("Setup", "Tauchbar, mit %n Hinweisen zum Vorgehen.", nullptr, count));
  }
  return S(Tr("Setup", "Tauchbar: keine Warnung, kein Hinweis."));
}

// Both texts go into a single arg call, which fills all markers in one pass. Chained calls would
// search the inserted problem again and replace a "%2" occurring in it with the field.
std::string WordedCatalogue::WithConcernedField(const std::string& problem,
                                                const std::string& field) const {
  //: A warning or notice, then the field a diver changes first to meet it.
  return S(Tr("Setup", "%1 (Feld: %2)").arg(Q(problem), Q(field)));
}

std::string WordedCatalogue::DeletePrompt(const std::string& name) const {
  return S(Tr("Setup", "Die Ausrüstung „%1“ löschen?").arg(Q(name)));
}

// Several of these sentences promise what happens to the file: left alone, kept under a dated
// name, or unchanged. They must be changed together with the code that stores the setups. Only the
// unreadable and the unwritten file show the system's reason. That reason brings its own leading
// blank, which is why %2 follows the word directly and an absent reason leaves no gap.
std::string WordedCatalogue::StoreProblemText(mix::StoreProblem problem, const std::string& file,
                                              const std::optional<files::FileError>& error) const {
  // Why, in brackets after what, where the system said.
  const QString reason = error ? QStringLiteral(" (") + Q(FileFaultText(*error)) + u')' : QString();
  const QString path = Q(file);
  switch (problem) {
    case mix::StoreProblem::kUnreadable:
      //: %1 is the file, %2 the reason in brackets (or nothing).
      return S(Tr("Setup",
                  "Die gespeicherten Ausrüstungen in %1 lassen sich nicht lesen%2; die Liste "
                  "bleibt leer, und die Datei wird nicht überschrieben.")
                   .arg(path, reason));
    case mix::StoreProblem::kDamaged:
      return S(Tr("Setup",
                  "Die Datei %1 ist beschädigt; die Liste bleibt leer. Vor dem nächsten Speichern "
                  "wird die Datei unter einem Namen mit Datum aufbewahrt.")
                   .arg(path));
    case mix::StoreProblem::kForeign:
      return S(Tr("Setup",
                  "Die Datei %1 enthält keine Ausrüstungen von Nivalor in diesem Format; die "
                  "Liste bleibt leer. Vor dem nächsten Speichern wird die Datei unter einem Namen "
                  "mit Datum aufbewahrt.")
                   .arg(path));
    case mix::StoreProblem::kLocked:
      return S(Tr("Setup",
                  "Die Datei %1 wird gerade von einem anderen Programm geändert; nichts wurde "
                  "gespeichert. Bitte noch einmal versuchen.")
                   .arg(path));
    case mix::StoreProblem::kNotWritten:
      return S(Tr("Setup",
                  "Die Ausrüstungen ließen sich nicht nach %1 schreiben%2; die Datei ist "
                  "unverändert.")
                   .arg(path, reason));
    case mix::StoreProblem::kNameTaken:
      return SetupWindowText(SetupText::kNameTaken);
    // This limit and the one for the number of setups are filled in from the constants, so raising
    // either constant corrects its message as well.
    case mix::StoreProblem::kNameTooLong:
      return S(
          Tr("Setup", "Der Name ist zu lang: höchstens %1 Zeichen.").arg(mix::kLongestSetupName));
    case mix::StoreProblem::kFull:
      return S(
          Tr("Setup", "Die Liste ist voll: höchstens %1 Ausrüstungen. Bitte zuerst eine löschen.")
              .arg(mix::kMostSavedSetups));
  }
  return "";
}

namespace {

// The field must be set for kNotANumber and kImpossible, as it is dereferenced there without a
// check. For kNoName it is not read and may be empty.
std::string SkipReasonText(const Catalogue& texts, const mix::SkippedSetup& skipped) {
  switch (skipped.reason) {
    case mix::SkipReason::kNoName:
      return S(Tr("Setup", "ohne Namen"));
    case mix::SkipReason::kNotANumber:
      return S(Tr("Setup", "%1 ist keine Zahl").arg(Q(texts.SetupFieldName(*skipped.field))));
    case mix::SkipReason::kImpossible:
      return texts.ImpossibleSetupField(*skipped.field);
  }
  return "";
}

}  // namespace

// Lists each entry as name and reason, separated by semicolons because the reasons can contain
// commas and colons themselves. Two entries might read "„Test“: Fülldruck [bar] ist keine Zahl;
// „“: ohne Namen". The sentence expects at least one entry, since an empty vector leaves nothing
// after its colon.
std::string WordedCatalogue::SkippedSetupsText(const std::vector<mix::SkippedSetup>& skipped,
                                               const std::string& file) const {
  QStringList list;
  for (const mix::SkippedSetup& entry : skipped) {
    //: A setup left out of the list: %1 its name, %2 why.
    list << Tr("Setup", "„%1“: %2").arg(Q(entry.name), Q(SkipReasonText(*this, entry)));
  }
  return S(
      Tr("Setup", "Nicht in der Liste, weil unbrauchbar, aber in %1 unverändert aufbewahrt: %2.")
          .arg(Q(file), list.join(QStringLiteral("; "))));
}

// One sentence covers both a damaged and a foreign file, because the kind of problem is not passed
// in. It reports the move that StoreProblemText announces for those two cases.
std::string WordedCatalogue::MovedAsideText(const std::string& file,
                                            const std::string& backup) const {
  return S(Tr("Setup",
              "Die bisherige Datei %1 war beschädigt oder nicht von Nivalor; sie liegt jetzt "
              "unter %2.")
               .arg(Q(file), Q(backup)));
}

// Takes its reason from SkipReasonText, as the list in SkippedSetupsText does, so a setup is
// rejected with the same words whether it is named alone or among others.
std::string WordedCatalogue::SkippedSetupNamed(const mix::SkippedSetup& skipped) const {
  return UnusableSavedSetup(skipped.name, SkipReasonText(*this, skipped));
}

std::string WordedCatalogue::UnusableSavedSetup(const std::string& name,
                                                const std::string& reason) const {
  return S(
      Tr("Setup", "die gespeicherte Ausrüstung '%1' ist unbrauchbar: %2").arg(Q(name), Q(reason)));
}

// The limits come from the caller and not from RangeOf, because they are what the input field can
// hold, which need not match what is plausible. The field's name already carries its unit, so the
// value follows bare, as in "Fülldruck [bar] 400". All five markers are filled in one pass, so a
// "%2" in the setup's name stays as typed.
std::string WordedCatalogue::OutsideTheField(const std::string& name, mix::SetupField field,
                                             double value, double low, double high,
                                             NumberStyle style) const {
  //: %1 is the setup's name, %2 the field's, %3 its saved value, %4 and %5 what the field holds.
  return S(Tr("Setup",
              "Die Ausrüstung „%1“ hat %2 %3, außerhalb dessen, was das Feld fasst (%4 bis %5). "
              "Sie wird nicht übernommen und bleibt gespeichert, wie sie ist; nivalor-calc --setup "
              "prüft sie.")
               .arg(Q(name), Q(SetupFieldName(field)), Q(mix::FormatReadable(value, style)),
                    Q(mix::FormatReadable(low, style)), Q(mix::FormatReadable(high, style))));
}

// The safety note is the chart's own, inserted as %2, so the two places cannot come to differ.
std::string WordedCatalogue::AboutText(const std::string& version) const {
  //: "Über Nivalor": %1 is the version, %2 the safety note.
  return S(Tr("Menu",
              "Nivalor %1\n\nGasplanung für ein aktives halbgeschlossenes Kreislaufgerät (SCR) "
              "mit konstanter Massenstromdosierung.\n\nFreie Software unter der GNU General "
              "Public License, Version 3 oder später (GPL-3.0-or-later). Ohne jede "
              "Gewährleistung.\n\n%2")
               .arg(Q(version), Q(ChartWord(ChartText::kSafetyNote))));
}

// The title also heads the problems group in the setup window, through SetupWindowText.
std::string WordedCatalogue::ProblemsWindowText(ProblemsText text) const {
  switch (text) {
    case ProblemsText::kTitle:
      return S(Tr("Menu", "Warnungen und Hinweise"));
    case ProblemsText::kNone:
      return S(Tr("Menu", "Keine Warnungen und keine Hinweise: Die Planung hält."));
  }
  return "";
}

std::string WordedCatalogue::FieldReason(const std::string& field,
                                         const std::string& reason) const {
  //: %1 is the field's name, %2 why it is marked.
  return S(Tr("Menu", "Zum Feld „%1“: %2").arg(Q(field), Q(reason)));
}

// The German items take the letters a, d, w, r, v, h, b and p. Three of them begin with D, so only
// the chart keeps it, while printing uses r and the preview v. A new item or a translation has to
// find a free letter in the same way. An item without a case gives an empty string.
std::string WordedCatalogue::MarkedMenuItem(MenuText item) const {
  // The "&" marks the item's accelerator: one letter each, none twice in a menu.
  switch (item) {
    case MenuText::kSetupCheck:
      return S(Tr("Menu", "&Ausrüstung prüfen…"));
    case MenuText::kChart:
      return S(Tr("Menu", "&Diagramm…"));
    case MenuText::kProblems:
      return S(Tr("Menu", "&Warnungen und Hinweise…"));
    case MenuText::kPrint:
      return S(Tr("Menu", "D&rucken…"));
    case MenuText::kPrintPreview:
      return S(Tr("Menu", "Druck&vorschau…"));
    case MenuText::kManual:
      return S(Tr("Menu", "&Handbuch"));
    case MenuText::kAbout:
      return S(Tr("Menu", "Ü&ber Nivalor"));
    case MenuText::kSaveCard:
      //: It saves as PDF, SVG or PNG; the menu has always named the PDF.
      return S(Tr("Menu", "Als &PDF speichern…"));
  }
  return "";
}

}  // namespace nivalor::texts::wording
