#include "mix/plan_check.h"

#include <utility>

#include "mix/number_text.h"

namespace nivalor::mix {

namespace {

// Loop pO2 within this of a limit counts as on it: the plan pins two corners to
// the limits, up to rounding.
constexpr double kRoundingBar = 1e-9;
// Dosing-gas fractions within this of 0 or 1 are rounding, not an impossible gas.
constexpr double kRoundingFraction = 1e-9;

std::string CornerText(const PlanCorner& corner, const TMixModel& m) {
  return "Bei " + CornerPlace(corner) + " läge der pO2 im Loop bei " + FormatFixed(*corner.po2, 2) +
         " bar, außerhalb der tolerierten " + FormatFixed(m.po2_min, 2) + " bis " +
         FormatFixed(m.po2_max, 2) + " bar.";
}

struct NamedInput {
  InputId id;
  double TMixModel::*field;
  const char* name;  // with its article, as a sentence starts
  const char* unit;
};

constexpr NamedInput kDepthMin{InputId::kTMin, &TMixModel::t_min, "Die min. Einsatztiefe", "m"};
constexpr NamedInput kDepthMax{InputId::kTMax, &TMixModel::t_max, "Die max. Einsatztiefe", "m"};
constexpr NamedInput kVo2Min{InputId::kVo2Min, &TMixModel::vo2_min, "Der min. O2-Verbrauch",
                             "l/min"};
constexpr NamedInput kVo2Max{InputId::kVo2Max, &TMixModel::vo2_max, "Der max. O2-Verbrauch",
                             "l/min"};
constexpr NamedInput kPo2Min{InputId::kPo2Min, &TMixModel::po2_min, "Der min. tolerierte pO2",
                             "bar"};
constexpr NamedInput kPo2Max{InputId::kPo2Max, &TMixModel::po2_max, "Der max. tolerierte pO2",
                             "bar"};

std::string Amount(const NamedInput& input, const TMixModel& m) {
  return FormatTrimmed(m.*input.field, 1, 6) + " " + input.unit;
}

// Inputs that no dive can have. A consumption of exactly 0 is allowed: it plans
// the gas that a loop flush can take.
void CheckInputs(const TMixModel& m, std::vector<PlanProblem>& problems) {
  for (const NamedInput& input : {kDepthMin, kDepthMax}) {
    if (m.*input.field < 0) {
      problems.push_back({PlanProblemKind::kInputNotPhysical,
                          "Unmögliche Eingabe: " + std::string(input.name) + " von " +
                              Amount(input, m) + " liegt über der Wasseroberfläche.",
                          {input.id}});
    }
  }
  for (const NamedInput& input : {kVo2Min, kVo2Max}) {
    if (m.*input.field < 0) {
      problems.push_back({PlanProblemKind::kInputNotPhysical,
                          "Unmögliche Eingabe: " + std::string(input.name) + " von " +
                              Amount(input, m) + " ist negativ.",
                          {input.id}});
    }
  }
  const std::pair<NamedInput, NamedInput> ranges[] = {
      {kDepthMin, kDepthMax}, {kVo2Min, kVo2Max}, {kPo2Min, kPo2Max}};
  for (const auto& [low, high] : ranges) {
    if (m.*low.field > m.*high.field) {
      problems.push_back({PlanProblemKind::kInputNotPhysical,
                          "Unmögliche Eingabe: " + std::string(low.name) + " von " +
                              Amount(low, m) + " liegt über dem Höchstwert von " + Amount(high, m) +
                              ".",
                          {low.id, high.id}});
    }
  }
}

}  // namespace

std::vector<PlanProblem> CheckPlan(const TMixModel& m, const std::array<PlanCorner, 4>& corners) {
  std::vector<PlanProblem> problems;
  const auto add = [&problems](PlanProblemKind kind, std::string text) {
    problems.push_back({kind, std::move(text)});
  };
  const bool has_flow = m.dosierung != kNoSolution;
  const bool steady = ReachesSteadyState(m.dosierung, m.vo2_max);

  CheckInputs(m, problems);

  if (!has_flow) {
    add(PlanProblemKind::kNoDosingFlow,
        "Keine Dosierung gefunden: Diese pO2-Grenzen und Tiefen lassen keinen konstanten "
        "Dosierfluss zu. Die angezeigten Werte sind keine Planung.");
  }
  if (m.fo2_dosiergas < -kRoundingFraction) {
    add(PlanProblemKind::kGasBelowZero,
        "Das Dosiergas hätte weniger als 0 % O2. Ein solches Gas gibt es nicht.");
  }
  if (m.fo2_dosiergas > 1 + kRoundingFraction) {
    add(PlanProblemKind::kGasAboveHundred,
        "Das Dosiergas hätte mehr als 100 % O2. Ein solches Gas gibt es nicht.");
  }
  if (has_flow && !steady) {
    add(PlanProblemKind::kNoSteadyState,
        "Der Dosierfluss liegt nicht über dem maximalen O2-Verbrauch: Der Loop erreicht keinen "
        "stabilen Zustand, sein O2-Anteil würde fallen.");
  }
  if (has_flow && steady) {
    for (const PlanCorner& corner : corners) {
      if (corner.po2 &&
          (*corner.po2 < m.po2_min - kRoundingBar || *corner.po2 > m.po2_max + kRoundingBar)) {
        add(PlanProblemKind::kCornerOutsideLimits, CornerText(corner, m));
      }
    }
  }
  if (m.pinert_min < 0) {
    add(PlanProblemKind::kEadMinUndefined,
        "Keine EAD (min): Der maximale pO2 liegt über dem Umgebungsdruck der maximalen Tiefe.");
  }
  if (!steady) {
    add(PlanProblemKind::kEadMaxUndefined,
        "Keine EAD (max): Ohne stabilen Zustand im Loop gibt es keinen Inertgasdruck beim "
        "maximalen Verbrauch.");
  }
  return problems;
}

const char* KindName(PlanProblemKind kind) {
  switch (kind) {
    case PlanProblemKind::kInputNotPhysical:
      return "input_not_physical";
    case PlanProblemKind::kNoDosingFlow:
      return "no_dosing_flow";
    case PlanProblemKind::kGasBelowZero:
      return "gas_below_0_percent";
    case PlanProblemKind::kGasAboveHundred:
      return "gas_above_100_percent";
    case PlanProblemKind::kNoSteadyState:
      return "no_steady_state";
    case PlanProblemKind::kCornerOutsideLimits:
      return "corner_outside_limits";
    case PlanProblemKind::kEadMinUndefined:
      return "ead_min_undefined";
    case PlanProblemKind::kEadMaxUndefined:
      return "ead_max_undefined";
  }
  return "unknown";
}

}  // namespace nivalor::mix
