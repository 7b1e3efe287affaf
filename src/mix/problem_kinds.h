// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "mix/keyed_table.h"
#include "mix/setup_rows.h"

namespace nivalor::mix {

// What can make a calculated plan unfit to dive, even though every result
// reads as a number, and what a diver should know about a plan that holds.
// Reports list them in this order, warnings before notices; whether a kind is
// a warning or a notice is its row's level in kProblemKinds below.
enum class PlanProblemKind {
  kInputNotPhysical,          // a negative depth or consumption, or a minimum above its maximum
  kLimitOutsidePhysiology,    // a tolerated pO2 below the hypoxia floor or above the ceiling
  kConsumptionRangeEmpty,     // the lowest and the highest consumption are equal
  kNoDosingFlow,              // the limits and depths admit no constant flow
  kGasBelowZero,              // dosing gas below 0 % O2
  kGasAboveHundred,           // dosing gas above 100 % O2
  kNoSteadyState,             // flow not above the highest consumption
  kCornerOutsideLimits,       // loop pO2 at a corner of the plan outside the tolerated range
  kHypoxicAtSurface,          // loop pO2 at 0 m at the highest consumption below the floor
  kLoopPo2AboveCeiling,       // loop pO2 somewhere from 0 m to the deepest point above the ceiling
  kHypoxicWithinTolerance,    // lean gas and low flow: the loop below the floor at the surface
  kHyperoxicWithinTolerance,  // rich gas and high flow: the loop above the ceiling when deepest
  kDosingGasAboveMod,         // the deepest point is deeper than the dosing gas's MOD at 1.6 bar
  kNozzleNotChoked,           // a checked setup: deeper than the nozzle keeps its flow
  kGasDensityAboveLimit,      // the loop gas denser than 6.2 g/l at the deepest point
  kEadMinUndefined,           // negative inert pressure at the deepest point
  kEadMaxUndefined,           // no inert pressure without a steady state
  kEnduranceBelowBottomTime,  // a checked setup: the cylinder empties before the bottom time ends
  kCnsAboveLimit,             // a checked setup: the dive's oxygen exposure exceeds the NOAA limit
  kDecompressionRequired,     // a checked setup: the dive passes the no-stop limit
  kGasInsufficient,           // a checked setup: the dive needs more gas than the cylinder holds
  kReserveBelowBailout,       // a checked setup: the reserve holds less than a bailout ascent
  kLevelBelowMaxDepth,        // a checked setup: a level deeper than the usable maximum depth
  kNoPracticalPlan,           // no gas and flow on the diver's steps hold up to the practical flow
  kDosingGasAboveLimit,     // the dosing gas breathed straight at the deepest point exceeds po2_max
  kLoopLeanerThanAir,       // the loop at the highest consumption holds less O2 than air
  kToleranceNarrowsWindow,  // at the worst tolerances the loop holds over less than the planned
                            // depth range (between the tolerated limits)
  kSmallWorkloadMargin,     // the loop turns hypoxic below 1.25 times the highest consumption
  kGasDensityHigh,          // the loop gas denser than the recommended 5.2 g/l
  kDecompressionPlanned,    // a checked setup: the dive's stops are its plan
  kBailoutGasInsufficient,  // a checked setup: a bailout cylinder holds less than its ascent needs
  kDecoGasAboveMod,         // a checked setup: the deco gas switched to deeper than its MOD
  kBailoutGasAboveMod,      // a checked setup: the bailout gas breathed deeper than its MOD
  kOtuAboveDailyLimit,      // a checked setup: the day's OTU above the REPEX daily dose
  kConditionsDiffer,        // a checked setup: dived at another surface pressure or water than 1
                            // bar and 10 m per bar, the main window's plan's
};
inline constexpr std::size_t kProblemKindCount =
    static_cast<std::size_t>(PlanProblemKind::kConditionsDiffer) + 1;

// A warning: the plan does not hold, or breaks a physiological limit; do not
// dive it. A notice: it holds, but a procedure or a condition needs attention.
enum class Level { kWarning, kNotice };

// Whether a problem leaves the plan without an answer (no steady state, no
// real gas, a corner outside the tolerated pO2), or the plan stands beside it.
enum class Answer { kNone, kStands };

// The checks that can find a kind: the check of a calculated plan, the check
// of a given flow and gas (a setup's loop and supply), the check of its dive.
struct FoundBy {
  bool plan = false, setup = false, dive = false;
};
inline constexpr FoundBy kPlanCheck{.plan = true};
inline constexpr FoundBy kLoopChecks{.plan = true, .setup = true};
inline constexpr FoundBy kSetupCheck{.setup = true};
inline constexpr FoundBy kDiveCheck{.dive = true};

// The main window's fields a problem marks: the flow and the gas (which only
// hold together: what makes one of them no plan makes both), the gas alone,
// the deepest point's input, the inputs its details name, an EAD.
struct WindowMarks {
  bool dosing = false, gas = false, deepest = false, named_inputs = false;
  bool ead_min = false, ead_max = false;
};
inline constexpr WindowMarks kMarksNothing{};
inline constexpr WindowMarks kMarksDosing{.dosing = true};
inline constexpr WindowMarks kMarksInputsAndDosing{.dosing = true, .named_inputs = true};
inline constexpr WindowMarks kMarksGas{.gas = true};
// The deepest point breaks what the gas allows: the depth is what to change,
// and the gas that is too rich for it.
inline constexpr WindowMarks kMarksDeepestAndGas{.gas = true, .deepest = true};
inline constexpr WindowMarks kMarksDeepest{.deepest = true};
inline constexpr WindowMarks kMarksEadMin{.ead_min = true};
inline constexpr WindowMarks kMarksEadMax{.ead_max = true};

// The rows of the setup window a problem marks, at most two.
struct RowMarks {
  std::array<SetupRow, 2> rows{};
  std::size_t count = 0;
};
constexpr RowMarks Rows() { return {}; }
constexpr RowMarks Rows(SetupRow row) { return {{row, row}, 1}; }
constexpr RowMarks Rows(SetupRow first, SetupRow second) { return {{first, second}, 2}; }

// How much a problem weighs, most first: what leaves no plan at all; what
// makes the loop or a gas unfit to breathe; what runs out of gas; what the
// tissues and the oxygen dose take over time. Warnings come before notices
// whatever their grade; within a grade, in the kinds' order.
enum class Severity { kNoPlan, kBreathing, kSupply, kExposure };

// Everything about a kind but its words (those are in the text module) and
// its details (DetailsType in plan_check.h).
struct ProblemKindDescription {
  PlanProblemKind id;
  const char* name;  // for scripts and the JSON report
  Level level;
  Answer answer;
  FoundBy found_by;
  WindowMarks marks;
  RowMarks rows;
  Severity severity;
  // The input a diver changes first to meet the problem, where the setup
  // window has one: one of its input rows.
  std::optional<SetupRow> concerns;
};

namespace problem_kind_table {
using K = PlanProblemKind;
using R = SetupRow;
constexpr Level kW = Level::kWarning;
constexpr Level kN = Level::kNotice;
constexpr Answer kNone = Answer::kNone;
constexpr Answer kStands = Answer::kStands;
using enum Severity;
constexpr std::optional<SetupRow> kNoField = std::nullopt;

inline constexpr std::array<ProblemKindDescription, kProblemKindCount> kRows = {{
    {K::kInputNotPhysical, "input_not_physical", kW, kNone, kLoopChecks, kMarksInputsAndDosing,
     Rows(R::kPlannedPo2, R::kDepthWindow), kNoPlan, R::kTMax},
    {K::kLimitOutsidePhysiology, "limit_outside_physiology", kW, kNone, kLoopChecks,
     kMarksInputsAndDosing, Rows(R::kDepthWindow), kNoPlan, R::kPo2Min},
    {K::kConsumptionRangeEmpty, "consumption_range_empty", kW, kNone, kPlanCheck,
     kMarksInputsAndDosing, Rows(), kNoPlan, kNoField},
    {K::kNoDosingFlow, "no_dosing_flow", kW, kNone, kPlanCheck, kMarksDosing, Rows(), kNoPlan,
     kNoField},
    {K::kGasBelowZero, "gas_below_0_percent", kW, kNone, kPlanCheck, kMarksGas, Rows(), kNoPlan,
     kNoField},
    {K::kGasAboveHundred, "gas_above_100_percent", kW, kNone, kPlanCheck, kMarksGas, Rows(),
     kNoPlan, kNoField},
    {K::kNoSteadyState, "no_steady_state", kW, kNone, kLoopChecks, kMarksDosing,
     Rows(R::kLoopO2, R::kSurfacePo2), kNoPlan, R::kFlow},
    {K::kCornerOutsideLimits, "corner_outside_limits", kW, kNone, kLoopChecks, kMarksDosing,
     Rows(R::kPlannedPo2, R::kDepthWindow), kNoPlan, R::kFlow},
    {K::kHypoxicAtSurface, "hypoxic_at_surface", kW, kStands, kLoopChecks, kMarksDosing,
     Rows(R::kLoopO2, R::kSurfacePo2), kBreathing, R::kFlow},
    {K::kLoopPo2AboveCeiling, "loop_po2_above_ceiling", kW, kStands, kLoopChecks, kMarksDosing,
     Rows(R::kPlannedPo2, R::kDepthWindow), kBreathing, R::kGas},
    {K::kHypoxicWithinTolerance, "hypoxic_within_tolerance", kW, kStands, kLoopChecks, kMarksDosing,
     Rows(R::kToleranceWindow), kBreathing, R::kFlow},
    {K::kHyperoxicWithinTolerance, "hyperoxic_within_tolerance", kW, kStands, kLoopChecks,
     kMarksDosing, Rows(R::kToleranceWindow), kBreathing, R::kGas},
    {K::kDosingGasAboveMod, "dosing_gas_above_mod", kW, kStands, kLoopChecks, kMarksDeepestAndGas,
     Rows(R::kDosingGasMod, R::kMaxDepth), kBreathing, R::kGas},
    {K::kNozzleNotChoked, "nozzle_not_choked", kW, kStands, kSetupCheck, kMarksNothing,
     Rows(R::kNozzleDepth, R::kMaxDepth), kBreathing, R::kIntermediatePressure},
    {K::kGasDensityAboveLimit, "gas_density_above_limit", kW, kStands, kLoopChecks, kMarksDeepest,
     Rows(R::kLoopDensity), kBreathing, R::kTMax},
    {K::kEadMinUndefined, "ead_min_undefined", kW, kStands, kPlanCheck, kMarksEadMin, Rows(),
     kExposure, kNoField},
    {K::kEadMaxUndefined, "ead_max_undefined", kW, kStands, kPlanCheck, kMarksEadMax, Rows(),
     kExposure, kNoField},
    {K::kEnduranceBelowBottomTime, "endurance_below_bottom_time", kW, kStands, kSetupCheck,
     kMarksNothing, Rows(R::kEndurance), kSupply, R::kCylinder},
    {K::kCnsAboveLimit, "cns_above_limit", kW, kStands, kSetupCheck, kMarksNothing,
     Rows(R::kExposure), kExposure, R::kBottomTime},
    {K::kDecompressionRequired, "decompression_required", kW, kStands, kDiveCheck, kMarksNothing,
     Rows(R::kNoStopLimit), kExposure, R::kBottomTime},
    {K::kGasInsufficient, "gas_insufficient", kW, kStands, kDiveCheck, kMarksNothing,
     Rows(R::kGasNeeded), kSupply, R::kCylinder},
    {K::kReserveBelowBailout, "reserve_below_bailout", kW, kStands, kDiveCheck, kMarksNothing,
     Rows(R::kGasReserve, R::kGasBailout), kSupply, R::kReserve},
    {K::kLevelBelowMaxDepth, "level_below_max_depth", kW, kStands, kDiveCheck, kMarksNothing,
     Rows(R::kMaxDepth), kBreathing, R::kTMax},
    {K::kNoPracticalPlan, "no_practical_plan", kW, kStands, kPlanCheck, kMarksDosing, Rows(),
     kExposure, kNoField},
    {K::kDosingGasAboveLimit, "dosing_gas_above_limit", kN, kStands, kLoopChecks, kMarksGas,
     Rows(R::kDosingGasMod, R::kMaxDepth), kBreathing, R::kGas},
    {K::kLoopLeanerThanAir, "loop_leaner_than_air", kN, kStands, kLoopChecks, kMarksEadMax,
     Rows(R::kLoopO2), kBreathing, R::kFlow},
    {K::kToleranceNarrowsWindow, "tolerance_narrows_window", kN, kStands, kLoopChecks, kMarksDosing,
     Rows(R::kToleranceWindow), kBreathing, R::kGasTolerance},
    {K::kSmallWorkloadMargin, "small_workload_margin", kN, kStands, kLoopChecks, kMarksDosing,
     Rows(R::kHypoxicFrom), kBreathing, R::kVo2Max},
    {K::kGasDensityHigh, "gas_density_above_recommended", kN, kStands, kLoopChecks, kMarksDeepest,
     Rows(R::kLoopDensity), kBreathing, R::kTMax},
    {K::kDecompressionPlanned, "decompression_planned", kN, kStands, kDiveCheck, kMarksNothing,
     Rows(R::kNoStopLimit), kExposure, R::kBottomTime},
    {K::kBailoutGasInsufficient, "bailout_gas_insufficient", kW, kStands, kDiveCheck, kMarksNothing,
     Rows(R::kBailoutAscent), kSupply, R::kBailoutCylinder},
    {K::kDecoGasAboveMod, "deco_gas_above_mod", kW, kStands, kDiveCheck, kMarksNothing,
     Rows(R::kBailoutAscent), kBreathing, R::kDecoSwitch},
    {K::kBailoutGasAboveMod, "bailout_gas_above_mod", kW, kStands, kDiveCheck, kMarksNothing,
     Rows(R::kBailoutAscent), kBreathing, R::kBailoutGas},
    {K::kOtuAboveDailyLimit, "otu_above_daily_limit", kW, kStands, kSetupCheck, kMarksNothing,
     Rows(R::kExposure), kExposure, R::kBottomTime},
    {K::kConditionsDiffer, "conditions_differ", kN, kStands, kSetupCheck, kMarksNothing, Rows(),
     kExposure, kNoField},
}};

constexpr bool Consistent() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const ProblemKindDescription& row = kRows[i];
    // Only a plan is shown on the main window; a setup's and a dive's rows only in the setup's.
    const WindowMarks& m = row.marks;
    const bool marks_window =
        m.dosing || m.gas || m.deepest || m.named_inputs || m.ead_min || m.ead_max;
    if (marks_window && !row.found_by.plan) return false;
    if (row.rows.count > 0 && !(row.found_by.setup || row.found_by.dive)) return false;
    if (!row.found_by.plan && !row.found_by.setup && !row.found_by.dive) return false;
    // A plan without an answer is a warning, and only a calculated plan or a loop can lack one.
    if (row.answer == Answer::kNone && (row.level != Level::kWarning || row.found_by.dive)) {
      return false;
    }
    // Only a problem without an answer leaves no plan; the field it concerns is an input.
    if ((row.answer == Answer::kNone) != (row.severity == Severity::kNoPlan)) return false;
    if (row.concerns && *row.concerns >= SetupRow::kLoopO2) return false;
    // What the setup window shows, it can point at.
    if (!row.concerns && (row.found_by.setup || row.found_by.dive) &&
        row.id != PlanProblemKind::kConditionsDiffer) {
      return false;
    }
  }
  return true;
}
static_assert(KeyedInIdOrder(kRows, kProblemKindCount), "a row for each kind, in the kinds' order");
static_assert(Consistent(), "each kind's marks fit the checks that find it");
}  // namespace problem_kind_table

inline constexpr const std::array<ProblemKindDescription, kProblemKindCount>& kProblemKinds =
    problem_kind_table::kRows;

constexpr const ProblemKindDescription& Describe(PlanProblemKind kind) {
  return kProblemKinds[static_cast<std::size_t>(kind)];
}
constexpr Level LevelOf(PlanProblemKind kind) { return Describe(kind).level; }
// The order a verdict names problems in: warnings first, the weightiest first.
constexpr auto SeverityRank(PlanProblemKind kind) {
  return std::pair{Describe(kind).level, Describe(kind).severity};
}
// Whether a problem of `kind` leaves the plan without an answer.
constexpr bool LeavesNoPlan(PlanProblemKind kind) { return Describe(kind).answer == Answer::kNone; }
// A short name of the kind for scripts ("no_dosing_flow", ...).
constexpr const char* KindName(PlanProblemKind kind) { return Describe(kind).name; }
// Whether both the check of a plan and the check of a setup's loop can find the kind.
constexpr bool FoundByBothLoopChecks(PlanProblemKind kind) {
  return Describe(kind).found_by.plan && Describe(kind).found_by.setup;
}

}  // namespace nivalor::mix
