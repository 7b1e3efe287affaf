// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// What is wrong with a plan or needs attention, and failures, in words.
#include <QtGlobal>

#include "mix/math_error.h"
#include "mix/number_text.h"
#include "mix/physiology.h"
#include "mix/practical_plan.h"
#include "mix/units.h"
#include "texts/translated.h"
#include "texts/wording/catalogue.h"
#include "texts/wording/words.h"

namespace nivalor::texts::wording {

using mix::InputId;
using mix::NumberStyle;
using mix::PlanProblemKind;

namespace {

QString Fixed(double value, int decimals, NumberStyle style) {
  return Q(mix::FormatFixed(value, decimals, style));
}
QString Readable(double value, NumberStyle style) { return Q(mix::FormatReadable(value, style)); }

// "Die min. Einsatztiefe", as a sentence starts with it.
QString Subject(InputId input) { return TranslatedEntry("Inputs", WordsFor(input).subject); }

std::string NotPhysicalText(const mix::InputDetails& details, NumberStyle style) {
  const mix::InputValue& input = details.inputs.front();
  const QString subject = Subject(input.input);
  const QString amount = Q(Amount(input, style));
  if (details.inputs.size() == 2) {
    //: %1 is an input with its article ("Der min. O2-Verbrauch"), %2 its value, %3 the other's.
    return S(Tr("Problems", "Unmögliche Eingabe: %1 von %2 liegt über dem Höchstwert von %3.")
                 .arg(subject, amount, Q(Amount(details.inputs.back(), style))));
  }
  if (mix::Describe(input.input).unit == mix::Unit::kMetres) {
    return S(Tr("Problems", "Unmögliche Eingabe: %1 von %2 liegt über der Wasseroberfläche.")
                 .arg(subject, amount));
  }
  return S(Tr("Problems", "Unmögliche Eingabe: %1 von %2 ist negativ.").arg(subject, amount));
}

std::string CornerOutsideText(const mix::CornerOutsideDetails& details, NumberStyle style) {
  const mix::PlanCorner& corner = details.corner;
  const double nearest_limit =
      *corner.po2 < details.po2_min.value ? details.po2_min.value : details.po2_max.value;
  //: %1 is the corner ("40,0 m und 0,3 l/min"), %2 the pO2 there, %3 and %4 the limits in bar.
  return S(
      Tr("Problems", "Bei %1 läge der pO2 im Loop bei %2, außerhalb der tolerierten %3 bis %4 bar.")
          .arg(Q(CornerPlace(corner, style)), Q(BarBeside(*corner.po2, nearest_limit, style)),
               Fixed(details.po2_min.value, 2, style), Fixed(details.po2_max.value, 2, style)));
}

std::string LimitOutsideText(const mix::InputDetails& details, NumberStyle style) {
  const mix::InputValue& limit = details.inputs.front();
  const QString subject = Subject(limit.input);
  const QString amount = Q(Amount(limit, style));
  if (limit.value < mix::kHypoxiaFloorBar) {
    return S(Tr("Problems", "%1 von %2 liegt unter der Hypoxiegrenze von %3.")
                 .arg(subject, amount, Q(Limit(mix::kHypoxiaFloorBar, style))));
  }
  return S(Tr("Problems", "%1 von %2 liegt über der Höchstgrenze von %3 (Sauerstoffvergiftung).")
               .arg(subject, amount, Q(Limit(mix::kHyperoxiaCeilingBar, style))));
}

std::string HypoxicText(const mix::AtCornerDetails& details, NumberStyle style) {
  const mix::PlanCorner& surface = details.corner;
  return S(Tr("Problems",
              "Hypoxie beim Aufstieg: An der Oberfläche läge der pO2 im Loop beim max. "
              "O2-Verbrauch von %1 l/min bei %2, unter der Hypoxiegrenze von %3. Jeder Aufstieg "
              "endet bei 0 m.")
               .arg(Fixed(surface.vo2, 1, style),
                    Q(BarBeside(*surface.po2, mix::kHypoxiaFloorBar, style)),
                    Q(Limit(mix::kHypoxiaFloorBar, style))));
}

std::string AboveCeilingText(const mix::AtCornerDetails& details, NumberStyle style) {
  return S(Tr("Problems",
              "Bei %1 läge der pO2 im Loop bei %2, über der Höchstgrenze von %3 "
              "(Sauerstoffvergiftung).")
               .arg(Q(CornerPlace(details.corner, style)),
                    Q(BarBeside(*details.corner.po2, mix::kHyperoxiaCeilingBar, style)),
                    Q(Limit(mix::kHyperoxiaCeilingBar, style))));
}

// What bounds the gas, as the subject of a sentence.
QString GasBoundWords(mix::GasBound bound, NumberStyle style) {
  switch (bound) {
    case mix::GasBound::kSteadyState:
      return Tr("Problems",
                "der stabile Zustand (der geringe Fluss liegt nicht über dem max. O2-Verbrauch)");
    case mix::GasBound::kLoopMinimum:
      return Tr("Problems",
                "der min. tolerierte pO2 in der geringsten Tiefe beim max. O2-Verbrauch (mageres "
                "Gas, geringer Fluss)");
    case mix::GasBound::kHypoxiaFloor:
      return Tr("Problems",
                "die Hypoxiegrenze an der Oberfläche beim max. O2-Verbrauch (mageres Gas, "
                "geringer Fluss)");
    case mix::GasBound::kWorkloadMargin:
      return Tr("Problems", "die Reserve beim Verbrauch (mageres Gas, geringer Fluss)");
    case mix::GasBound::kLoopMaximum:
      return Tr("Problems",
                "der max. tolerierte pO2 in der größten Tiefe beim min. O2-Verbrauch (reiches "
                "Gas, hoher Fluss)");
    case mix::GasBound::kCeiling:
      //: %1 is the ceiling (1,6 bar).
      return Tr("Problems",
                "die Höchstgrenze von %1 in der größten Tiefe beim min. O2-Verbrauch (reiches "
                "Gas, hoher Fluss)")
          .arg(Q(Limit(mix::kHyperoxiaCeilingBar, style)));
    case mix::GasBound::kDosingGasMod:
      return Tr("Problems", "die MOD des Dosiergases mit seiner Analysetoleranz");
    case mix::GasBound::kGasDensity:
      return Tr("Problems", "die Grenze der Gasdichte von %1 g/l")
          .arg(Readable(mix::kGasDensityLimitGramsPerLitre, style));
    case mix::GasBound::kPureOxygen:
      return Tr("Problems", "reiner Sauerstoff (100 % O2)");
  }
  return {};
}

// The practical plan a loop flush can take, as a sentence of its own.
QString FlushSafeText(const mix::PracticalPlan& flush_safe, NumberStyle style) {
  if (!flush_safe.dosing) {
    //: %1 is the highest practical flow in l/min; %2 and %3 what bounds the gas from below
    //: and from above.
    return Tr("Problems",
              "Eine spülsichere Planung (min. O2-Verbrauch 0), die unter den Toleranzen hält, "
              "gibt es mit diesen Grenzen bis %1 l/min nicht: Von unten begrenzt %2 das Gas, "
              "von oben %3.")
        .arg(Fixed(mix::kMostPracticalFlow, 1, style), GasBoundWords(flush_safe.lower, style),
             GasBoundWords(flush_safe.upper, style));
  }
  //: %1 is the practical plan ("31,0 % O2, 16,9 l/min").
  return Tr("Problems",
            "Spülsicher (min. O2-Verbrauch 0) und unter den Toleranzen hält die praktische "
            "Planung: %1.")
      .arg(Q(PracticalDosing(flush_safe, style)));
}

std::string DosingGasText(const mix::DosingGasDetails& details, NumberStyle style) {
  const QString depth = Fixed(details.at.depth, 1, style);
  const QString po2 = Q(BarBeside(*details.at.po2, details.po2_max.value, style));
  const QString limit = Q(Bar(details.po2_max.value, style));
  if (details.mod) {
    //: %3 is the user's tolerated maximum pO2, %4 the gas's MOD at it; %5 the flush-safe plan.
    return S(Tr("Problems",
                "Das Dosiergas selbst hat bei %1 m einen pO2 von %2, über den tolerierten %3; "
                "seine MOD bei %3 ist %4 m. Bei einer Spülung des Loops, aus dem Automatikventil "
                "oder als Bailout geatmet, liegt der pO2 darüber. %5")
                 .arg(depth, po2, limit, Fixed(*details.mod, 1, style),
                      FlushSafeText(details.flush_safe, style)));
  }
  return S(Tr("Problems",
              "Das Dosiergas selbst hat bei %1 m einen pO2 von %2, über den tolerierten %3. Bei "
              "einer Spülung des Loops, aus dem Automatikventil oder als Bailout geatmet, liegt "
              "der pO2 darüber. %4")
               .arg(depth, po2, limit, FlushSafeText(details.flush_safe, style)));
}

std::string LeanerThanAirText(const mix::LoopFractionDetails& details, NumberStyle style) {
  return S(Tr("Problems",
              "Beim max. O2-Verbrauch hat der Loop nur %1 % O2, weniger als Luft: Die EAD liegt "
              "dann tiefer als die Tiefe.")
               .arg(Q(mix::FormatPercent(details.fraction, 1, style))));
}

std::string RangeEmptyText(const mix::InputDetails& details, NumberStyle style) {
  return S(Tr("Problems",
              "Der min. und der max. O2-Verbrauch sind gleich (%1): Die Planung legt zwei Ecken "
              "fest und braucht dafür einen Bereich des Verbrauchs. Die angezeigten Werte sind "
              "keine Planung; geben Sie den Bereich an, in dem Ihr Verbrauch liegt.")
               .arg(Q(Amount(details.inputs.front(), style))));
}

// The practical plan, which holds under the tolerances, as a sentence of its own.
QString TolerantPlanText(const mix::PracticalPlan& practical, NumberStyle style) {
  if (!practical.dosing) {
    //: %1 is the highest practical flow in l/min; %2 and %3 what bounds the gas from below
    //: and from above.
    return Tr("Problems",
              "Eine Planung, die unter den Toleranzen hält, gibt es mit diesen Grenzen bis %1 "
              "l/min nicht: Von unten begrenzt %2 das Gas, von oben %3.")
        .arg(Fixed(mix::kMostPracticalFlow, 1, style), GasBoundWords(practical.lower, style),
             GasBoundWords(practical.upper, style));
  }
  //: %1 is the practical plan ("31,0 % O2, 16,9 l/min").
  return Tr("Problems", "Unter den Toleranzen hält die praktische Planung: %1.")
      .arg(Q(PracticalDosing(practical, style)));
}

// "magerem Gas (−1,0 Prozentpunkte) und geringem Fluss (−5,0 %)", after "Mit".
QString ToleranceWords(const mix::Tolerances& t, bool lean, NumberStyle style) {
  const QString gas = Fixed(t.gas_points, 1, style);
  const QString flow = Fixed(t.flow_percent, 1, style);
  //: Follows "Mit" ("with"); %1 is the analysis tolerance in percentage points, %2 the flow's in %.
  return (lean ? Tr("Problems", "magerem Gas (−%1 Prozentpunkte) und geringem Fluss (−%2 %)")
               : Tr("Problems", "reichem Gas (+%1 Prozentpunkte) und hohem Fluss (+%2 %)"))
      .arg(gas, flow);
}

std::string HypoxicWithinToleranceText(const mix::ToleranceCornerDetails& details,
                                       NumberStyle style) {
  const QString with = ToleranceWords(details.tolerances, true, style);
  const QString vo2 = Fixed(details.corner.vo2, 1, style);
  const QString tolerant = TolerantPlanText(details.practical, style);
  if (!details.corner.po2) {
    return S(Tr("Problems",
                "Hypoxie innerhalb der Toleranzen: Mit %1 erreicht der Loop beim max. "
                "O2-Verbrauch von %2 l/min keinen stabilen Zustand; sein O2-Anteil fällt. Jeder "
                "Aufstieg endet bei 0 m. %3")
                 .arg(with, vo2, tolerant));
  }
  return S(Tr("Problems",
              "Hypoxie innerhalb der Toleranzen: Mit %1 läge der pO2 im Loop an der Oberfläche "
              "beim max. O2-Verbrauch von %2 l/min bei %3, unter der Hypoxiegrenze von %4. Jeder "
              "Aufstieg endet bei 0 m. %5")
               .arg(with, vo2, Q(BarBeside(*details.corner.po2, mix::kHypoxiaFloorBar, style)),
                    Q(Limit(mix::kHypoxiaFloorBar, style)), tolerant));
}

std::string HyperoxicWithinToleranceText(const mix::ToleranceCornerDetails& details,
                                         NumberStyle style) {
  return S(Tr("Problems",
              "Sauerstoffvergiftung innerhalb der Toleranzen: Mit %1 läge der pO2 im Loop bei %2 "
              "bei %3, über der Höchstgrenze von %4. %5")
               .arg(ToleranceWords(details.tolerances, false, style),
                    Q(CornerPlace(details.corner, style)),
                    Q(BarBeside(*details.corner.po2, mix::kHyperoxiaCeilingBar, style)),
                    Q(Limit(mix::kHyperoxiaCeilingBar, style)),
                    TolerantPlanText(details.practical, style)));
}

std::string GasAboveModText(const mix::GasModDetails& details, NumberStyle style) {
  const QString depth = Fixed(details.at.depth, 1, style);
  const QString tolerance = Fixed(details.gas_points, 1, style);
  const QString po2 = Q(BarBeside(*details.at.po2, mix::kHyperoxiaCeilingBar, style));
  const QString ceiling = Q(Limit(mix::kHyperoxiaCeilingBar, style));
  const QString flush_safe = FlushSafeText(details.flush_safe, style);
  if (details.mod && details.rich_mod) {
    //: %2 is the analysis tolerance in percentage points; %5 the gas's MOD as analysed, %6 its
    //: MOD at the rich end of the tolerance; %7 the flush-safe plan.
    return S(
        Tr("Problems",
           "Das Dosiergas selbst hat bei %1 m mit seiner Analysetoleranz (+%2 "
           "Prozentpunkte) einen pO2 von %3, über der Höchstgrenze von %4; seine MOD ist "
           "%5 m, mit der Toleranz nur %6 m. Beim Abtauchen aus dem Automatikventil, bei jeder "
           "Spülung des Loops und als Bailout wird es so geatmet (Sauerstoffvergiftung). %7")
            .arg(depth, tolerance, po2, ceiling, Fixed(*details.mod, 1, style),
                 Fixed(*details.rich_mod, 1, style), flush_safe));
  }
  return S(Tr("Problems",
              "Das Dosiergas selbst hat bei %1 m mit seiner Analysetoleranz (+%2 Prozentpunkte) "
              "einen pO2 von %3, über der Höchstgrenze von %4. Beim Abtauchen aus dem "
              "Automatikventil, bei jeder Spülung des Loops und als Bailout wird es so geatmet "
              "(Sauerstoffvergiftung). %5")
               .arg(depth, tolerance, po2, ceiling, flush_safe));
}

std::string NozzleText(const mix::NozzleDetails& details, NumberStyle style) {
  //: %1 is the intermediate pressure, %2 the depth the nozzle keeps its flow to, %3 the planned
  //: maximum depth, %4 the critical pressure ratio (0,528).
  return S(Tr("Problems",
              "Die Düse hält ihren Fluss mit einem Mitteldruck von %1 bar nur bis %2 m, flacher "
              "als die max. Einsatztiefe von %3 m. Tiefer sinkt der Dosierfluss, und der Loop "
              "wird magerer (der Umgebungsdruck muss unter dem %4-fachen des absoluten "
              "Mitteldrucks bleiben).")
               .arg(Readable(details.intermediate_pressure, style),
                    Fixed(details.choked_to, 1, style), Fixed(details.deepest, 1, style),
                    Readable(mix::kChokedPressureRatio, style)));
}

std::string DensityText(const mix::DensityDetails& details, bool limit, NumberStyle style) {
  const QString depth = Fixed(details.depth, 1, style);
  const QString density = Fixed(details.density, 2, style);
  if (limit) {
    return S(Tr("Problems",
                "Gasdichte im Loop bei %1 m: %2 g/l, über der Grenze von %3 g/l: Atemarbeit und "
                "CO2-Rückhaltung steigen gefährlich.")
                 .arg(depth, density, Readable(mix::kGasDensityLimitGramsPerLitre, style)));
  }
  return S(Tr("Problems",
              "Gasdichte im Loop bei %1 m: %2 g/l, über den empfohlenen %3 g/l: Die Atemarbeit "
              "steigt.")
               .arg(depth, density, Readable(mix::kGasDensityRecommendedGramsPerLitre, style)));
}

std::string WorkloadText(const mix::WorkloadDetails& details, NumberStyle style) {
  //: %1 and %2 are consumptions in l/min (as set, and with lean gas and low flow); %3 is the
  //: margin factor (1,25).
  return S(Tr("Problems",
              "Wenig Reserve beim Verbrauch: An der Oberfläche wird der Loop ab einem "
              "O2-Verbrauch von %1 l/min hypoxisch, mit magerem Gas und geringem Fluss schon ab "
              "%2 l/min, unter dem %3-fachen des max. O2-Verbrauchs von %4 l/min.")
               .arg(Fixed(details.hypoxic_from, 2, style),
                    Fixed(details.lean_hypoxic_from, 2, style),
                    Readable(mix::kWorkloadMargin, style), Fixed(details.vo2_max, 1, style)));
}

const char* FaultText(mix::MathFault fault) {
  switch (fault) {
    case mix::MathFault::kInputNotFinite:
    case mix::MathFault::kInvalid:
      return QT_TRANSLATE_NOOP("Errors", "Ungültige Gleitkommaoperation");
    case mix::MathFault::kDivisionByZero:
      return QT_TRANSLATE_NOOP("Errors", "Gleitkommadivision durch Null");
    case mix::MathFault::kOverflow:
      return QT_TRANSLATE_NOOP("Errors", "Gleitkommaüberlauf");
  }
  return "";
}

// What was being calculated, as "bei der Berechnung" goes on.
const char* QuantityGenitive(mix::Quantity quantity) {
  switch (quantity) {
    case mix::Quantity::kInputs:
      return QT_TRANSLATE_NOOP("Errors", "der Eingaben");
    case mix::Quantity::kAmbientPressure:
      return QT_TRANSLATE_NOOP("Errors", "des Umgebungsdrucks");
    case mix::Quantity::kDosingFlow:
      return QT_TRANSLATE_NOOP("Errors", "der Dosierung");
    case mix::Quantity::kDosingGasFraction:
      return QT_TRANSLATE_NOOP("Errors", "des O2-Anteils im Dosiergas");
    case mix::Quantity::kInertPressure:
      return QT_TRANSLATE_NOOP("Errors", "des Inertgasdrucks");
    case mix::Quantity::kEad:
      return QT_TRANSLATE_NOOP("Errors", "der EAD");
    case mix::Quantity::kLoopPo2:
      return QT_TRANSLATE_NOOP("Errors", "des pO2 im Loop");
    case mix::Quantity::kEndurance:
      return QT_TRANSLATE_NOOP("Errors", "des Gasvorrats");
    case mix::Quantity::kOxygenExposure:
      return QT_TRANSLATE_NOOP("Errors", "der Sauerstoffbelastung");
    case mix::Quantity::kWorkload:
      return QT_TRANSLATE_NOOP("Errors", "des Verbrauchs, ab dem der Loop hypoxisch wird");
    case mix::Quantity::kGasDensity:
      return QT_TRANSLATE_NOOP("Errors", "der Gasdichte");
  }
  return "";
}

std::string EnduranceText(const mix::EnduranceDetails& details, NumberStyle style) {
  return S(Tr("Problems",
              "Der Gasvorrat reicht beim Fluss mit seiner Toleranz bis zur Reserve nur %1 min, "
              "weniger als der Tauchgang mit Aufstieg (%2 min).")
               .arg(Fixed(details.endurance, 1, style), Fixed(details.bottom_time, 1, style)));
}

std::string CnsText(const mix::CnsDetails& details, NumberStyle style) {
  if (details.carried_percent > 0) {
    //: %1 is the CNS percentage the day reaches, %2 what the earlier dives left on
    //: leaving the surface, %3 the dive's minutes, %4 its highest pO2.
    return S(Tr("Problems",
                "Sauerstoffbelastung über den Tag: Die Tauchgänge des Tages kommen auf %1 % der "
                "NOAA-Grenze für eine Einzelexposition (CNS); beim Abtauchen sind von den "
                "früheren noch %2 % übrig, dazu dieser Tauchgang (%3 min mit Aufstieg, bis %4).")
                 .arg(Fixed(details.cns_percent, 0, style),
                      Fixed(details.carried_percent, 0, style),
                      Fixed(details.bottom_time, 1, style), Q(Bar(*details.at.po2, style))));
  }
  //: %1 is the dive's minutes, %2 its highest pO2, %3 the CNS percentage.
  return S(Tr("Problems",
              "Sauerstoffbelastung: Der Tauchgang (%1 min mit Aufstieg, bis %2) kommt auf %3 % "
              "der NOAA-Grenze für eine Einzelexposition (CNS).")
               .arg(Fixed(details.bottom_time, 1, style), Q(Bar(*details.at.po2, style)),
                    Fixed(details.cns_percent, 0, style)));
}

std::string OtuDayText(const mix::OtuDayDetails& details, NumberStyle style) {
  //: %1 the day's OTU, %2 its dives counted, %3 the REPEX daily dose, %4 the days it holds for.
  return S(Tr("Problems",
              "Sauerstoffdosis des Tages zu hoch: %1 OTU über den Tag (%2), mehr als die %3 OTU "
              "je Tag, die REPEX für %4 erlaubt (Lungentoxizität).")
               .arg(Fixed(details.otu, 0, style), Q(DivesCounted(details.dives)),
                    Fixed(details.limit, 0, style), Q(DaysInARow(details.days))));
}

std::string ConditionsText(const mix::ConditionsDetails& details, NumberStyle style) {
  //: %1 where the setup is dived ("0,805 bar an der Oberfläche (1900 m Höhe), Süßwasser (10,20 m
  //: je bar)"); %2 and %3 the main window's surface pressure and metres of water per bar.
  return S(Tr("Problems",
              "Andere Bedingungen als im Plan des Hauptfensters: geprüft mit %1; das Hauptfenster "
              "rechnet mit %2 bar an der Oberfläche und %3 m Wasser je bar. Jede Tiefe, MOD und "
              "Nullzeit hier gilt nur dort.")
               .arg(Q(Conditions(details.where, style)), Fixed(mix::kSurfaceBar, 1, style),
                    Fixed(mix::kMetresPerBar, 0, style)));
}

QString LevelName(std::size_t level, double depth, NumberStyle style) {
  //: A level of the dive: its number and depth.
  return Tr("Problems", "Stufe %1 (%2 m)").arg(QString::number(level + 1), Fixed(depth, 1, style));
}

// Where the dive passes its no-stop limit, and its GF high.
QString BeyondNoStopLimit(const mix::DecompressionDetails& details, NumberStyle style) {
  const QString where = LevelName(details.level, details.depth, style);
  const QString gf = Q(mix::FormatPercent(details.gf_high, 0, style));
  if (details.minutes_past > 0) {
    //: %1 is the level ("Stufe 2 (30,0 m)"), %2 the minutes past the no-stop limit, %3 GF high.
    return Tr("Problems", "Auf %1 bleibt der Tauchgang %2 min über der Nullzeit (GF high %3 %).")
        .arg(where, Fixed(details.minutes_past, 1, style), gf);
  }
  return Tr("Problems", "Am Ende von %1 braucht der direkte Aufstieg einen Stopp (GF high %2 %).")
      .arg(where, gf);
}

std::string DecompressionText(const mix::DecompressionDetails& details, NumberStyle style) {
  const QString beyond = BeyondNoStopLimit(details, style);
  if (!details.reaches_surface) {
    return S(Tr("Problems",
                "Dekompression nötig: %1 Die Stopps dauerten länger als einen Tag: Dieser "
                "Tauchgang lässt sich so nicht austauchen. Planen Sie ihn kürzer oder flacher.")
                 .arg(beyond));
  }
  //: %1 says where the dive passes its no-stop limit; %2 the stops' minutes, %3 the first stop.
  return S(
      Tr("Problems",
         "Dekompression nötig: %1 Der Aufstieg braucht %2 min Stopps, den ersten auf %3 m. "
         "Die Dekompression ist nicht als geplant angegeben: Planen Sie den Tauchgang kürzer "
         "oder flacher, oder planen Sie die Stopps.")
          .arg(beyond, Fixed(details.stop_minutes, 0, style), Fixed(details.first_stop, 0, style)));
}

std::string DecompressionPlannedText(const mix::DecompressionDetails& details, NumberStyle style) {
  //: %1 says where the dive passes its no-stop limit; %2 the stops' minutes, %3 the first stop.
  return S(Tr("Problems",
              "Dekompression geplant: %1 Der Aufstieg hat %2 min Stopps, den ersten auf %3 m; "
              "Gas, CNS und OTU zählen sie mit.")
               .arg(BeyondNoStopLimit(details, style), Fixed(details.stop_minutes, 0, style),
                    Fixed(details.first_stop, 0, style)));
}

std::string BailoutGasText(const mix::BailoutGasDetails& details, NumberStyle style) {
  //: %1 is the gas's O2 in percent, %2 the litres its ascent needs, %3 what its cylinder holds.
  return S(Tr("Problems",
              "Zu wenig Bailout-Gas: Der Bailout-Aufstieg braucht %2 l des Gases mit %1 % O2, "
              "seine Flasche hält über der Reserve nur %3 l.")
               .arg(Q(mix::FormatPercent(details.fo2, 0, style)), Fixed(details.needed_l, 1, style),
                    Fixed(details.available_l, 1, style)));
}

std::string DecoGasModText(const mix::BailoutModDetails& details, NumberStyle style) {
  //: %1 is the deco gas's O2 in percent, %2 the switch depth, %3 its MOD.
  return S(Tr("Problems",
              "Deko-Gas zu tief: Der Wechsel auf das Gas mit %1 % O2 auf %2 m liegt tiefer als "
              "seine MOD von %3 m (1,6 bar, mit der Analysetoleranz).")
               .arg(Q(mix::FormatPercent(details.fo2, 0, style)), Fixed(details.depth, 1, style),
                    Fixed(details.mod, 1, style)));
}

std::string BailoutGasModText(const mix::BailoutModDetails& details, NumberStyle style) {
  //: %1 is the bailout gas's O2 in percent, %2 the depth of the bailout, %3 the gas's MOD.
  return S(Tr("Problems",
              "Bailout-Gas zu tief: Das Gas mit %1 % O2 hat auf %2 m, wo der Bailout beginnt, "
              "mehr als 1,6 bar; seine MOD mit der Analysetoleranz ist %3 m.")
               .arg(Q(mix::FormatPercent(details.fo2, 0, style)), Fixed(details.depth, 1, style),
                    Fixed(details.mod, 1, style)));
}

std::string GasNeededText(const mix::GasDetails& details, NumberStyle style) {
  return S(Tr("Problems",
              "Zu wenig Gas: Der Tauchgang braucht %1 l (Dosierung, Abtauchen, Spülungen und "
              "Bailout-Aufstieg), die Flasche gibt bis zur Reserve nur %2 l.")
               .arg(Fixed(details.needed_l, 1, style), Fixed(details.held_l, 1, style)));
}

std::string ReserveText(const mix::GasDetails& details, NumberStyle style) {
  return S(Tr("Problems",
              "Die Reserve hält %1 l, der Bailout-Aufstieg aus der tiefsten Stufe braucht %2 l.")
               .arg(Fixed(details.held_l, 1, style), Fixed(details.needed_l, 1, style)));
}

std::string LevelDepthText(const mix::LevelDepthDetails& details, NumberStyle style) {
  return S(
      Tr("Problems", "%1 liegt tiefer als die nutzbare Maximaltiefe von %2 m.")
          .arg(LevelName(details.level, details.depth, style), Fixed(details.max_depth, 1, style)));
}

std::string ToleranceText(const mix::ToleranceWindowDetails& details, NumberStyle style) {
  const QString tolerant = TolerantPlanText(details.practical, style);
  if (!details.window) {
    return S(Tr("Problems",
                "Mit den Toleranzen (mageres Gas bei geringem Fluss, reiches Gas bei hohem Fluss) "
                "hält der Loop in keiner Tiefe zwischen den Grenzen. %1")
                 .arg(tolerant));
  }
  return S(Tr("Problems",
              "Mit den Toleranzen (mageres Gas bei geringem Fluss, reiches Gas bei hohem Fluss) "
              "hält der Loop nur von %1 bis %2 m, nicht über die ganze geplante Tiefe. %3")
               .arg(Fixed(details.window->min, 1, style), Fixed(details.window->max, 1, style),
                    tolerant));
}

std::string NoPracticalPlanText(const mix::PracticalDetails& details, NumberStyle style) {
  //: %1 is the highest practical flow in l/min, %2 the step of the gas in % O2 and of the
  //: flow in l/min (0,1); %3 and %4 what bounds the gas from below and from above.
  return S(Tr("Problems",
              "Keine praktische Planung: Bis %1 l/min gibt es kein Gas in Schritten von %2 % O2 "
              "mit einem Fluss in Schritten von %2 l/min, mit dem der Loop unter den Toleranzen "
              "alle Prüfungen besteht. Von unten begrenzt %3 das Gas, von oben %4.")
               .arg(Fixed(details.most_flow, 1, style), Fixed(0.1, 1, style),
                    GasBoundWords(details.lower, style), GasBoundWords(details.upper, style)));
}

}  // namespace

std::string WordedCatalogue::ProblemText(const mix::PlanProblem& problem, NumberStyle style) const {
  if (problem.day_dive) {
    mix::PlanProblem own = problem;
    own.day_dive.reset();
    return S(Tr("Day", "Tauchgang %1: ").arg(QString::number(*problem.day_dive + 1))) +
           ProblemText(own, style);
  }
  switch (problem.kind) {
    case PlanProblemKind::kInputNotPhysical:
      return NotPhysicalText(problem.Details<PlanProblemKind::kInputNotPhysical>(), style);
    case PlanProblemKind::kLimitOutsidePhysiology:
      return LimitOutsideText(problem.Details<PlanProblemKind::kLimitOutsidePhysiology>(), style);
    case PlanProblemKind::kNoDosingFlow:
      return S(Tr("Problems",
                  "Keine Dosierung gefunden: Diese pO2-Grenzen und Tiefen lassen keinen "
                  "konstanten Dosierfluss zu. Die angezeigten Werte sind keine Planung."));
    case PlanProblemKind::kGasBelowZero:
      return S(
          Tr("Problems", "Das Dosiergas hätte weniger als 0 % O2. Ein solches Gas gibt es nicht."));
    case PlanProblemKind::kGasAboveHundred:
      return S(
          Tr("Problems", "Das Dosiergas hätte mehr als 100 % O2. Ein solches Gas gibt es nicht."));
    case PlanProblemKind::kNoSteadyState:
      return S(Tr("Problems",
                  "Der Dosierfluss liegt nicht über dem maximalen O2-Verbrauch: Der Loop erreicht "
                  "keinen stabilen Zustand, sein O2-Anteil würde fallen."));
    case PlanProblemKind::kCornerOutsideLimits:
      return CornerOutsideText(problem.Details<PlanProblemKind::kCornerOutsideLimits>(), style);
    case PlanProblemKind::kHypoxicAtSurface:
      return HypoxicText(problem.Details<PlanProblemKind::kHypoxicAtSurface>(), style);
    case PlanProblemKind::kLoopPo2AboveCeiling:
      return AboveCeilingText(problem.Details<PlanProblemKind::kLoopPo2AboveCeiling>(), style);
    case PlanProblemKind::kEadMinUndefined:
      return S(Tr("Problems",
                  "Keine EAD (min): Der maximale pO2 liegt über dem Umgebungsdruck der maximalen "
                  "Tiefe."));
    case PlanProblemKind::kEadMaxUndefined:
      return S(Tr("Problems",
                  "Keine EAD (max): Ohne stabilen Zustand im Loop gibt es keinen Inertgasdruck "
                  "beim maximalen Verbrauch."));
    case PlanProblemKind::kEnduranceBelowBottomTime:
      return EnduranceText(problem.Details<PlanProblemKind::kEnduranceBelowBottomTime>(), style);
    case PlanProblemKind::kCnsAboveLimit:
      return CnsText(problem.Details<PlanProblemKind::kCnsAboveLimit>(), style);
    case PlanProblemKind::kDecompressionRequired:
      return DecompressionText(problem.Details<PlanProblemKind::kDecompressionRequired>(), style);
    case PlanProblemKind::kDecompressionPlanned:
      return DecompressionPlannedText(problem.Details<PlanProblemKind::kDecompressionPlanned>(),
                                      style);
    case PlanProblemKind::kBailoutGasInsufficient:
      return BailoutGasText(problem.Details<PlanProblemKind::kBailoutGasInsufficient>(), style);
    case PlanProblemKind::kDecoGasAboveMod:
      return DecoGasModText(problem.Details<PlanProblemKind::kDecoGasAboveMod>(), style);
    case PlanProblemKind::kBailoutGasAboveMod:
      return BailoutGasModText(problem.Details<PlanProblemKind::kBailoutGasAboveMod>(), style);
    case PlanProblemKind::kOtuAboveDailyLimit:
      return OtuDayText(problem.Details<PlanProblemKind::kOtuAboveDailyLimit>(), style);
    case PlanProblemKind::kConditionsDiffer:
      return ConditionsText(problem.Details<PlanProblemKind::kConditionsDiffer>(), style);
    case PlanProblemKind::kGasInsufficient:
      return GasNeededText(problem.Details<PlanProblemKind::kGasInsufficient>(), style);
    case PlanProblemKind::kReserveBelowBailout:
      return ReserveText(problem.Details<PlanProblemKind::kReserveBelowBailout>(), style);
    case PlanProblemKind::kLevelBelowMaxDepth:
      return LevelDepthText(problem.Details<PlanProblemKind::kLevelBelowMaxDepth>(), style);
    case PlanProblemKind::kNoPracticalPlan:
      return NoPracticalPlanText(problem.Details<PlanProblemKind::kNoPracticalPlan>(), style);
    case PlanProblemKind::kToleranceNarrowsWindow:
      return ToleranceText(problem.Details<PlanProblemKind::kToleranceNarrowsWindow>(), style);
    case PlanProblemKind::kDosingGasAboveLimit:
      return DosingGasText(problem.Details<PlanProblemKind::kDosingGasAboveLimit>(), style);
    case PlanProblemKind::kLoopLeanerThanAir:
      return LeanerThanAirText(problem.Details<PlanProblemKind::kLoopLeanerThanAir>(), style);
    case PlanProblemKind::kConsumptionRangeEmpty:
      return RangeEmptyText(problem.Details<PlanProblemKind::kConsumptionRangeEmpty>(), style);
    case PlanProblemKind::kHypoxicWithinTolerance:
      return HypoxicWithinToleranceText(problem.Details<PlanProblemKind::kHypoxicWithinTolerance>(),
                                        style);
    case PlanProblemKind::kHyperoxicWithinTolerance:
      return HyperoxicWithinToleranceText(
          problem.Details<PlanProblemKind::kHyperoxicWithinTolerance>(), style);
    case PlanProblemKind::kDosingGasAboveMod:
      return GasAboveModText(problem.Details<PlanProblemKind::kDosingGasAboveMod>(), style);
    case PlanProblemKind::kNozzleNotChoked:
      return NozzleText(problem.Details<PlanProblemKind::kNozzleNotChoked>(), style);
    case PlanProblemKind::kGasDensityAboveLimit:
      return DensityText(problem.Details<PlanProblemKind::kGasDensityAboveLimit>(), true, style);
    case PlanProblemKind::kGasDensityHigh:
      return DensityText(problem.Details<PlanProblemKind::kGasDensityHigh>(), false, style);
    case PlanProblemKind::kSmallWorkloadMargin:
      return WorkloadText(problem.Details<PlanProblemKind::kSmallWorkloadMargin>(), style);
  }
  return "";
}

std::string WordedCatalogue::ErrorMessage(const std::exception& error) const {
  if (const auto* math = dynamic_cast<const mix::EMathError*>(&error)) {
    if (math->Fault() == mix::MathFault::kInputNotFinite) {
      return S(Tr("Errors", "Ungültige Gleitkommaoperation: eine Eingabe ist keine endliche Zahl"));
    }
    //: %1 is the fault ("Gleitkommaüberlauf"), %2 what was being calculated ("der Dosierung").
    return S(Tr("Errors", "%1 bei der Berechnung %2")
                 .arg(TranslatedEntry("Errors", FaultText(math->Fault())),
                      TranslatedEntry("Errors", QuantityGenitive(math->Of()))));
  }
  if (const auto* range = dynamic_cast<const mix::ERangeError*>(&error)) {
    return S(Tr("Errors", "%1 liegt außerhalb des zulässigen Bereichs")
                 .arg(Q(mix::QuotedText(range->Text()))));
  }
  if (const auto* conversion = dynamic_cast<const mix::EConvertError*>(&error)) {
    //: %1 is the text as typed, in quotes.
    return S((conversion->What() == mix::EConvertError::Expected::kWhole
                  ? Tr("Errors", "%1 ist kein gültiger Integerwert")
                  : Tr("Errors", "%1 ist kein gültiger Gleitkommawert"))
                 .arg(Q(conversion->Quoted())));
  }
  return error.what();
}

}  // namespace nivalor::texts::wording
