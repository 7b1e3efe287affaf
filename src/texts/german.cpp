// The German catalogue: every text a user reads, in the program's language.
#include <string_view>

#include "mix/math_error.h"
#include "mix/physiology.h"
#include "texts/catalogue.h"
#include "texts/result_texts.h"

namespace nivalor::texts {

namespace {

using mix::InputId;
using mix::NumberStyle;
using mix::PlanProblemKind;

// The four texts differ in grammatical form because each is dropped into a different German
// sentence. `subject` opens a sentence ("Die min. Einsatztiefe von ..."), while `meaning` and
// `step` follow "für" and "um" and therefore stand in the accusative ("den geringsten ...", "einen
// Meter"). A reworded entry has to keep its form, or the composed sentences read wrong.
struct InputWords {
  const char* name;     // as its caption reads, without the colon
  const char* subject;  // with its article, as a sentence starts
  const char* meaning;  // what its slider sets, for screen readers
  const char* step;     // what one arrow key changes
};

// In the order of InputId.
constexpr InputWords kInputWords[] = {
    {"min. Einsatztiefe [m]", "Die min. Einsatztiefe", "die geringste Tiefe des Tauchgangs",
     "einen Meter"},
    {"max. Einsatztiefe [m]", "Die max. Einsatztiefe", "die größte Tiefe des Tauchgangs",
     "einen Meter"},
    {"min. O2 Verbrauch [l/min]", "Der min. O2-Verbrauch", "den geringsten eigenen O2-Verbrauch",
     "0,1 l/min"},
    {"max. O2 Verbrauch [l/min]", "Der max. O2-Verbrauch", "den höchsten eigenen O2-Verbrauch",
     "0,1 l/min"},
    {"min. tolerierter pO2 [bar]", "Der min. tolerierte pO2",
     "den geringsten tolerierten O2-Partialdruck im Loop", "0,1 bar"},
    {"max. tolerierter pO2 [bar]", "Der max. tolerierte pO2",
     "den höchsten tolerierten O2-Partialdruck im Loop", "0,1 bar"},
};

// The enumerator's value is the index, so the position in kInputWords is what ties an entry to its
// input. Adding or reordering an InputId means changing the table in the same way; the index is
// used without a range check.
const InputWords& WordsFor(InputId input) { return kInputWords[static_cast<std::size_t>(input)]; }

// The switch has no default, which lets a compiler warn when a new unit lacks a case. The return
// after it covers a value outside the enumerators.
const char* UnitText(mix::Unit unit) {
  switch (unit) {
    case mix::Unit::kMetres:
      return "m";
    case mix::Unit::kLitresPerMinute:
      return "l/min";
    case mix::Unit::kBar:
      return "bar";
  }
  return "";
}

// "-1,0 l/min": an input's value with the decimals it carries, and its unit.
std::string Amount(const mix::InputValue& input, NumberStyle style) {
  // The unit is looked up through the input's own id, so a caller passes just the InputValue and
  // cannot pair a value with the wrong unit.
  return mix::FormatShortest(input.value, style) + " " + UnitText(mix::Describe(input.input).unit);
}

// Shared by the corner lines and the corner problems, so that a corner is named in the same words
// and with the same one decimal wherever a reader meets it.
std::string CornerPlace(const mix::PlanCorner& corner, NumberStyle style) {
  return mix::FormatFixed(corner.depth, 1, style) + " m und " +
         mix::FormatFixed(corner.vo2, 1, style) + " l/min";
}

// "bei 0,0 m und 0,3 l/min: 0,32 bar", or "kein Wert" where the loop has no steady state.
std::string CornerLine(const mix::PlanCorner& corner, NumberStyle style) {
  // The parentheses around the conditional are needed: `+` binds tighter than `?:`, so without
  // them the whole concatenation would become the condition. `po2` is dereferenced only on the
  // branch where it holds a value.
  return "bei " + CornerPlace(corner, style) + ": " +
         (corner.po2 ? mix::FormatFixed(*corner.po2, 2, style) + " bar" : "kein Wert");
}

// The number of inputs in the problem selects the sentence. The first is the impossible value; a
// second one, if present, is the maximum it exceeds. With one input the value is below zero, and a
// depth is then worded as lying above the water surface, while a consumption or pressure is called
// negative.
std::string NotPhysicalText(const mix::PlanProblem& problem, NumberStyle style) {
  const mix::InputValue& input = problem.inputs.front();
  std::string text = "Unmögliche Eingabe: " + std::string(WordsFor(input.input).subject) + " von " +
                     Amount(input, style);
  if (problem.inputs.size() == 2) {
    return text + " liegt über dem Höchstwert von " + Amount(problem.inputs.back(), style) + ".";
  }
  return text + (mix::Describe(input.input).unit == mix::Unit::kMetres
                     ? " liegt über der Wasseroberfläche."
                     : " ist negativ.");
}

// Expects a problem that carries a corner with a pO2 and the tolerated limits as its inputs, the
// lower one first and the upper one last. Neither optional is tested here, so ProblemText must
// call this just for the kind that fills them.
std::string CornerOutsideText(const mix::PlanProblem& problem, NumberStyle style) {
  const mix::PlanCorner& corner = *problem.corner;
  return "Bei " + CornerPlace(corner, style) + " läge der pO2 im Loop bei " +
         mix::FormatFixed(*corner.po2, 2, style) + " bar, außerhalb der tolerierten " +
         mix::FormatFixed(problem.inputs.front().value, 2, style) + " bis " +
         mix::FormatFixed(problem.inputs.back().value, 2, style) + " bar.";
}

// For pressures shown with two fixed decimals, so 0.4 reads "0,40 bar" in the comma style. Limit
// below writes a bound in its shortest form instead, so the same number reads "0,4 bar" there.
std::string Bar(double value, NumberStyle style) {
  return mix::FormatFixed(value, 2, style) + " bar";
}

std::string Limit(double value, NumberStyle style) {
  return mix::FormatShortest(value, style) + " bar";
}

// Handles both directions of a tolerated pO2 outside the physiological range. The floor is tested
// first, and whatever is not below it is reported as above the ceiling, so a limit within the
// range must not be passed in.
std::string LimitOutsideText(const mix::PlanProblem& problem, NumberStyle style) {
  const mix::InputValue& limit = problem.inputs.front();
  const std::string subject =
      std::string(WordsFor(limit.input).subject) + " von " + Amount(limit, style);
  if (limit.value < mix::kHypoxiaFloorBar) {
    return subject + " liegt unter der Hypoxiegrenze von " + Limit(mix::kHypoxiaFloorBar, style) +
           ".";
  }
  return subject + " liegt über der Höchstgrenze von " + Limit(mix::kHyperoxiaCeilingBar, style) +
         " (Sauerstoffvergiftung).";
}

// The corner in the problem is the one at the surface, and the consumption in the sentence is
// taken from it. It must be the corner at the highest consumption, because the fixed wording says
// so.
std::string HypoxicText(const mix::PlanProblem& problem, NumberStyle style) {
  const mix::PlanCorner& surface = *problem.corner;
  return "Hypoxie beim Aufstieg: An der Oberfläche läge der pO2 im Loop beim max. O2-Verbrauch "
         "von " +
         mix::FormatFixed(surface.vo2, 1, style) + " l/min bei " + Bar(*surface.po2, style) +
         ", unter der Hypoxiegrenze von " + Limit(mix::kHypoxiaFloorBar, style) +
         ". Jeder Aufstieg endet bei 0 m.";
}

std::string AboveCeilingText(const mix::PlanProblem& problem, NumberStyle style) {
  return "Bei " + CornerPlace(*problem.corner, style) + " läge der pO2 im Loop bei " +
         Bar(*problem.corner->po2, style) + ", über der Höchstgrenze von " +
         Limit(mix::kHyperoxiaCeilingBar, style) + " (Sauerstoffvergiftung).";
}

// The corner's `po2` here is that of the dosing gas itself at the corner's depth, not the loop's.
// The text grows in steps: the finding, the MOD if the problem has one, the situations in which
// the gas is breathed undiluted, and last the plan with a lowest consumption of 0 or the statement
// that there is none.
std::string DosingGasText(const mix::PlanProblem& problem, NumberStyle style) {
  const std::string limit = Bar(problem.inputs.front().value, style);
  std::string text = "Das Dosiergas selbst hat bei " +
                     mix::FormatFixed(problem.corner->depth, 1, style) + " m einen pO2 von " +
                     Bar(*problem.corner->po2, style) + ", über den tolerierten " + limit;
  // The sentence is still open at this point. The MOD is joined with a semicolon, and the full
  // stop comes with the next piece, so the text is punctuated correctly with or without it.
  if (problem.mod) {
    text += "; seine MOD bei " + limit + " ist " + mix::FormatFixed(*problem.mod, 1, style) + " m";
  }
  text +=
      ". Bei einer Spülung des Loops, aus dem Automatikventil oder als Bailout geatmet, liegt "
      "der pO2 darüber. ";
  // Returning early here is what allows `flush_safe` to be dereferenced below.
  if (!problem.flush_safe) {
    return text +
           "Eine spülsichere Planung (min. O2-Verbrauch 0) hat mit diesen Grenzen keine "
           "Lösung.";
  }
  // `fo2_dosiergas` is a fraction and the text wants percent: 0.32 becomes "32,0 % O2" in the
  // comma style.
  return text + "Spülsicher wäre die Planung mit min. O2-Verbrauch 0: " +
         mix::FormatFixed(problem.flush_safe->dosierung, 1, style) + " l/min mit " +
         mix::FormatFixed(problem.flush_safe->fo2_dosiergas * 100.0L, 1, style) + " % O2.";
}

// `loop_fraction` must be set. It is a fraction, turned into percent for the text: 0.185 reads
// "18,5 % O2" in the comma style.
std::string LeanerThanAirText(const mix::PlanProblem& problem, NumberStyle style) {
  return "Beim max. O2-Verbrauch hat der Loop nur " +
         mix::FormatFixed(*problem.loop_fraction * 100.0L, 1, style) +
         " % O2, weniger als Luft: Die EAD liegt dann tiefer als die Tiefe.";
}

// ErrorMessage answers kInputNotFinite with a sentence of its own before it calls this, so the
// shared first case mainly keeps the switch complete. The texts have no full stop because
// ErrorMessage continues them with the quantity.
const char* FaultText(mix::MathFault fault) {
  switch (fault) {
    case mix::MathFault::kInputNotFinite:
    case mix::MathFault::kInvalid:
      return "Ungültige Gleitkommaoperation";
    case mix::MathFault::kDivisionByZero:
      return "Gleitkommadivision durch Null";
    case mix::MathFault::kOverflow:
      return "Gleitkommaüberlauf";
  }
  return "";
}

// The genitive with its article completes "bei der Berechnung ...", as in "Gleitkommaüberlauf bei
// der Berechnung der Dosierung". A new quantity needs the same form.
const char* QuantityGenitive(mix::Quantity quantity) {
  switch (quantity) {
    case mix::Quantity::kInputs:
      return "der Eingaben";
    case mix::Quantity::kAmbientPressure:
      return "des Umgebungsdrucks";
    case mix::Quantity::kDosingFlow:
      return "der Dosierung";
    case mix::Quantity::kDosingGasFraction:
      return "des O2-Anteils im Dosiergas";
    case mix::Quantity::kInertPressure:
      return "des Inertgasdrucks";
    case mix::Quantity::kEad:
      return "der EAD";
    case mix::Quantity::kLoopPo2:
      return "des pO2 im Loop";
  }
  return "";
}

// What an option's value stands for in the usage: Meter, Liter pro Minute, Bar.
const char* Metavar(mix::Unit unit) {
  switch (unit) {
    case mix::Unit::kMetres:
      return "M";
    case mix::Unit::kLitresPerMinute:
      return "L";
    case mix::Unit::kBar:
      return "B";
  }
  return "";
}

// "  --t-min M     min. Einsatztiefe [m] (Startwert 0)"
std::string UsageLine(const mix::InputDescription& input) {
  std::string line = "  --" + std::string(input.option) + " " + Metavar(input.unit);
  // Pads to the column where the descriptions start: "  --t-min M" has 11 characters and gets 5
  // blanks. resize also cuts, so an option that fills more than 15 characters would touch its
  // description or lose its end. The lines for --json, --help and --version in CalcUsage are
  // padded by hand to the same 16.
  line.resize(16, ' ');
  // The start value is worked out from the slider's scale and start position, so the help follows
  // a change of the input table. The point is fixed as decimal sign because the usage takes no
  // number style from its caller.
  return line + WordsFor(input.id).name + " (Startwert " +
         mix::FormatFixed(mix::ValueAt(input.scale, input.start_position),
                          input.start_label_decimals, NumberStyle{'.'}) +
         ")\n";
}

std::string UsageSynopsis() {
  std::string synopsis = "Aufruf: nivalor-calc";
  for (std::size_t i = 0; i < mix::kInputs.size(); ++i) {
    // Breaks the line after the fourth option. "Aufruf: nivalor-calc" is 20 characters long and
    // the new line starts with as many blanks, so the brackets of both lines stand under each
    // other. The index is fixed and does not follow the length of the table.
    if (i == 4) synopsis += "\n                    ";
    synopsis +=
        " [--" + std::string(mix::kInputs[i].option) + " " + Metavar(mix::kInputs[i].unit) + "]";
  }
  return synopsis + " [--json]\n";
}

// Holds no state: each method composes its text from its arguments, the word table and the helpers
// above, so one shared instance is enough. Number formats come in through the NumberStyle argument
// rather than from a stored setting.
class GermanCatalogue final : public Catalogue {
 public:
  // The blanks at the start or end of some captions and the colons are part of the text.
  // CalcReport prints three of these captions too, so a change for the window also changes the
  // text report.
  std::string CaptionText(Caption caption) const override {
    switch (caption) {
      case Caption::kTitle:
        return "Nivalor für aktive SCR";
      case Caption::kSubtitle:
        return "(mit konstanter Massenstromdosierung)    ";
      case Caption::kProject:
        return "Ein Programm des Nivalor-Projekts";
      case Caption::kDisclaimer:
        return "TESTVERSION, Benutzung ohne Gewähr und auf eigene Gefahr!";
      case Caption::kDosingFlow:
        return "Dosierung [l/min]:";
      case Caption::kDosingGas:
        return " %O2 Dosiergas [%]:";
      case Caption::kEadLead:
        return "EAD : ";
      case Caption::kStartwerte:
        return "Startwerte";
      case Caption::kBeenden:
        return "Beenden";
      case Caption::kErrorBoxTitle:
        return "Nivalor";
    }
    return "";
  }

  // The accessible names, the usage and the report draw on this same name, so an input is called
  // the same in the window and on the command line.
  std::string InputName(InputId input) const override { return WordsFor(input).name; }

  std::string AccessibleName(InputId input, InputPart part) const override {
    switch (part) {
      case InputPart::kSlider:
        return InputName(input);
      case InputPart::kLowerBound:
        return InputName(input) + ", untere Grenze";
      case InputPart::kUpperBound:
        return InputName(input) + ", obere Grenze";
    }
    return "";
  }

  // The sentence promises that the page keys move twice as far as the arrow keys. The sliders'
  // steps are set elsewhere, so a change there has to be matched here and in the table's `step`.
  std::string AccessibleDescription(InputId input, InputPart part) const override {
    const InputWords& words = WordsFor(input);
    switch (part) {
      case InputPart::kSlider:
        return "Schieberegler für " + std::string(words.meaning) + "; Pfeiltasten ändern um " +
               words.step + ", Bild-Tasten um das Doppelte.";
      case InputPart::kLowerBound:
        return "Untere Grenze des Schiebereglers für " + std::string(words.meaning) + ".";
      case InputPart::kUpperBound:
        return "Obere Grenze des Schiebereglers für " + std::string(words.meaning) + ".";
    }
    return "";
  }

  // Two-way choice: anything other than kDosingFlow gets the gas's text. A third Result would need
  // its own branch here and in the description below.
  std::string AccessibleName(Result result) const override {
    return result == Result::kDosingFlow ? "Dosierung [l/min]" : "O2-Anteil des Dosiergases [%]";
  }

  std::string AccessibleDescription(Result result) const override {
    return result == Result::kDosingFlow
               ? "Ergebnis: der konstante Dosierfluss in Litern pro Minute."
               : "Ergebnis: der O2-Anteil des Dosiergases in Prozent.";
  }

  std::array<std::string, 2> EadUnits(EadLine line) const override {
    // Two blanks after "m" at the start, one after a reset: the window has
    // always written them so.
    if (line == EadLine::kAtStart) return {"m  min   ", "m  max "};
    return {"m min   ", "m max "};
  }

  // Picks the sentence by the problem's kind. Kinds that quote numbers go to a helper, which reads
  // the fields that kind is expected to fill without testing them; the others have a fixed text.
  // The kind and the filled fields therefore have to agree when a problem is created.
  std::string ProblemText(const mix::PlanProblem& problem, NumberStyle style) const override {
    switch (problem.kind) {
      case PlanProblemKind::kInputNotPhysical:
        return NotPhysicalText(problem, style);
      case PlanProblemKind::kLimitOutsidePhysiology:
        return LimitOutsideText(problem, style);
      case PlanProblemKind::kNoDosingFlow:
        return "Keine Dosierung gefunden: Diese pO2-Grenzen und Tiefen lassen keinen konstanten "
               "Dosierfluss zu. Die angezeigten Werte sind keine Planung.";
      case PlanProblemKind::kGasBelowZero:
        return "Das Dosiergas hätte weniger als 0 % O2. Ein solches Gas gibt es nicht.";
      case PlanProblemKind::kGasAboveHundred:
        return "Das Dosiergas hätte mehr als 100 % O2. Ein solches Gas gibt es nicht.";
      case PlanProblemKind::kNoSteadyState:
        return "Der Dosierfluss liegt nicht über dem maximalen O2-Verbrauch: Der Loop erreicht "
               "keinen stabilen Zustand, sein O2-Anteil würde fallen.";
      case PlanProblemKind::kCornerOutsideLimits:
        return CornerOutsideText(problem, style);
      case PlanProblemKind::kHypoxicAtSurface:
        return HypoxicText(problem, style);
      case PlanProblemKind::kLoopPo2AboveCeiling:
        return AboveCeilingText(problem, style);
      case PlanProblemKind::kEadMinUndefined:
        return "Keine EAD (min): Der maximale pO2 liegt über dem Umgebungsdruck der maximalen "
               "Tiefe.";
      case PlanProblemKind::kEadMaxUndefined:
        return "Keine EAD (max): Ohne stabilen Zustand im Loop gibt es keinen Inertgasdruck beim "
               "maximalen Verbrauch.";
      case PlanProblemKind::kDosingGasAboveLimit:
        return DosingGasText(problem, style);
      case PlanProblemKind::kLoopLeanerThanAir:
        return LeanerThanAirText(problem, style);
    }
    return "";
  }

  // Both EADs refer to the maximum depth and differ in the consumption: the lowest EAD goes with
  // `vo2_min`, the highest with `vo2_max`. The three conditionals must keep choosing the same
  // side, or the text would pair a name with the wrong consumption.
  std::string EadExplanation(Ead ead, const mix::TMixModel& m, NumberStyle style) const override {
    return std::string(ead == Ead::kMin ? "EAD min" : "EAD max") +
           ": die äquivalente Lufttiefe an der max. Einsatztiefe von " +
           mix::FormatFixed(m.t_max, 1, style) + " m beim " +
           (ead == Ead::kMin ? "geringsten" : "höchsten") + " O2-Verbrauch (" +
           mix::FormatFixed(ead == Ead::kMin ? m.vo2_min : m.vo2_max, 1, style) + " l/min).";
  }

  std::string HandTypedResult() const override {
    return "von Hand geändert, kein berechnetes Ergebnis";
  }

  std::string CornersText(const std::array<mix::PlanCorner, 4>& corners,
                          NumberStyle style) const override {
    std::string text = "pO2 im Loop an den Ecken der Planung:";
    for (const mix::PlanCorner& corner : corners) text += "\n" + CornerLine(corner, style);
    return text;
  }

  // Tries the specific error types first, since they carry data to build a German sentence from,
  // and falls back to what() for the rest. The casts are on pointers, so a type that does not
  // match gives null instead of throwing.
  std::string ErrorMessage(const std::exception& error) const override {
    if (const auto* math = dynamic_cast<const mix::EMathError*>(&error)) {
      // A non-finite input is a fault of what was entered, not of a calculated quantity, so this
      // message leaves out the "bei der Berechnung ..." part.
      if (math->Fault() == mix::MathFault::kInputNotFinite) {
        return "Ungültige Gleitkommaoperation: eine Eingabe ist keine endliche Zahl";
      }
      return std::string(FaultText(math->Fault())) + " bei der Berechnung " +
             QuantityGenitive(math->Of());
    }
    if (const auto* range = dynamic_cast<const mix::ERangeError*>(&error)) {
      return mix::QuotedText(range->Text()) + " liegt außerhalb des zulässigen Bereichs";
    }
    // Conversion errors carry their German message from where they are formed.
    return error.what();
  }

  std::string NoGraphicalSession() const override {
    return "Nivalor braucht eine grafische Sitzung (X11 oder Wayland), hier ist keine "
           "erreichbar; für Rechnungen ohne Fenster: nivalor-calc";
  }

  // The option lines are generated from mix::kInputs, while the rest is written by hand. The exit
  // statuses and the decimal signs described here must be kept in step with what the program does.
  std::string CalcUsage() const override {
    std::string usage = UsageSynopsis() +
                        "\n"
                        "Berechnet Dosierung und O2-Anteil des Dosiergases für ein aktives SCR "
                        "mit\n"
                        "konstanter Massenstromdosierung, dazu die EAD an der maximalen Tiefe und "
                        "den\n"
                        "pO2 im Loop an den vier Ecken der Planung.\n"
                        "\n";
    for (const mix::InputDescription& input : mix::kInputs) usage += UsageLine(input);
    return usage +
           "  --json        Ergebnis als JSON-Objekt\n"
           "  --help        diese Hilfe\n"
           "  --version     die Version\n"
           "\n"
           "Zahlen dürfen \".\" oder \",\" als Dezimalzeichen haben. Die Ergebnistexte\n"
           "folgen dem Dezimalzeichen der Sprachumgebung (LC_ALL, LC_NUMERIC, LANG).\n"
           "Exit-Status: 0 Erfolg (auch mit Hinweisen), 2 ungültige Eingabe oder\n"
           "Rechenfehler, 3 die Planung hat Warnungen (keine Lösung, unmögliches Gas,\n"
           "kein stabiler Zustand, Grenzen der Physiologie überschritten, ...).\n"
           "Nur eine Planungshilfe: kein Ersatz für Ausbildung und die Grenzen des\n"
           "Geräteherstellers.\n";
  }

  // Builds the report in the order inputs, results, corners, warnings, notices. The problems are
  // taken from the caller and not worked out here, so they must belong to the same model `m`; the
  // corners are calculated from `m` on the spot.
  std::string CalcReport(const mix::TMixModel& m, const std::vector<mix::PlanProblem>& problems,
                         NumberStyle style) const override {
    std::string text;
    for (const mix::InputDescription& input : mix::kInputs) {
      // `field` is a pointer to a member of the model, so the loop reads the matching value for
      // each input without naming it. The table's order is thus the report's order.
      text += InputName(input.id) + ": " + mix::FormatShortest(m.*input.field, style) + "\n";
    }
    const ResultTexts results = FormatResults(m, style);
    const std::array<std::string, 2> units = EadUnits(EadLine::kAtStart);
    text += "\n";
    text += CaptionText(Caption::kDosingFlow) + " " + results.dosierung + "\n";
    text += CaptionText(Caption::kDosingGas) + " " + results.o2_percent + "\n";
    // kEadLead already ends in a blank, so none is added after it, unlike after the two captions
    // above. The last unit text is trimmed because it ends the line: in "m  max " the last
    // non-blank is at index 5, so 6 characters are kept. Were it all blanks, npos + 1 would wrap
    // to 0 and leave it empty.
    text += CaptionText(Caption::kEadLead) + results.ead_min + " " + units[0] + results.ead_max +
            " " + units[1].substr(0, units[1].find_last_not_of(' ') + 1) + "\n";
    text += "\npO2 im Loop:\n";
    for (const mix::PlanCorner& corner : mix::PlanCorners(m)) {
      text += "  " + CornerLine(corner, style) + "\n";
    }
    // Collects the entries of one level before writing anything, so a heading appears only when it
    // has entries below it. Within a level the problems keep the caller's order.
    const auto list = [&](mix::Level level, const char* heading) {
      std::string items;
      for (const mix::PlanProblem& problem : problems) {
        if (mix::LevelOf(problem.kind) == level)
          items += "  - " + ProblemText(problem, style) + "\n";
      }
      if (!items.empty()) text += std::string("\n") + heading + "\n" + items;
    };
    // Warnings come before notices whatever their order in `problems`, because the list is walked
    // once for each level.
    list(mix::Level::kWarning, "WARNUNG, diese Planung taugt nicht zum Tauchen:");
    list(mix::Level::kNotice, "HINWEIS, diese Planung braucht Aufmerksamkeit:");
    return text;
  }

  std::string UnknownOption(const std::string& argument) const override {
    return "unbekannte Option '" + argument + "'";
  }
  std::string UnexpectedArgument(const std::string& argument) const override {
    return "unerwartetes Argument '" + argument + "'";
  }
  std::string MissingValue(const std::string& option) const override {
    return "Option " + option + ": Wert fehlt";
  }
  std::string BadOptionValue(const std::string& option, const std::string& reason) const override {
    return "Option " + option + ": " + reason;
  }
  std::string BeyondNumberRange(const std::string& text) const override {
    return "'" + text + "' liegt außerhalb des Zahlenbereichs";
  }
  std::string CalculationFailed(const std::string& reason) const override {
    return "Berechnung: " + reason;
  }
  std::string WriteFailed(const std::string& system_reason) const override {
    // With no reason from the system the colon is left out as well, so the message does not end in
    // a dangling ": ".
    return "Schreibfehler bei der Ausgabe" + (system_reason.empty() ? "" : ": " + system_reason);
  }
};

}  // namespace

// The instance is created on the first call, which the language makes safe across threads, and
// lasts until the program ends. Callers may keep the reference but do not own it, and a call
// during another file's static initialisation still finds it constructed.
const Catalogue& German() {
  static const GermanCatalogue catalogue;
  return catalogue;
}

}  // namespace nivalor::texts
