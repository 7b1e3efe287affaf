// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "mix/inputs.h"
#include "mix/loop_po2.h"
#include "mix/mix_model.h"

namespace nivalor::mix {

// What can make a calculated plan unfit to dive, even though every result
// reads as a number, and what a diver should know about a plan that holds.
enum class PlanProblemKind {
  // Warnings: the plan does not hold, or it breaks a physiological limit.
  kInputNotPhysical,          // a negative depth or consumption, or a minimum above its maximum
  kLimitOutsidePhysiology,    // a tolerated pO2 below the hypoxia floor or above the ceiling
  kNoDosingFlow,              // the limits and depths admit no constant flow
  kGasBelowZero,              // dosing gas below 0 % O2
  kGasAboveHundred,           // dosing gas above 100 % O2
  kNoSteadyState,             // flow not above the highest consumption
  kCornerOutsideLimits,       // loop pO2 at a corner of the plan outside the tolerated range
  kHypoxicAtSurface,          // loop pO2 at 0 m at the highest consumption below the floor
  kLoopPo2AboveCeiling,       // loop pO2 somewhere from 0 m to the deepest point above the ceiling
  kEadMinUndefined,           // negative inert pressure at the deepest point
  kEadMaxUndefined,           // no inert pressure without a steady state
  kEnduranceBelowBottomTime,  // a checked setup: the cylinder empties before the bottom time ends
  kCnsAboveLimit,             // a checked setup: the bottom time exceeds the NOAA limit
  // Notices: the plan holds, but a procedure or a condition needs the diver's attention.
  kDosingGasAboveLimit,     // the dosing gas breathed straight at the deepest point exceeds po2_max
  kLoopLeanerThanAir,       // the loop at the highest consumption holds less O2 than air
  kToleranceNarrowsWindow,  // a checked setup: at the worst tolerances the loop holds over less
                            // than the planned depth range
};

enum class Level { kWarning, kNotice };
Level LevelOf(PlanProblemKind kind);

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
// tolerated maximum, its MOD there [m] and the flow and gas that a loop flush
// can take (the plan with a lowest consumption of 0), where there are such.
struct DosingGasDetails {
  InputValue po2_max;
  PlanCorner at;
  std::optional<double> mod;
  std::optional<Dosing> flush_safe;
};
// The loop's O2 fraction at the highest consumption.
struct LoopFractionDetails {
  double fraction;
};
// The endurance and the bottom time [min].
struct EnduranceDetails {
  double endurance;
  double bottom_time;
};
// The CNS share [%] of the bottom time [min] at the pO2 of `at`.
struct CnsDetails {
  PlanCorner at;
  double cns_percent;
  double bottom_time;
};
// The depth window at the worst tolerances; none where the loop holds nowhere then.
struct ToleranceWindowDetails {
  std::optional<DepthWindow> window;
};

// The details that each kind carries.
template <PlanProblemKind>
struct DetailsOf {
  using type = NoDetails;
};
template <>
struct DetailsOf<PlanProblemKind::kInputNotPhysical> {
  using type = InputDetails;
};
template <>
struct DetailsOf<PlanProblemKind::kLimitOutsidePhysiology> {
  using type = InputDetails;
};
template <>
struct DetailsOf<PlanProblemKind::kCornerOutsideLimits> {
  using type = CornerOutsideDetails;
};
template <>
struct DetailsOf<PlanProblemKind::kHypoxicAtSurface> {
  using type = AtCornerDetails;
};
template <>
struct DetailsOf<PlanProblemKind::kLoopPo2AboveCeiling> {
  using type = AtCornerDetails;
};
template <>
struct DetailsOf<PlanProblemKind::kEnduranceBelowBottomTime> {
  using type = EnduranceDetails;
};
template <>
struct DetailsOf<PlanProblemKind::kCnsAboveLimit> {
  using type = CnsDetails;
};
template <>
struct DetailsOf<PlanProblemKind::kDosingGasAboveLimit> {
  using type = DosingGasDetails;
};
template <>
struct DetailsOf<PlanProblemKind::kLoopLeanerThanAir> {
  using type = LoopFractionDetails;
};
template <>
struct DetailsOf<PlanProblemKind::kToleranceNarrowsWindow> {
  using type = ToleranceWindowDetails;
};
template <PlanProblemKind kind>
using DetailsType = typename DetailsOf<kind>::type;

using ProblemDetails =
    std::variant<NoDetails, InputDetails, CornerOutsideDetails, AtCornerDetails, DosingGasDetails,
                 LoopFractionDetails, EnduranceDetails, CnsDetails, ToleranceWindowDetails>;

// One problem and what it is about; the text module puts it into words. Made
// by MakeProblem, which takes exactly the details of its kind.
struct PlanProblem {
  PlanProblemKind kind;
  ProblemDetails details;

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

// Numbers of a recalculated plan that the checks rest on and the reports show.
struct PlanFacts {
  // Loop pO2 at 0 m [bar] at the lowest and the highest consumption (the loop's
  // O2 fraction, which is the same at every depth); none without a steady state.
  std::optional<double> surface_po2_vo2_min, surface_po2_vo2_max;
  // The dosing gas's maximum operating depth at po2_max [m]; none without oxygen in it.
  std::optional<double> dosing_gas_mod;
  // The flow and gas of the same plan with a lowest consumption of 0; none where
  // that plan has no solution.
  std::optional<Dosing> flush_safe;
};

// Throws EMathError where a number leaves the double range (inputs far beyond
// any dive).
PlanFacts FactsOf(const TMixModel& model);

// The problems of a recalculated plan with its corners and facts, in the order
// of the kinds above; empty when the plan holds and needs no notice.
std::vector<PlanProblem> CheckPlan(const TMixModel& model, const std::array<PlanCorner, 4>& corners,
                                   const PlanFacts& facts);

// The same checks of a loop whose flow and gas were given, not calculated (a
// checked setup): `model` holds the six inputs, the ambient pressures, and the
// setup's flow and gas as dosierung and fo2_dosiergas. What only a calculated
// plan can have (no solution, an impossible gas, an EAD without meaning) is left out.
std::vector<PlanProblem> CheckGivenDosing(const TMixModel& model,
                                          const std::array<PlanCorner, 4>& corners,
                                          const PlanFacts& facts);

// Puts problems into the order of their kinds, keeping the order within a kind.
void SortByKind(std::vector<PlanProblem>& problems);

// A short name of the kind for scripts ("no_dosing_flow", ...).
const char* KindName(PlanProblemKind kind);

}  // namespace nivalor::mix
