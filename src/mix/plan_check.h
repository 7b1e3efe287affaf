// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "mix/inputs.h"
#include "mix/loop_po2.h"
#include "mix/mix_model.h"
#include "mix/problem_kinds.h"
#include "mix/surroundings.h"

namespace nivalor::mix {

// A constant flow and dosing gas.
struct Dosing {
  double dosierung;      // [l/min]
  double fo2_dosiergas;  // fraction
  friend bool operator==(const Dosing&, const Dosing&) = default;
};

// Depths [m] between which the loop stays inside the tolerated pO2 and the
// physiological limits; `min` is never above the surface.
struct DepthWindow {
  double min;
  double max;
  friend bool operator==(const DepthWindow&, const DepthWindow&) = default;
};

// The tolerances of the gas analysis and the nozzle that a plan and a setup
// must hold under, in the units a user gives them.
struct Tolerances {
  double gas_points = 1.0;    // ± percentage points of O2 (a common analyser, calibrated)
  double flow_percent = 5.0;  // ± percent of the flow (what a nozzle's flow check tolerates)
  friend bool operator==(const Tolerances&, const Tolerances&) = default;
};

// A flow and gas moved to the worst of their tolerances: the lean gas with the
// low flow, the rich gas (at most pure oxygen) with the high flow.
Dosing Leanest(const Dosing& dosing, const Tolerances& tolerances);
Dosing Richest(const Dosing& dosing, const Tolerances& tolerances);

// What bounds the gas of a practical plan at a flow, from below and from above:
// each is a limit of the loop's checks, taken at its worst tolerance.
enum class GasBound {
  kSteadyState,     // the low flow not above the highest consumption: no gas at all
  kLoopMinimum,     // lean and low, at the shallowest depth and the highest consumption: po2_min
  kHypoxiaFloor,    // lean and low, at the surface and the highest consumption: 0,16 bar
  kWorkloadMargin,  // lean and low, hypoxic only from 1,25 × the highest consumption
  kLoopMaximum,     // rich and high, at the deepest point and the lowest consumption: po2_max
  kCeiling,         // rich and high, at the deepest point and the lowest consumption: 1,6 bar
  kDosingGasMod,    // the rich gas breathed straight at the deepest point: 1,6 bar
  kGasDensity,      // the loop gas at the deepest point: 6,2 g/l
  kPureOxygen,      // at most 100 % O2
};
// The gas and flow to mix and set, on the diver's steps (0,1 % O2 and
// 0,1 l/min), with which the loop as the setup check judges it holds: the one
// with the lowest flow up to the practical limit, where there is one. The
// bounds on the gas at that flow (where there is none: at the limit) that bind it.
struct PracticalPlan {
  std::optional<Dosing> dosing;
  int flow_steps = 0, gas_steps = 0;  // the dosing's steps, where there is one
  GasBound lower = GasBound::kSteadyState;
  GasBound upper = GasBound::kPureOxygen;
};

// An input a problem names, with its value.
struct InputValue {
  InputId input;
  double value;
  friend bool operator==(const InputValue&, const InputValue&) = default;
};

// What a problem is about, one kind of details for each family of kinds.
struct NoDetails {};
// The input, or the minimum and its maximum (kInputNotPhysical); the limit
// (kLimitOutsidePhysiology).
struct InputDetails {
  std::vector<InputValue> inputs;
};
// A corner of the plan outside the tolerated pO2.
struct CornerOutsideDetails {
  InputValue po2_min, po2_max;
  PlanCorner corner;
};
// Where the loop pO2 breaks a physiological limit: 0 m at the highest
// consumption (hypoxic), or where it is highest (above the ceiling).
struct AtCornerDetails {
  PlanCorner corner;
};
// The dosing gas breathed straight at the deepest point (its pO2 in `at`), the
// tolerated maximum, its MOD there [m] and the practical plan that a loop flush
// can take (with a lowest consumption of 0).
struct DosingGasDetails {
  InputValue po2_max;
  PlanCorner at;
  std::optional<double> mod;
  PracticalPlan flush_safe;
};
// The loop's O2 fraction at the highest consumption.
struct LoopFractionDetails {
  double fraction;
};
// The endurance and the dive's time [min], its ascent included.
struct EnduranceDetails {
  double endurance;
  double bottom_time;
};
// The CNS share [%] of the dive's time [min], whose highest loop pO2 is `at`.
struct CnsDetails {
  PlanCorner at;
  double cns_percent;  // the day's highest, the share the day's earlier dives left included
  double bottom_time;
  double carried_percent = 0;  // the earlier dives' share on leaving the surface
};
// The level (from 0) at its depth [m] where the dive goes furthest beyond the
// no-stop limit, by how many minutes, and the gradient factor high (a fraction);
// the ascent's stops: their minutes and the first stop's depth [m], and whether
// they reach the surface within a day.
struct DecompressionDetails {
  std::size_t level;
  double depth;
  double minutes_past;
  double gf_high;
  double stop_minutes = 0;
  double first_stop = 0;
  bool reaches_surface = true;
};
// A bailout gas (its O2 fraction): what its ascent needs against what its own
// cylinder holds above the reserve [l at the surface].
struct BailoutGasDetails {
  double fo2;
  double needed_l;
  double available_l;
};
// A bailout gas (its O2 fraction), the depth it is breathed from [m] and its MOD
// at 1.6 bar at the rich end of its analysis [m].
struct BailoutModDetails {
  double fo2;
  double depth;
  double mod;
};
// The day's OTU against the REPEX daily dose for its run of `days` days, and
// the dives of the day.
// Where a setup is checked, where that is not the planner's 1 bar and 10 m per bar.
struct ConditionsDetails {
  Surroundings where;
};
struct OtuDayDetails {
  double otu;
  double limit;
  int days;
  std::size_t dives;
};
// Litres at the surface: what the dive needs against what the cylinder gives;
// or what the reserve holds against what the bailout ascent needs.
struct GasDetails {
  double needed_l;
  double held_l;
};
// What bounds the gas of a practical plan from below and from above, where
// there is none, at the highest practical flow [l/min].
struct PracticalDetails {
  GasBound lower, upper;
  double most_flow;
};
// A level (from 0) at its depth [m], and the usable maximum depth [m].
struct LevelDepthDetails {
  std::size_t level;
  double depth;
  double max_depth;
};
// The depth window at the worst tolerances, none where the loop holds nowhere
// then; and the practical plan, which holds under them.
struct ToleranceWindowDetails {
  std::optional<DepthWindow> window;
  PracticalPlan practical;
};
// Where the loop breaks a physiological limit under the worst tolerances: its
// pO2 at the surface (lean gas, low flow; none where the loop has no steady
// state then) or at the deepest point (rich gas, high flow), the tolerances,
// and the practical plan, which holds under them.
struct ToleranceCornerDetails {
  PlanCorner corner;
  Tolerances tolerances;
  PracticalPlan practical;
};
// The dosing gas breathed straight at the deepest point at the rich end of its
// analysis tolerance (its pO2 in `at`), its MOD at the ceiling as analysed and
// at that end, the tolerance [percentage points], and the practical plan that
// a loop flush can take.
struct GasModDetails {
  PlanCorner at;
  std::optional<double> mod, rich_mod;
  double gas_points;
  PracticalPlan flush_safe;
};
// The depth [m] to which the nozzle stays choked, at its intermediate pressure [bar].
struct NozzleDetails {
  double choked_to;
  double intermediate_pressure;
  double deepest;
};
// The loop gas's density [g/l] at the depth [m] where it is highest.
struct DensityDetails {
  double density;
  double depth;
};
// The consumption [l/min] from which the loop at the surface turns hypoxic, as
// set and with lean gas and low flow, and the highest planned one.
struct WorkloadDetails {
  double hypoxic_from;
  double lean_hypoxic_from;
  double vo2_max;
};

// The details that each kind carries.
template <PlanProblemKind kind>
constexpr auto DetailsTag() {
  using K = PlanProblemKind;
  if constexpr (kind == K::kInputNotPhysical || kind == K::kLimitOutsidePhysiology ||
                kind == K::kConsumptionRangeEmpty) {
    return std::type_identity<InputDetails>{};
  } else if constexpr (kind == K::kCornerOutsideLimits) {
    return std::type_identity<CornerOutsideDetails>{};
  } else if constexpr (kind == K::kHypoxicAtSurface || kind == K::kLoopPo2AboveCeiling) {
    return std::type_identity<AtCornerDetails>{};
  } else if constexpr (kind == K::kHypoxicWithinTolerance || kind == K::kHyperoxicWithinTolerance) {
    return std::type_identity<ToleranceCornerDetails>{};
  } else if constexpr (kind == K::kDosingGasAboveMod) {
    return std::type_identity<GasModDetails>{};
  } else if constexpr (kind == K::kNozzleNotChoked) {
    return std::type_identity<NozzleDetails>{};
  } else if constexpr (kind == K::kGasDensityAboveLimit || kind == K::kGasDensityHigh) {
    return std::type_identity<DensityDetails>{};
  } else if constexpr (kind == K::kEnduranceBelowBottomTime) {
    return std::type_identity<EnduranceDetails>{};
  } else if constexpr (kind == K::kCnsAboveLimit) {
    return std::type_identity<CnsDetails>{};
  } else if constexpr (kind == K::kOtuAboveDailyLimit) {
    return std::type_identity<OtuDayDetails>{};
  } else if constexpr (kind == K::kConditionsDiffer) {
    return std::type_identity<ConditionsDetails>{};
  } else if constexpr (kind == K::kDecompressionRequired || kind == K::kDecompressionPlanned) {
    return std::type_identity<DecompressionDetails>{};
  } else if constexpr (kind == K::kBailoutGasInsufficient) {
    return std::type_identity<BailoutGasDetails>{};
  } else if constexpr (kind == K::kDecoGasAboveMod || kind == K::kBailoutGasAboveMod) {
    return std::type_identity<BailoutModDetails>{};
  } else if constexpr (kind == K::kGasInsufficient || kind == K::kReserveBelowBailout) {
    return std::type_identity<GasDetails>{};
  } else if constexpr (kind == K::kLevelBelowMaxDepth) {
    return std::type_identity<LevelDepthDetails>{};
  } else if constexpr (kind == K::kNoPracticalPlan) {
    return std::type_identity<PracticalDetails>{};
  } else if constexpr (kind == K::kDosingGasAboveLimit) {
    return std::type_identity<DosingGasDetails>{};
  } else if constexpr (kind == K::kLoopLeanerThanAir) {
    return std::type_identity<LoopFractionDetails>{};
  } else if constexpr (kind == K::kToleranceNarrowsWindow) {
    return std::type_identity<ToleranceWindowDetails>{};
  } else if constexpr (kind == K::kSmallWorkloadMargin) {
    return std::type_identity<WorkloadDetails>{};
  } else {
    return std::type_identity<NoDetails>{};
  }
}
template <PlanProblemKind kind>
using DetailsType = typename decltype(DetailsTag<kind>())::type;

// The inputs a problem marks on the main window are those its details name.
template <std::size_t... kinds>
constexpr bool NamedInputsAreInDetails(std::index_sequence<kinds...>) {
  return ((!kProblemKinds[kinds].marks.named_inputs ||
           std::is_same_v<DetailsType<static_cast<PlanProblemKind>(kinds)>, InputDetails>)&&...);
}
static_assert(NamedInputsAreInDetails(std::make_index_sequence<kProblemKindCount>{}),
              "a kind that marks the inputs it names carries them");

using ProblemDetails =
    std::variant<NoDetails, InputDetails, CornerOutsideDetails, AtCornerDetails, DosingGasDetails,
                 LoopFractionDetails, EnduranceDetails, CnsDetails, ToleranceWindowDetails,
                 ToleranceCornerDetails, GasModDetails, NozzleDetails, DensityDetails,
                 WorkloadDetails, DecompressionDetails, GasDetails, LevelDepthDetails,
                 PracticalDetails, BailoutGasDetails, BailoutModDetails, OtuDayDetails,
                 ConditionsDetails>;

// One problem and what it is about; the text module puts it into words. Made
// by MakeProblem, which takes exactly the details of its kind.
struct PlanProblem {
  PlanProblemKind kind;
  ProblemDetails details;
  // In a day of several dives, the dive (from 0) a problem of one dive is of;
  // none for a single dive's, the day's, the setup's and the plan's.
  std::optional<std::size_t> day_dive = std::nullopt;

  // The details of the problem's kind `K` (the compiler checks the type; the
  // kind is checked when the details are read).
  template <PlanProblemKind K>
  const DetailsType<K>& Details() const {
    return std::get<DetailsType<K>>(details);
  }
};

template <PlanProblemKind K>
PlanProblem MakeProblem(DetailsType<K> details = {}) {
  return PlanProblem{K, std::move(details)};
}

// The loop pO2 [bar] at a corner of the plan under the worst tolerances: lean
// gas with low flow, rich gas with high flow; none where the loop has no
// steady state then.
struct CornerRange {
  double depth;
  double vo2;
  std::optional<double> lowest, highest;
};

// Numbers of a loop (a recalculated plan, or a checked setup) that the checks
// rest on and the reports show.
struct PlanFacts {
  // Where the loop is dived: every pressure and depth below is in its surface
  // pressure and water.
  Surroundings where;
  // The loop's O2 fraction at the lowest and the highest consumption, the same
  // at every depth, and its pO2 at 0 m [bar] (the fraction times the surface
  // pressure); none without a steady state.
  std::optional<double> loop_o2_vo2_min, loop_o2_vo2_max;
  std::optional<double> surface_po2_vo2_min, surface_po2_vo2_max;
  // The dosing gas's maximum operating depth at po2_max and at the ceiling [m],
  // and at the ceiling at the rich end of its analysis tolerance (the gas as it
  // may be); none without oxygen in it.
  std::optional<double> dosing_gas_mod, dosing_gas_mod_ceiling, rich_dosing_gas_mod_ceiling;
  // The consumptions [l/min] at which the loop at the surface falls to the
  // hypoxia floor (Q·(F − 0,16) / (1 − 0,16), at least 0) and holds no oxygen
  // at all (Q·F); none without a flow and gas. And where it falls to the floor
  // with lean gas and low flow.
  std::optional<double> hypoxic_from_vo2, anoxic_from_vo2, lean_hypoxic_from_vo2;
  // The tolerances, and the loop under them: at the four corners, and where
  // they take it furthest: at the surface with lean gas, low flow and the
  // highest consumption (none where that loop has no steady state), and at the
  // deepest point with rich gas, high flow and the lowest consumption.
  Tolerances tolerances;
  std::array<CornerRange, 4> tolerance_corners;
  std::optional<double> lean_surface_po2, rich_deepest_po2;
  // Where the loop stays inside the tolerated pO2 and the physiological limits,
  // as set and at the worst tolerances; none where it holds nowhere.
  std::optional<DepthWindow> depth_window, tolerance_window;
  // The practical plan of the same six inputs, which holds under the worst
  // tolerances, and the one of the same plan with a lowest consumption of 0,
  // which a loop flush can take (AddSuggestions puts them in; FactsOf leaves
  // them empty).
  PracticalPlan practical, flush_safe;
  // The loop gas's highest density in the planned range [g/l] (at the deepest
  // point with the richest loop), and that depth; none without a steady state.
  std::optional<double> loop_density;
  double densest_depth = 0;
};

// The facts of a model whose flow and gas (dosierung, fo2_dosiergas) are set,
// calculated or given, dived in `where` (whose pressures the model's must be).
// Throws EMathError where a number leaves the double range (inputs far beyond
// any dive).
PlanFacts FactsOf(const TMixModel& model, const Tolerances& tolerances,
                  const Surroundings& where = {});

// The problems of a recalculated plan with its corners and facts, in the order
// of the checks; empty when the plan holds and needs no notice.
std::vector<PlanProblem> CheckPlan(const TMixModel& model, const std::array<PlanCorner, 4>& corners,
                                   const PlanFacts& facts);

// The model of a loop whose flow and gas are given: `inputs`' six inputs, their
// ambient pressures, the flow and gas as dosierung and fo2_dosiergas, and no
// inert pressures or EADs (which only a calculated plan has).
// The pressures are `where`'s.
TMixModel GivenDosingModel(const TMixModel& inputs, const Dosing& dosing,
                           const Surroundings& where = {});

// The same checks of a loop whose flow and gas were given, not calculated (a
// checked setup): `model` holds the six inputs, the ambient pressures, and the
// setup's flow and gas as dosierung and fo2_dosiergas. What only a calculated
// plan can have (no solution, an impossible gas, an EAD without meaning) is left out.
std::vector<PlanProblem> CheckGivenDosing(const TMixModel& model,
                                          const std::array<PlanCorner, 4>& corners,
                                          const PlanFacts& facts);

// Puts problems into the order of their kinds, warnings first, keeping the order
// within a kind.
void SortByKind(std::vector<PlanProblem>& problems);

// Puts problems into the order a diver should meet them: warnings first, the
// weightiest grade first (Severity), then in the order of their kinds.
void SortBySeverity(std::vector<PlanProblem>& problems);

}  // namespace nivalor::mix
