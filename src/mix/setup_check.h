// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "mix/dive.h"
#include "mix/dive_day.h"
#include "mix/extended.h"
#include "mix/loop_po2.h"
#include "mix/mix_model.h"
#include "mix/plan.h"
#include "mix/plan_check.h"

namespace nivalor::mix {

// A given dosing setup, checked against a dive: the reverse of the planner's question.
struct SetupInputs {
  double fo2 = 0.32;          // O2 fraction of the dosing gas
  double flow = 12.0;         // nozzle flow [l/min at the surface]
  TMixModel plan;             // depth, consumption and tolerated pO2 ranges (its six inputs)
  double cylinder = 5.0;      // cylinder volume [l]
  double fill = 200.0;        // fill pressure [bar]
  double reserve = 50.0;      // reserve pressure [bar]
  double bottom_time = 60.0;  // [min]
  double gas_tolerance = Tolerances{}.gas_points;     // the gas analysis, ± percentage points
  double flow_tolerance = Tolerances{}.flow_percent;  // the nozzle flow, ± percent
  // The nozzle's intermediate pressure [bar over ambient at the surface]; 0 where
  // it is not known, and the nozzle is not checked.
  double intermediate_pressure = 0.0;
  double gf_low = 30.0;  // gradient factors [%]
  double gf_high = 75.0;
  double loop_volume = 6.0;            // [l]
  double flushes = 1.0;                // loop flushes at the deepest level
  double bailout_rmv = 20.0;           // open-circuit breathing rate [l/min at the surface]
  double last_stop = kLastStopMetres;  // [m]: 3, or 6
  // The bailout's own bottom gas and cylinder; a gas of 0: the dosing gas from
  // the unit's cylinder.
  double bailout_fo2 = 0.0;
  double bailout_cylinder = 0.0;  // [l]
  double bailout_fill = 0.0;      // [bar]
  // A decompression gas for the bailout and its cylinder; a gas of 0: none. It is
  // switched to at `deco_switch` [m]; 0: at its MOD at 1.6 bar at the rich end of
  // its analysis, on the stop grid.
  double deco_fo2 = 0.0;
  double deco_cylinder = 0.0;  // [l]
  double deco_fill = 0.0;      // [bar]
  double deco_switch = 0.0;
  // The dive's levels; none for one level at the maximum depth for the bottom time.
  std::vector<DiveLevel> levels;
  // Whether the diver plans the dive's stops: a dive past its no-stop limit is
  // then dived with them (a notice), not a dive to shorten (a warning).
  bool deco_planned = false;
  // The day's dives before this one, in their order, each with its surface
  // interval; none for the day's first dive.
  std::vector<EarlierDive> earlier_dives;
  // The days of diving in a row that this day is one of, for its OTU limit.
  int days = 1;
  // Where the day is dived: its surface pressure and water.
  Surroundings where = {};
};

// The most loop flushes a dive can be planned with.
inline constexpr double kMostFlushes = 100;

// The fields of a setup that must hold a possible value on their own.
enum class SetupField {
  kGas,                   // 0 < gas ≤ 100 %
  kFlow,                  // flow > 0
  kCylinder,              // volume > 0
  kFill,                  // fill > 0
  kReserve,               // 0 ≤ reserve ≤ fill
  kBottomTime,            // time ≥ 0
  kGasTolerance,          // 0 ≤ tolerance < 100 percentage points
  kFlowTolerance,         // 0 ≤ tolerance < 100 %
  kIntermediatePressure,  // ≥ 0 (0: not checked)
  kGfLow,                 // 0 < GF low ≤ GF high
  kGfHigh,                // 0 < GF high ≤ 100 %
  kLoopVolume,            // > 0
  kFlushes,               // a whole number ≥ 0
  kBailoutRmv,            // > 0
  kLastStop,              // 3 or 6 m
  kBailoutGas,            // 0 (the dosing gas), or 16 % ≤ gas ≤ 100 %
  kBailoutCylinder,       // ≥ 0; > 0 with a bailout gas
  kBailoutFill,           // ≥ 0; > 0 with a bailout gas
  kDecoGas,               // 0 (none), or 16 % ≤ gas ≤ 100 %
  kDecoCylinder,          // ≥ 0; > 0 with a deco gas
  kDecoFill,              // ≥ 0; > 0 with a deco gas
  kDecoSwitch,            // ≥ 0 (0: at the gas's MOD)
};

// A unit a field's value is likely given in by mistake, instead of its own.
enum class MixUp {
  kNone,
  kPsi,              // a pressure in psi instead of bar
  kCubicFeet,        // a cylinder by its gas in cubic feet (an "AL80") instead of its litres
  kFraction,         // a tolerance as a fraction (0.05 for 5 %)
  kLitresPerSecond,  // a breathing rate in l/s instead of l/min
};

// The values a diver's equipment can have [the units a user gives], from the
// equipment itself (see docs/safety.md); outside it a value is refused as a slip.
// Where 0 is allowed on its own it means "not known" or "none".
struct PlausibleRange {
  double low, high;
  bool zero_allowed;
  MixUp mix_up;
};

inline constexpr PlausibleRange kIntermediatePressureRange{7, 20, true, MixUp::kPsi};
inline constexpr PlausibleRange kFillRange{50, 320, false, MixUp::kPsi};
// A reserve's top is the fill's, and at most the fill given.
inline constexpr PlausibleRange kReserveRange{0, kFillRange.high, true, MixUp::kPsi};
inline constexpr PlausibleRange kCylinderRange{0.2, 30, false, MixUp::kCubicFeet};
// A cylinder of the bailout's own, and its fill: none where 0.
inline constexpr PlausibleRange kSpareCylinderRange{0.2, 30, true, MixUp::kCubicFeet};
inline constexpr PlausibleRange kSpareFillRange{50, 320, true, MixUp::kPsi};
inline constexpr PlausibleRange kLoopVolumeRange{1, 20, false, MixUp::kNone};
inline constexpr PlausibleRange kBailoutRmvRange{6, 100, false, MixUp::kLitresPerSecond};
inline constexpr PlausibleRange kGasToleranceRange{0.1, 10, true, MixUp::kFraction};
inline constexpr PlausibleRange kFlowToleranceRange{0.5, 50, true, MixUp::kFraction};

// How each field is given: its member, how many of the units a user gives make
// one unit held (the gas is given in percent and held as a fraction: 100), and
// nivalor-calc's option (without the dashes); the values it can have, where a
// setup's own equipment bounds them.
struct SetupFieldDescription {
  SetupField id;
  double SetupInputs::*member;
  double given_per_held;
  const char* option;
  bool whole = false;  // a count, given and shown without decimals
  std::optional<PlausibleRange> range = std::nullopt;
};

inline constexpr std::array<SetupFieldDescription, 22> kSetupFields = {{
    {SetupField::kGas, &SetupInputs::fo2, 100, "gas"},
    {SetupField::kFlow, &SetupInputs::flow, 1, "flow"},
    {SetupField::kCylinder, &SetupInputs::cylinder, 1, "cylinder", false, kCylinderRange},
    {SetupField::kFill, &SetupInputs::fill, 1, "fill", false, kFillRange},
    {SetupField::kReserve, &SetupInputs::reserve, 1, "reserve", false, kReserveRange},
    {SetupField::kBottomTime, &SetupInputs::bottom_time, 1, "time"},
    {SetupField::kGasTolerance, &SetupInputs::gas_tolerance, 1, "gas-tolerance", false,
     kGasToleranceRange},
    {SetupField::kFlowTolerance, &SetupInputs::flow_tolerance, 1, "flow-tolerance", false,
     kFlowToleranceRange},
    {SetupField::kIntermediatePressure, &SetupInputs::intermediate_pressure, 1, "ip", false,
     kIntermediatePressureRange},
    {SetupField::kGfLow, &SetupInputs::gf_low, 1, "gf-low"},
    {SetupField::kGfHigh, &SetupInputs::gf_high, 1, "gf-high"},
    {SetupField::kLoopVolume, &SetupInputs::loop_volume, 1, "loop-volume", false, kLoopVolumeRange},
    {SetupField::kFlushes, &SetupInputs::flushes, 1, "flushes", true},
    {SetupField::kBailoutRmv, &SetupInputs::bailout_rmv, 1, "bailout-rmv", false, kBailoutRmvRange},
    {SetupField::kLastStop, &SetupInputs::last_stop, 1, "last-stop", true},
    {SetupField::kBailoutGas, &SetupInputs::bailout_fo2, 100, "bailout-gas"},
    {SetupField::kBailoutCylinder, &SetupInputs::bailout_cylinder, 1, "bailout-cylinder", false,
     kSpareCylinderRange},
    {SetupField::kBailoutFill, &SetupInputs::bailout_fill, 1, "bailout-fill", false,
     kSpareFillRange},
    {SetupField::kDecoGas, &SetupInputs::deco_fo2, 100, "deco-gas"},
    {SetupField::kDecoCylinder, &SetupInputs::deco_cylinder, 1, "deco-cylinder", false,
     kSpareCylinderRange},
    {SetupField::kDecoFill, &SetupInputs::deco_fill, 1, "deco-fill", false, kSpareFillRange},
    {SetupField::kDecoSwitch, &SetupInputs::deco_switch, 1, "deco-switch"},
}};

const SetupFieldDescription& Describe(SetupField field);

// A field's value as held, from the value as a user gives it: divided at
// extended precision and rounded once, so that a gas of 33.8 % is held as the
// double nearest to 0.338. GivenOf is the way back, for showing.
double HeldFrom(const SetupFieldDescription& field, Ext given);
double GivenOf(const SetupFieldDescription& field, double held);

// The first field that holds an impossible value, if any (every number must be finite).
std::optional<SetupField> FirstImpossibleField(const SetupInputs& setup);

// A field's range in `setup` [the units given]: the reserve's top is the fill.
PlausibleRange RangeOf(const SetupFieldDescription& field, const SetupInputs& setup);

// The first field outside its range, if any.
std::optional<SetupField> FirstFieldOutOfRange(const SetupInputs& setup);

// The first field that no setup a diver has can hold: FirstImpossibleField,
// then FirstFieldOutOfRange.
std::optional<SetupField> FirstRefusedField(const SetupInputs& setup);

// What a value outside its field's range [as given] would be in the field's
// unit, had it been given in the unit of the field's likely mix-up: where it
// lies beyond the field's range on that unit's side (psi and cubic feet above
// it, fractions and l/s below) and means a value within it. A cylinder in
// cubic feet is read at the setup's fill, where that is in its range.
std::optional<double> MixedUp(const SetupFieldDescription& field, const SetupInputs& setup);

// The tolerances that a setup's fields give.
Tolerances TolerancesOf(const SetupInputs& setup);

// The MOD [m] at 1.6 bar of a gas of its own (bailout or deco) with `fo2`, at
// the rich end of its analysis: the gas as it may really be in its cylinder.
double RichGasMod(double fo2, const SetupInputs& setup);
// The depth [m] at which the bailout switches to the deco gas: the one given, or
// its `RichGasMod` on the stop grid.
double DecoSwitchDepth(const SetupInputs& setup);

// The levels of the setup's dive: its own, or one at the maximum depth for the
// bottom time.
std::vector<DiveLevel> LevelsOf(const SetupInputs& setup);

// A setup whose depth range and bottom time are its levels': the shallowest
// and the deepest level, and their minutes. Without levels, `setup` as it is.
SetupInputs Profiled(SetupInputs setup);

// The depth [m] down to which a nozzle at `intermediate_pressure` [bar over
// ambient at the surface] stays choked and keeps its flow:
// (0.528 × (IP + 1 bar) − 1 bar) × 10 m per bar, or in `where`'s surface
// pressure and water.
double ChokedToDepth(double intermediate_pressure, const Surroundings& where = {});

enum class DepthLimit { kLoop, kDosingGas, kNozzle };

struct SetupResult {
  // The dosing the setup gives, for the loop formulas and the plan check.
  TMixModel model;
  // The loop's facts: its fractions (its pO2 at the surface), depth windows as
  // set and at the worst tolerances, workload, density.
  PlanFacts facts;
  std::array<PlanCorner, 4> corners;
  // The dosing gas's MOD at the tolerated maximum (capped at the ceiling).
  std::optional<double> dosing_gas_mod;
  // The depth to which the nozzle stays choked, where its intermediate pressure is known.
  std::optional<double> nozzle_depth;
  // The shallowest of the window's deepest point, the dosing gas's MOD at the
  // ceiling at the rich end of its analysis tolerance and the nozzle's depth,
  // and which of them it is.
  std::optional<double> max_depth;
  DepthLimit max_depth_limited_by = DepthLimit::kLoop;
  // The dive: its levels, no-stop limit, oxygen exposure and gas.
  DiveResult dive;
  // The day up to the end of the dive: its earlier dives, CNS and OTU.
  DayResult day;
  // Warnings and notices, of the same kinds as the plan check's.
  std::vector<PlanProblem> problems;
};

// One dive of a checked setup's day, the checked dive last: its result, its
// levels, and the surface interval before it (none for the day's first).
struct DayDive {
  const DiveResult& result;
  std::vector<DiveLevel> levels;
  std::optional<double> interval_before;
};
// The dives of `result`'s day (1 for a single dive), and the `index`th of them
// (from 0); `setup` and `result` must outlive it.
std::size_t DivesOfDay(const SetupResult& result);
DayDive DiveOfDayAt(const SetupInputs& setup, const SetupResult& result, std::size_t index);

// A plan's setup: `setup` with the plan's inputs and tolerances, and its flow
// and gas rounded to the fewest decimals (up to kMostPlanDecimals) with which
// the check of the setup finds what the plan's own check found (the plan pins
// its loop to the limits, so a rounder gas or flow crosses one of them by a
// hair). Where the plan has no flow and gas, `setup`'s own.
inline constexpr int kMostPlanDecimals = 12;
SetupInputs SetupOfPlan(const PlanResult& plan, SetupInputs setup);

// Checks a setup whose fields are all possible (FirstImpossibleField is empty),
// whose levels are good (FirstBadLevel is empty) and whose inputs are finite;
// the setup as Profiled. Throws EMathError where a number leaves the
// double range (inputs far beyond any dive).
SetupResult CheckSetup(const SetupInputs& setup);

}  // namespace nivalor::mix
