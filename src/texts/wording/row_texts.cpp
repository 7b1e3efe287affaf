// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of a plan and of a checked setup: each result's caption, value,
// unit and place in the JSON report.
#include <algorithm>

#include "mix/physiology.h"
#include "texts/result_texts.h"
#include "texts/translated.h"
#include "texts/wording/catalogue.h"
#include "texts/wording/words.h"

namespace nivalor::texts::wording {

using mix::NumberStyle;

namespace {

// Indexed by a corner's place in the plan: the shallow end first, then the deep one, and at each
// the least consumption before the most. CornerRow and ToleranceRow both read it by index, so its
// order has to match the corner enumerators and the corner arrays of the results.
constexpr const char* kCornerKeys[4] = {"t_min_vo2_min", "t_min_vo2_max", "t_max_vo2_min",
                                        "t_max_vo2_max"};

// Gives a std::string, so a caller that puts the number into a translated text wraps it in Q
// first.
std::string Fixed(double value, int decimals, NumberStyle style) {
  return mix::FormatFixed(value, decimals, style);
}

// Takes the ends in the order they are to be read and does not sort them. Both get the same
// decimals and go in through one arg call, which fills the two places in a single pass. The unit
// is left to the row.
std::string Range(double low, double high, int decimals, NumberStyle style) {
  //: A range of two numbers, "0,20 bis 1,60".
  return S(
      Tr("Rows", "%1 bis %2").arg(Q(Fixed(low, decimals, style)), Q(Fixed(high, decimals, style))));
}

// "29,0 % bei 0,5 l/min, 22,3 % bei 1,5 l/min", with "kein stabiler Zustand" where there is none.
std::string AtBothConsumptions(const std::optional<double>& at_min,
                               const std::optional<double>& at_max, const mix::TMixModel& plan,
                               bool percent, NumberStyle style) {
  // Writes one half of the text. The value brings its own unit, since the sentence goes on after
  // it; a row built from this therefore leaves its unit column empty.
  const auto one = [&](const std::optional<double>& value, double vo2) {
    // The missing value is tested first because both other branches dereference it. With percent
    // set the value is formatted as a share, otherwise as a pressure by Bar.
    const QString what = !value    ? Tr("Words", "kein stabiler Zustand")
                         : percent ? Q(mix::FormatPercent(*value, 1, style) + " %")
                                   : Q(Bar(*value, style));
    //: %1 is a value ("29,0 %", "0,32 bar"), %2 the consumption it holds at in l/min.
    return Tr("Rows", "%1 bei %2 l/min").arg(what, Q(Fixed(vo2, 1, style)));
  };
  // The least consumption comes first, and each half is written on its own: one can hold a number
  // while the other says there is no stable state.
  return S(one(at_min, plan.vo2_min) + QStringLiteral(", ") + one(at_max, plan.vo2_max));
}

// Keeps a missing share missing, so that the report does not show it as 0 percent.
std::optional<double> Percent(const std::optional<double>& fraction) {
  if (!fraction) return std::nullopt;
  return mix::PercentOf(*fraction);
}

// No window becomes null, which keeps it apart from a window that runs from 0 to 0. The ends go in
// as they are, while WindowValue rounds the same two numbers to one decimal for display.
JsonValue WindowJson(const std::optional<mix::DepthWindow>& window) {
  if (!window) return std::monostate{};
  return JsonNumbers{{{"min", window->min}, {"max", window->max}}};
}

// A corner's row: "bei 0,0 m und 0,3 l/min: 0,32 bar", or "kein Wert".
template <class Id>
Row<Id> CornerRow(Id id, std::size_t index, const mix::PlanCorner& corner, NumberStyle style,
                  const std::string& json_prefix) {
  // The text is rounded to two decimals and the JSON entry takes the pO2 unrounded. Index 1 with
  // the prefix "check." gives the key "check.loop_po2.t_min_vo2_max". Without a pO2 the unit is
  // left blank too, so "bar" does not follow "kein Wert".
  return {id,
          RowSection::kCorners,
          S(Tr("Rows", "bei %1:").arg(Q(CornerPlace(corner, style)))),
          corner.po2 ? Fixed(*corner.po2, 2, style) : S(Tr("Words", "kein Wert")),
          corner.po2 ? "bar" : "",
          {{json_prefix + "loop_po2." + kCornerKeys[index], JsonOf(corner.po2)}}};
}

// A corner under the worst tolerances: "mit Toleranzen bei 0,0 m und 0,3 l/min: 0,29 bis 0,36 bar".
template <class Id>
Row<Id> ToleranceRow(Id id, std::size_t index, const mix::CornerRange& corner, NumberStyle style,
                     const std::string& json_prefix) {
  // CornerPlace words a PlanCorner, so the range's depth and consumption are put into one. Its pO2
  // stays empty because the caption needs just the place.
  const mix::PlanCorner place{corner.depth, corner.vo2, std::nullopt};
  // The text needs both ends: if one is missing it says there is no stable state and drops the
  // unit. The JSON entry does not follow this test and takes each end separately, so it can still
  // carry the one that exists.
  const bool both = corner.lowest && corner.highest;
  return {id,
          RowSection::kCorners,
          S(Tr("Rows", "mit Toleranzen bei %1:").arg(Q(CornerPlace(place, style)))),
          both ? Range(*corner.lowest, *corner.highest, 2, style)
               : S(Tr("Words", "kein stabiler Zustand")),
          both ? "bar" : "",
          {{json_prefix + "loop_po2_tolerance." + kCornerKeys[index],
            JsonNumbers{{{"min", corner.lowest}, {"max", corner.highest}}}}}};
}

// A practical plan as the JSON report holds it: its gas in percent and its flow,
// each as typed, or null.
JsonValue PracticalJson(const mix::PracticalPlan& practical) {
  // Without a dosing the whole entry is null, not an object with two numbers in it. The steps are
  // read only past this test.
  if (!practical.dosing) return std::monostate{};
  return JsonNumbers{{{"fo2_percent", mix::TenthsValue(practical.gas_steps)},
                      {"dosierung", mix::TenthsValue(practical.flow_steps)}}};
}

// "(±1,0 Prozentpunkte, ±5,0 %)"
std::string TolerancesText(const mix::Tolerances& t, NumberStyle style) {
  // The last sign in "%2 %" has no digit after it, so arg leaves it standing as a plain percent
  // sign. The brackets belong to the text, and captions insert it as it is.
  return S(Tr("Rows", "(±%1 Prozentpunkte, ±%2 %)")
               .arg(Q(Fixed(t.gas_points, 1, style)), Q(Fixed(t.flow_percent, 1, style))));
}

// Writes the number without its unit. A caller sets "m" under the same condition, so that the unit
// disappears together with the depth.
std::string Metres(const std::optional<double>& depth, NumberStyle style) {
  //: No depth.
  return depth ? Fixed(*depth, 1, style) : S(Tr("Rows", "keine"));
}

// The counterpart of Metres for a range. Its word for "none" is a separate text because German
// inflects it: "keiner" goes with "Tiefenbereich", "keine" with a depth.
std::string WindowValue(const std::optional<mix::DepthWindow>& window, NumberStyle style) {
  //: No depth range.
  return window ? Range(window->min, window->max, 1, style) : S(Tr("Rows", "keiner"));
}

// Two decimals, and again no unit: ConsumptionRow adds "l/min" when there is a flow to show.
std::string Litres(const std::optional<double>& flow, NumberStyle style) {
  return flow ? Fixed(*flow, 2, style) : S(Tr("Words", "kein Wert"));
}

// The loop gas's density where it is highest: "Gasdichte im Loop bei 40,0 m: 6,09 g/l".
template <class Id>
Row<Id> DensityRow(Id id, const mix::PlanFacts& facts, NumberStyle style,
                   const std::string& json_prefix) {
  // The depth stands in the caption even when there is no density to show. The JSON entry holds
  // the density alone, so the depth it belongs to is not repeated there.
  return {id,
          RowSection::kResults,
          S(Tr("Rows", "Gasdichte im Loop bei %1 m:").arg(Q(Fixed(facts.densest_depth, 1, style)))),
          facts.loop_density ? Fixed(*facts.loop_density, 2, style) : S(Tr("Words", "kein Wert")),
          facts.loop_density ? "g/l" : "",
          {{json_prefix + "loop_density_g_per_l", JsonOf(facts.loop_density)}}};
}

// The loop pO2 at the surface at both consumptions:
// "pO2 an der Oberfläche: 0,32 bar bei 0,3 l/min, 0,20 bar bei 2,0 l/min".
template <class Id>
Row<Id> SurfacePo2Row(Id id, const mix::PlanFacts& facts, const mix::TMixModel& plan,
                      NumberStyle style, const std::string& json_prefix) {
  // The unit is empty because AtBothConsumptions, called with percent false, already writes a
  // pressure unit behind each value. The JSON entry keeps the two pressures apart under "vo2_min"
  // and "vo2_max".
  return {
      id,
      RowSection::kResults,
      S(Tr("Rows", "pO2 an der Oberfläche")) + ":",
      AtBothConsumptions(facts.surface_po2_vo2_min, facts.surface_po2_vo2_max, plan, false, style),
      "",
      {{json_prefix + "loop_po2_surface", JsonNumbers{{{"vo2_min", facts.surface_po2_vo2_min},
                                                       {"vo2_max", facts.surface_po2_vo2_max}}}}}};
}

// A consumption from which the loop at the surface fails, or "kein Wert":
// "Hypoxie an der Oberfläche ab O2-Verbrauch: 2,46 l/min".
template <class Id>
Row<Id> ConsumptionRow(Id id, const QString& caption, const std::optional<double>& vo2,
                       NumberStyle style, const std::string& json_key) {
  // The caption arrives without its colon, which is added here. Unlike the other row helpers this
  // one takes the finished JSON key and not a prefix, so its callers join the two.
  return {id,
          RowSection::kResults,
          S(caption) + ":",
          Litres(vo2, style),
          vo2 ? "l/min" : "",
          {{json_key, JsonOf(vo2)}}};
}

// The id's type is a template parameter so that PlanRowOf and SetupRowOf can share the row; they
// differ in the id and the key's prefix.
template <class Id>
Row<Id> HypoxicFromRow(Id id, const mix::PlanFacts& facts, NumberStyle style,
                       const std::string& json_prefix) {
  return ConsumptionRow(id, Tr("Rows", "Hypoxie an der Oberfläche ab O2-Verbrauch"),
                        facts.hypoxic_from_vo2, style, json_prefix + "hypoxic_from_vo2");
}

// Built like HypoxicFromRow, from the consumption at which no O2 is left in the loop. The two
// facts are separate optionals, so either row can say "kein Wert" without the other.
template <class Id>
Row<Id> AnoxicFromRow(Id id, const mix::PlanFacts& facts, NumberStyle style,
                      const std::string& json_prefix) {
  return ConsumptionRow(id, Tr("Rows", "Kein O2 im Loop ab O2-Verbrauch"), facts.anoxic_from_vo2,
                        style, json_prefix + "anoxic_from_vo2");
}

// Where the loop holds under the worst tolerances:
// "Tiefenbereich mit Toleranzen (±1,0 Prozentpunkte, ±5,0 %): 0,0 bis 36,3 m".
template <class Id>
Row<Id> ToleranceWindowRow(Id id, const mix::PlanFacts& facts, NumberStyle style,
                           const std::string& json_prefix) {
  // The caption names the tolerances the window was worked out with, taken from the same facts as
  // the window, so the two cannot drift apart. A missing window gives "keiner", no unit and a null
  // in the report.
  return {id,
          RowSection::kResults,
          S(Tr("Rows", "Tiefenbereich mit Toleranzen %1")
                .arg(Q(TolerancesText(facts.tolerances, style)))) +
              ":",
          WindowValue(facts.tolerance_window, style),
          facts.tolerance_window ? "m" : "",
          {{json_prefix + "tolerance.depth_window_m", WindowJson(facts.tolerance_window)}}};
}

}  // namespace

// Builds the one row asked for, and its displayed text and JSON entry come from the same plan. The
// helpers shared with SetupRowOf get an empty prefix here, so a plan's keys stand without "check."
// in front.
Row<PlanRow> WordedCatalogue::PlanRowOf(PlanRow id, const mix::PlanResult& plan,
                                        NumberStyle style) const {
  const mix::TMixModel& m = plan.model;
  const mix::PlanFacts& facts = plan.facts;
  // Cuts trailing spaces and keeps leading ones: in "ab  " the last other character is at 1, so
  // two characters stay. For an empty or all-space text the search gives npos, and npos + 1 wraps
  // to 0, which yields an empty text.
  const auto trimmed = [](std::string text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
  };
  switch (id) {
    case PlanRow::kTMin:
    case PlanRow::kTMax:
    case PlanRow::kVo2Min:
    case PlanRow::kVo2Max:
    case PlanRow::kPo2Min:
    case PlanRow::kPo2Max: {
      // The enumerator's value is used directly as the index, so these six must have the same
      // values as the places of their entries in kInputs. A row inserted before them in PlanRow
      // would shift the lookup.
      const mix::InputDescription& input = mix::kInputs[static_cast<std::size_t>(id)];
      // The text and the JSON number are read through the same member pointer, so they show the
      // same input; the number goes into the report unformatted.
      return {id,
              RowSection::kInputs,
              InputName(input.id) + ":",
              mix::FormatReadable(m.*input.field, style),
              "",
              {{input.json_key, m.*input.field}}};
    }
    // The window's four results with its captions; the EAD line as the window writes it at start.
    case PlanRow::kDosingFlow: {
      // The report gets the finished text and not a number, so this entry changes with the number
      // style. The same holds for the dosing gas and the two EAD rows.
      const std::string text = DosingFlowText(m, style);
      return {id, RowSection::kResults,    CaptionText(Caption::kDosingFlow), text,
              "", {{"texts.Edit13", text}}};
    }
    case PlanRow::kDosingGas: {
      const std::string text = DosingGasText(m, style);
      return {id, RowSection::kResults,    CaptionText(Caption::kDosingGas), text,
              "", {{"texts.Edit14", text}}};
    }
    // The caption and unit are pieces of one running line in the window, so their trailing spaces
    // are cut for use in a table. The value's text is passed on untouched, both to the row and to
    // the report.
    case PlanRow::kEadMin: {
      const std::string text = EadMinText(m, style);
      return {id,
              RowSection::kResults,
              trimmed(CaptionText(Caption::kEadLead)),
              text,
              trimmed(EadUnits(EadLine::kAtStart)[0]),
              {{"texts.Label18", text}}};
    }
    // The second half of the EAD line: it has no caption of its own and takes the second of the
    // two units. It is the one row here that sets the member after the JSON entries.
    case PlanRow::kEadMax: {
      const std::string text = EadMaxText(m, style);
      return {id,
              RowSection::kResults,
              "",
              text,
              trimmed(EadUnits(EadLine::kAtStart)[1]),
              {{"texts.Label20", text}},
              true};
    }
    // The text and the JSON entry are both made from facts.practical, and the caption carries the
    // tolerances from the same facts. The unit column stays empty.
    case PlanRow::kPracticalPlan:
      return {
          id,
          RowSection::kResults,
          S(Tr("Rows", "Praktische Planung %1:").arg(Q(TolerancesText(facts.tolerances, style)))),
          PracticalDosing(facts.practical, style),
          "",
          {{"practical_plan", PracticalJson(facts.practical)}}};
    case PlanRow::kSurfacePo2:
      return SurfacePo2Row(id, facts, m, style, "");
    // These two are shown among the inputs although they are read from the facts. Their captions
    // are the setup fields' names, so a plan and a checked setup call the tolerances the same.
    case PlanRow::kGasTolerance:
    case PlanRow::kFlowTolerance: {
      const bool gas = id == PlanRow::kGasTolerance;
      const double value = gas ? facts.tolerances.gas_points : facts.tolerances.flow_percent;
      return {
          id,
          RowSection::kInputs,
          SetupFieldName(gas ? mix::SetupField::kGasTolerance : mix::SetupField::kFlowTolerance) +
              ":",
          mix::FormatReadable(value, style),
          "",
          {{gas ? "gas_tolerance_pp" : "flow_tolerance_percent", value}}};
    }
    case PlanRow::kHypoxicFrom:
      return HypoxicFromRow(id, facts, style, "");
    case PlanRow::kAnoxicFrom:
      return AnoxicFromRow(id, facts, style, "");
    case PlanRow::kToleranceWindow:
      return ToleranceWindowRow(id, facts, style, "");
    case PlanRow::kLoopDensity:
      return DensityRow(id, facts, style, "");
    case PlanRow::kToleranceShallowLeast:
    case PlanRow::kToleranceShallowMost:
    case PlanRow::kToleranceDeepLeast:
    case PlanRow::kToleranceDeepMost: {
      // The distance from the first of the four enumerators is the corner's index:
      // kToleranceShallowMost gives 1, and so the key ending in "t_min_vo2_max". The four have to
      // stay consecutive and in the order of kCornerKeys and tolerance_corners.
      const std::size_t corner =
          static_cast<std::size_t>(id) - static_cast<std::size_t>(PlanRow::kToleranceShallowLeast);
      return ToleranceRow(id, corner, facts.tolerance_corners[corner], style, "");
    }
    // The caption names the plan's own upper pO2 limit as it was entered. The row of the same name
    // in SetupRowOf caps that limit first, so the two captions can show different pressures.
    case PlanRow::kDosingGasMod:
      return {id,
              RowSection::kResults,
              S(Tr("Rows", "MOD des Dosiergases bei %1:").arg(Q(Bar(m.po2_max, style)))),
              Metres(facts.dosing_gas_mod, style),
              facts.dosing_gas_mod ? "m" : "",
              {{"dosing_gas_mod_m", JsonOf(facts.dosing_gas_mod)}}};
    // Has the same form as the practical plan, in the text and in the report, but is made from
    // facts.flush_safe. Its caption has no place for a number.
    case PlanRow::kFlushSafe:
      return {id,
              RowSection::kResults,
              S(Tr("Rows", "Spülsicher (min. O2-Verbrauch 0):")),
              PracticalDosing(facts.flush_safe, style),
              "",
              {{"flush_safe", PracticalJson(facts.flush_safe)}}};
    case PlanRow::kCornerShallowLeast:
    case PlanRow::kCornerShallowMost:
    case PlanRow::kCornerDeepLeast:
    case PlanRow::kCornerDeepMost: {
      // Counted from its own first enumerator, so the corner rows and the tolerance rows can lie
      // anywhere in PlanRow as long as each group of four stays together.
      const std::size_t corner =
          static_cast<std::size_t>(id) - static_cast<std::size_t>(PlanRow::kCornerShallowLeast);
      return CornerRow(id, corner, plan.corners[corner], style, "");
    }
  }
  // An id without a case above ends here as an empty result row with no JSON entries, so nothing
  // is added to the report for it.
  return {id, RowSection::kResults, "", "", "", {}};
}

// Works like PlanRowOf for a checked setup. The inputs are read from the setup, the rest mostly
// from the result, and the keys start with "check." or "dive.", which keeps them apart from a
// plan's bare keys.
Row<SetupRow> WordedCatalogue::SetupRowOf(SetupRow id, const mix::SetupInputs& setup,
                                          const mix::SetupResult& result, NumberStyle style) const {
  const mix::TMixModel& plan = setup.plan;
  const mix::DiveResult& dive = result.dive;
  // Adds the colon, so captions handed to it come without one. It always makes a result row; input
  // rows and the rows from the shared helpers are built without it. The arguments are taken by
  // value and moved on, which is why callers can move their JSON entries in.
  const auto result_row = [id](std::string caption, std::string value, std::string unit,
                               std::vector<JsonEntry> json) {
    return Row<SetupRow>{id,
                         RowSection::kResults,
                         std::move(caption) + ":",
                         std::move(value),
                         std::move(unit),
                         std::move(json)};
  };
  switch (id) {
    case SetupRow::kGas:
    case SetupRow::kFlow:
    case SetupRow::kCylinder:
    case SetupRow::kFill:
    case SetupRow::kReserve:
    case SetupRow::kBottomTime:
    case SetupRow::kGasTolerance:
    case SetupRow::kFlowTolerance:
    case SetupRow::kIntermediatePressure:
    case SetupRow::kGfLow:
    case SetupRow::kGfHigh:
    case SetupRow::kLoopVolume:
    case SetupRow::kFlushes:
    case SetupRow::kBailoutRmv:
    case SetupRow::kLastStop:
    case SetupRow::kBailoutGas:
    case SetupRow::kBailoutCylinder:
    case SetupRow::kBailoutFill:
    case SetupRow::kDecoGas:
    case SetupRow::kDecoCylinder:
    case SetupRow::kDecoFill:
    case SetupRow::kDecoSwitch: {
      // Read with the row's enumerator value, in step with kSetupFields. The sixth place, index 5,
      // holds "check.time_min" and belongs to kBottomTime.
      constexpr const char* kFieldKeys[] = {"check.gas_o2_percent",
                                            "check.flow",
                                            "check.cylinder_l",
                                            "check.fill_bar",
                                            "check.reserve_bar",
                                            "check.time_min",
                                            "check.gas_tolerance_pp",
                                            "check.flow_tolerance_percent",
                                            "check.intermediate_pressure_bar",
                                            "check.gf_low_percent",
                                            "check.gf_high_percent",
                                            "check.loop_volume_l",
                                            "check.flushes",
                                            "check.bailout_rmv",
                                            "check.last_stop_m",
                                            "check.bailout_gas_o2_percent",
                                            "check.bailout_cylinder_l",
                                            "check.bailout_fill_bar",
                                            "check.deco_gas_o2_percent",
                                            "check.deco_cylinder_l",
                                            "check.deco_fill_bar",
                                            "check.deco_switch_m"};
      // Compares the lengths, so a field added without a key stops the build instead of reading
      // past the array's end at run time. The order is not checked here and has to be kept by
      // hand.
      static_assert(std::size(kFieldKeys) == mix::kSetupFields.size(),
                    "a key for each setup field, in the fields' order");
      // One index picks both the field and its key, so the field rows in SetupRow need the values
      // 0 to 21 in the order of kSetupFields.
      const mix::SetupFieldDescription& field = mix::kSetupFields[static_cast<std::size_t>(id)];
      // The number used from here on: the test for 0, the text and the JSON entry all take this
      // one and not the stored member.
      const double given = mix::GivenOf(field, setup.*field.member);
      const std::string key = kFieldKeys[static_cast<std::size_t>(id)];
      // A field whose 0 stands for "not known" or "none" says so, and is null.
      if (const std::string none = NoneText(field.id); given == 0 && !none.empty()) {
        return {id, RowSection::kInputs,      SetupFieldName(field.id) + ":", none,
                "", {{key, std::monostate{}}}};
      }
      // A 0 in a field for which NoneText has no words is an ordinary entry. It arrives here and
      // is reported as the number 0, not as null.
      return {
          id, RowSection::kInputs, SetupFieldName(field.id) + ":", GivenText(field, given, style),
          "", {{key, given}}};
    }
    case SetupRow::kTMin:
    case SetupRow::kTMax:
    case SetupRow::kVo2Min:
    case SetupRow::kVo2Max:
    case SetupRow::kPo2Min:
    case SetupRow::kPo2Max: {
      // The inputs do not start at 0 in SetupRow as they do in PlanRow, so the index is the
      // distance from kTMin. The six must stay consecutive and in the order of kInputs.
      const mix::InputDescription& input =
          mix::kInputs[static_cast<std::size_t>(id) - static_cast<std::size_t>(SetupRow::kTMin)];
      return {id,
              RowSection::kInputs,
              InputName(input.id) + ":",
              mix::FormatReadable(plan.*input.field, style),
              "",
              {{std::string("check.") + input.json_key, plan.*input.field}}};
    }
    // The facts hold shares. AtBothConsumptions formats them as percent for the text, and Percent
    // converts them for the report, so both show the same scale and a missing share stays missing.
    case SetupRow::kLoopO2:
      return result_row(S(Tr("Rows", "O2 im Loop")),
                        AtBothConsumptions(result.facts.loop_o2_vo2_min,
                                           result.facts.loop_o2_vo2_max, plan, true, style),
                        "",
                        {{"check.loop_o2_percent",
                          JsonNumbers{{{"vo2_min", Percent(result.facts.loop_o2_vo2_min)},
                                       {"vo2_max", Percent(result.facts.loop_o2_vo2_max)}}}}});
    case SetupRow::kSurfacePo2:
      return SurfacePo2Row(id, result.facts, plan, style, "check.");
    // Gives the span of the loop's pO2 over the plan's corners. The corners that have a pO2 are
    // collected first, and their number then decides whether there is a span to show.
    case SetupRow::kPlannedPo2: {
      std::vector<double> planned;
      for (const mix::PlanCorner& corner : result.corners) {
        if (corner.po2) planned.push_back(*corner.po2);
      }
      const std::string caption =
          S(Tr("Rows", "pO2 im Loop von %1 m").arg(Q(Range(plan.t_min, plan.t_max, 1, style))));
      // One corner without a pO2 is enough to give no range: the lowest and highest of the
      // remaining ones would look like the span of the whole plan. Past this test the list has a
      // value for each corner, so it is not empty.
      if (planned.size() != result.corners.size()) {
        return result_row(caption, S(Tr("Words", "kein stabiler Zustand")), "",
                          {{"check.planned_po2_bar", std::monostate{}}});
      }
      // These are iterators into the list, hence the dereferencing below. Corners of 0.32, 0.20,
      // 1.60 and 1.45 give 0.20 and 1.60, shown as "0,20 bis 1,60" with the unit "bar".
      const auto [low, high] = std::minmax_element(planned.begin(), planned.end());
      return result_row(caption, Range(*low, *high, 2, style), "bar",
                        {{"check.planned_po2_bar", JsonNumbers{{{"min", *low}, {"max", *high}}}}});
    }
    case SetupRow::kDepthWindow:
      return result_row(S(Tr("Rows", "Tiefenbereich des Loops")),
                        WindowValue(result.facts.depth_window, style),
                        result.facts.depth_window ? "m" : "",
                        {{"check.depth_window_m", WindowJson(result.facts.depth_window)}});
    // The caption shows the lower of the plan's pO2 limit and the fixed ceiling. With a limit
    // above the ceiling it therefore names the ceiling and not the number entered.
    case SetupRow::kDosingGasMod:
      return result_row(
          S(Tr("Rows", "MOD des Dosiergases bei %1")
                .arg(Q(Bar(std::min(plan.po2_max, mix::kHyperoxiaCeilingBar), style)))),
          Metres(result.dosing_gas_mod, style), result.dosing_gas_mod ? "m" : "",
          {{"check.dosing_gas_mod_m", JsonOf(result.dosing_gas_mod)}});
    // A missing depth means here that the nozzle was not checked, so the row says that and does
    // not use the "keine" of Metres. The report gets null.
    case SetupRow::kNozzleDepth:
      return result_row(S(Tr("Rows", "Die Düse hält ihren Fluss bis")),
                        result.nozzle_depth ? Fixed(*result.nozzle_depth, 1, style)
                                            : SetupWindowText(SetupText::kNotChecked),
                        result.nozzle_depth ? "m" : "",
                        {{"check.nozzle_depth_m", JsonOf(result.nozzle_depth)}});
    case SetupRow::kMaxDepth: {
      std::string unit;
      JsonValue limited_by = std::monostate{};
      // What limits the depth is read only if there is a depth. Otherwise the unit stays empty,
      // the value reads "keine" and both JSON entries are null.
      if (result.max_depth) {
        // The unit carries the reason in the user's language, while the report gets a fixed word
        // that is not translated, so a program reading it can compare against it.
        switch (result.max_depth_limited_by) {
          case mix::DepthLimit::kLoop:
            unit = S(Tr("Rows", "m (der Loop begrenzt)"));
            limited_by = std::string("loop");
            break;
          case mix::DepthLimit::kDosingGas:
            unit = S(Tr("Rows", "m (das Dosiergas begrenzt)"));
            limited_by = std::string("dosing_gas");
            break;
          case mix::DepthLimit::kNozzle:
            unit = S(Tr("Rows", "m (die Düse begrenzt)"));
            limited_by = std::string("nozzle");
            break;
        }
      }
      // One row with two JSON entries: the depth and its limit are separate values in the report,
      // though the window shows them as one phrase.
      return result_row(S(Tr("Rows", "nutzbare Maximaltiefe")), Metres(result.max_depth, style),
                        unit,
                        {{"check.max_depth_m", JsonOf(result.max_depth)},
                         {"check.max_depth_limited_by", limited_by}});
    }
    case SetupRow::kHypoxicFrom:
      return HypoxicFromRow(id, result.facts, style, "check.");
    case SetupRow::kAnoxicFrom:
      return AnoxicFromRow(id, result.facts, style, "check.");
    case SetupRow::kLoopDensity:
      return DensityRow(id, result.facts, style, "check.");
    // This share is not optional, unlike the loop's O2 at the two consumptions, so there is no
    // text for a missing value. Text and report both convert it to percent.
    case SetupRow::kLoopO2Worst:
      return result_row(S(Tr("Rows", "O2 im Loop, ungünstigster Fall für Stickstoff")),
                        mix::FormatPercent(dive.loop_o2_worst, 1, style), "%",
                        {{"dive.loop_o2_percent_worst", mix::PercentOf(dive.loop_o2_worst)}});
    case SetupRow::kNoStopLimit: {
      const std::string caption =
          S(Tr("Rows", "Nullzeit (GF %1/%2)")
                .arg(Q(Fixed(setup.gf_low, 0, style)), Q(Fixed(setup.gf_high, 0, style))));
      // Built before the branches so that the report gets the same two entries whichever text is
      // shown. Each branch returns at once, so the list is moved from once.
      std::vector<JsonEntry> json = {{"dive.ndl_min", JsonOf(dive.no_stop_limit)},
                                     {"dive.decompression_required", dive.decompression_required}};
      // Tested before the limit itself: with several levels the row points to them even if a limit
      // is present, and the limit still goes into the report.
      if (dive.levels.size() > 1) {
        //: The no-stop times are given level by level.
        return result_row(caption, S(Tr("Rows", "bei den Stufen")), "", std::move(json));
      }
      // An empty limit stands for no limit at all, not for an unknown one. The report shows it as
      // null, with the decompression flag beside it.
      if (!dive.no_stop_limit) {
        return result_row(caption, S(Tr("Words", "unbegrenzt")), "", std::move(json));
      }
      return result_row(caption, WholeMinutes(*dive.no_stop_limit, style), "min", std::move(json));
    }
    case SetupRow::kDiveTime:
      return result_row(S(Tr("Rows", "Tauchzeit mit Aufstieg")), Fixed(dive.dive_minutes, 1, style),
                        "min", {{"dive.minutes", dive.dive_minutes}});
    case SetupRow::kDecoStops: {
      // The runtime is the same number that kDiveTime reports as "dive.minutes". Both entries are
      // written even when there are no stops.
      std::vector<JsonEntry> json = {{"dive.deco.deco_min", dive.deco.deco_minutes},
                                     {"dive.deco.runtime_min", dive.dive_minutes}};
      const std::string caption = S(Tr("Rows", "Stopps im Loop"));
      // Must come before the text below, which reads the first stop: front() on an empty list is
      // undefined. With 12 minutes of stops and the first at 6 m that text reads "12 min, der
      // erste auf 6 m".
      if (dive.deco.stops.empty()) {
        return result_row(caption, S(Tr("Words", "keine")), "", std::move(json));
      }
      //: The stops' minutes, then the first stop's depth.
      return result_row(caption,
                        S(Tr("Rows", "%1 min, der erste auf %2 m")
                              .arg(Q(Fixed(dive.deco.deco_minutes, 0, style)),
                                   Q(Fixed(dive.deco.stops.front().stop.depth, 0, style)))),
                        "", std::move(json));
    }
    // The value comes from the dive's result, but its key starts with "check.". The caption states
    // the flow tolerance as an addition to the flow.
    case SetupRow::kEndurance:
      return result_row(S(Tr("Rows", "Gasvorrat bis zur Reserve (Fluss +%1 %)")
                              .arg(Q(Fixed(setup.flow_tolerance, 1, style)))),
                        Fixed(dive.endurance, 1, style), "min",
                        {{"check.endurance_min", dive.endurance}});
    case SetupRow::kExposure: {
      // The outer brackets make the OTU part follow either branch: "23 % CNS, 45 OTU", or "über
      // der NOAA-Tabelle, 45 OTU" when there is no CNS value. Two units share the text, so the
      // row's unit is empty.
      const std::string exposure = (dive.cns_percent ? Fixed(*dive.cns_percent, 0, style) + " % CNS"
                                                     : S(Tr("Words", "über der NOAA-Tabelle"))) +
                                   ", " + Fixed(dive.otu, 0, style) + " OTU";
      return result_row(
          S(Tr("Rows", "Sauerstoff im Tauchgang (bis %1)").arg(Q(Bar(dive.highest_po2, style)))),
          exposure, "", {{"dive.cns_percent", JsonOf(dive.cns_percent)}, {"dive.otu", dive.otu}});
    }
    case SetupRow::kGasDosing:
      return result_row(S(Tr("Rows", "Gas für die Dosierung (Fluss +%1 %)")
                              .arg(Q(Fixed(setup.flow_tolerance, 1, style)))),
                        Fixed(dive.gas.dosing_l, 1, style), "l",
                        {{"dive.gas.dosing_l", dive.gas.dosing_l}});
    case SetupRow::kGasDescent:
      return result_row(S(Tr("Rows", "Gas beim Abtauchen (Loop %1 l)")
                              .arg(Q(Fixed(setup.loop_volume, 1, style)))),
                        Fixed(dive.gas.descent_l, 1, style), "l",
                        {{"dive.gas.descent_l", dive.gas.descent_l}});
    // The caption states the count and the loop volume as they were set. The litres are read from
    // the result and not multiplied out here, so the caption is no formula for the value.
    case SetupRow::kGasFlush:
      return result_row(
          //: %1 flushes of %2 litres each.
          S(Tr("Rows", "Gas für Spülungen auf der tiefsten Stufe (%1 × %2 l)")
                .arg(Q(Fixed(setup.flushes, 0, style)), Q(Fixed(setup.loop_volume, 1, style)))),
          Fixed(dive.gas.flush_l, 1, style), "l", {{"dive.gas.flush_l", dive.gas.flush_l}});
    // The breathing rate in the caption is the setup's own, shown so that the litres can be judged
    // against it.
    case SetupRow::kGasBailout:
      return result_row(S(Tr("Rows", "Gas für den Bailout-Aufstieg (%1 l/min)")
                              .arg(Q(Fixed(setup.bailout_rmv, 1, style)))),
                        Fixed(dive.gas.bailout_l, 1, style), "l",
                        {{"dive.gas.bailout_l", dive.gas.bailout_l}});
    case SetupRow::kBailoutAscent: {
      // The runtime at the start of the ascent and the minutes at stops appear in this row's text
      // alone; its JSON entries hold the depth and the whole ascent's minutes.
      const mix::BailoutResult& bailout = dive.bailout;
      //: %1 is the depth the diver bails out at, %2 the runtime then.
      const std::string caption = S(
          Tr("Rows", "Bailout-Aufstieg ab %1 m (nach %2 min)")
              .arg(Q(Fixed(bailout.from_depth, 1, style)), Q(Fixed(bailout.at_runtime, 1, style))));
      //: The open-circuit ascent's minutes, of them %2 at stops.
      return result_row(caption,
                        S(Tr("Rows", "%1 min, davon %2 min Stopps")
                              .arg(Q(Fixed(bailout.ascent.ascent_minutes, 1, style)),
                                   Q(Fixed(bailout.ascent.deco_minutes, 0, style)))),
                        "",
                        {{"dive.bailout.from_depth_m", bailout.from_depth},
                         {"dive.bailout.ascent_min", bailout.ascent.ascent_minutes}});
    }
    // The unit column carries a second number, so the row reads like "1520,0 l von 1800,0 l bis
    // zur Reserve". The report gets the two amounts as separate entries.
    case SetupRow::kGasNeeded:
      //: The unit after the litres needed: of %1 litres usable down to the reserve.
      return result_row(
          S(Tr("Rows", "Gasbedarf")), Fixed(dive.gas.needed_l, 1, style),
          S(Tr("Rows", "l von %1 l bis zur Reserve").arg(Q(Fixed(dive.gas.available_l, 1, style)))),
          {{"dive.gas.needed_l", dive.gas.needed_l},
           {"dive.gas.available_l", dive.gas.available_l}});
    case SetupRow::kGasReserve:
      return result_row(S(Tr("Rows", "Gas in der Reserve")), Fixed(dive.gas.reserve_l, 1, style),
                        "l", {{"dive.gas.reserve_l", dive.gas.reserve_l}});
    case SetupRow::kToleranceWindow:
      return ToleranceWindowRow(id, result.facts, style, "check.");
    case SetupRow::kCornerShallowLeast:
    case SetupRow::kCornerShallowMost:
    case SetupRow::kCornerDeepLeast:
    case SetupRow::kCornerDeepMost: {
      // Same counting as in PlanRowOf but from SetupRow's own first corner, as the two enums are
      // independent. The prefix makes the key start with "check.loop_po2.".
      const std::size_t corner =
          static_cast<std::size_t>(id) - static_cast<std::size_t>(SetupRow::kCornerShallowLeast);
      return CornerRow(id, corner, result.corners[corner], style, "check.");
    }
    case SetupRow::kToleranceShallowLeast:
    case SetupRow::kToleranceShallowMost:
    case SetupRow::kToleranceDeepLeast:
    case SetupRow::kToleranceDeepMost: {
      // The index selects both the range in tolerance_corners and the key's last part, so a
      // changed order in one of them would put a range under another corner's name.
      const std::size_t corner =
          static_cast<std::size_t>(id) - static_cast<std::size_t>(SetupRow::kToleranceShallowLeast);
      return ToleranceRow(id, corner, result.facts.tolerance_corners[corner], style, "check.");
    }
  }
  // Reached by an id that no case handles: the row has no caption, no value and nothing for the
  // report.
  return {id, RowSection::kResults, "", "", "", {}};
}

}  // namespace nivalor::texts::wording
