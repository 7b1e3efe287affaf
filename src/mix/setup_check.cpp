// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/setup_check.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "mix/keyed_table.h"
#include "mix/math_error.h"
#include "mix/physiology.h"
#include "mix/practical_plan.h"
#include "mix/units.h"

namespace nivalor::mix {

namespace {

void CheckSupply(const SetupInputs& setup, const SetupResult& result,
                 std::vector<PlanProblem>& problems) {
  const DiveResult& dive = result.dive;
  if (result.nozzle_depth && setup.plan.t_max > *result.nozzle_depth) {
    problems.push_back(MakeProblem<PlanProblemKind::kNozzleNotChoked>(
        {*result.nozzle_depth, setup.intermediate_pressure, setup.plan.t_max}));
  }
  const DayResult& day = result.day;
  if (day.highest_cns_percent && *day.highest_cns_percent > 100) {
    problems.push_back(MakeProblem<PlanProblemKind::kCnsAboveLimit>(
        {PlanCorner{setup.plan.t_max, setup.plan.vo2_min, dive.highest_po2},
         *day.highest_cns_percent, dive.dive_minutes, day.carried_cns_percent}));
  }
  if (day.otu > day.otu_limit) {
    problems.push_back(MakeProblem<PlanProblemKind::kOtuAboveDailyLimit>(
        {day.otu, day.otu_limit, day.days, DivesOfDay(result)}));
  }
  if (!setup.where.Nominal()) {
    problems.push_back(MakeProblem<PlanProblemKind::kConditionsDiffer>({setup.where}));
  }
}

// What one dive of the day can break on its own: its no-stop limit, its gas, its
// bailout, its levels against the usable maximum depth.
void CheckOneDive(const SetupInputs& setup, const SetupResult& result, const DiveResult& dive,
                  const std::vector<DiveLevel>& levels, std::vector<PlanProblem>& problems) {
  if (dive.endurance < dive.dive_minutes) {
    problems.push_back(MakeProblem<PlanProblemKind::kEnduranceBelowBottomTime>(
        {dive.endurance, dive.dive_minutes}));
  }
  if (dive.decompression_required) {
    const LevelResult& worst = dive.levels[dive.worst_level];
    const DecompressionDetails details{
        dive.worst_level,
        worst.level.depth,
        worst.minutes_past,
        setup.gf_high / 100,
        dive.deco.deco_minutes,
        dive.deco.stops.empty() ? 0.0 : dive.deco.stops.front().stop.depth,
        dive.deco.reaches_surface};
    if (setup.deco_planned && dive.deco.reaches_surface) {
      problems.push_back(MakeProblem<PlanProblemKind::kDecompressionPlanned>(details));
    } else {
      problems.push_back(MakeProblem<PlanProblemKind::kDecompressionRequired>(details));
    }
  }
  if (dive.gas.needed_l > dive.gas.available_l) {
    problems.push_back(
        MakeProblem<PlanProblemKind::kGasInsufficient>({dive.gas.needed_l, dive.gas.available_l}));
  }
  if (dive.gas.reserve_l < dive.gas.bailout_l) {
    problems.push_back(MakeProblem<PlanProblemKind::kReserveBelowBailout>(
        {dive.gas.bailout_l, dive.gas.reserve_l}));
  }
  for (const BailoutGas& gas : dive.bailout.gases) {
    if (gas.available_l && gas.needed_l > *gas.available_l) {
      problems.push_back(MakeProblem<PlanProblemKind::kBailoutGasInsufficient>(
          {gas.fo2, gas.needed_l, *gas.available_l}));
    }
  }
  // The bailout gas at the rich end of its analysis where the diver bails out.
  if (setup.bailout_fo2 > 0) {
    const double mod = RichGasMod(setup.bailout_fo2, setup);
    if (dive.bailout.from_depth > mod + kRoundingMetres) {
      problems.push_back(MakeProblem<PlanProblemKind::kBailoutGasAboveMod>(
          {setup.bailout_fo2, dive.bailout.from_depth, mod}));
    }
  }
  // Every level against the usable maximum depth, the one level of a dive
  // given by its bottom time as well as given levels: one dive, one verdict.
  if (result.max_depth) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
      if (levels[i].depth > *result.max_depth + kRoundingMetres) {
        problems.push_back(MakeProblem<PlanProblemKind::kLevelBelowMaxDepth>(
            {i, levels[i].depth, *result.max_depth}));
      }
    }
  }
}

void CheckDive(const SetupInputs& setup, const SetupResult& result,
               std::vector<PlanProblem>& problems) {
  // Each dive of the day in its turn, the checked one last; in a day of several
  // dives each problem names its dive.
  const std::size_t dives = DivesOfDay(result);
  for (std::size_t i = 0; i < dives; ++i) {
    const DayDive dive = DiveOfDayAt(setup, result, i);
    std::vector<PlanProblem> found;
    CheckOneDive(setup, result, dive.result, dive.levels, found);
    for (PlanProblem& problem : found) {
      if (dives > 1) problem.day_dive = i;
      problems.push_back(std::move(problem));
    }
  }
  // The deco gas at the rich end of its analysis where the bailout switches to it.
  if (const double mod = RichGasMod(setup.deco_fo2, setup);
      setup.deco_fo2 > 0 && DecoSwitchDepth(setup) > mod + kRoundingMetres) {
    problems.push_back(MakeProblem<PlanProblemKind::kDecoGasAboveMod>(
        {setup.deco_fo2, DecoSwitchDepth(setup), mod}));
  }
}

static_assert(KeyedInIdOrder(kSetupFields, kSetupFields.size()),
              "Describe() finds a field at the place of its id");

}  // namespace

const SetupFieldDescription& Describe(SetupField field) {
  return kSetupFields[static_cast<std::size_t>(field)];
}

double HeldFrom(const SetupFieldDescription& field, Ext given) {
  return static_cast<double>(given / field.given_per_held);
}

double GivenOf(const SetupFieldDescription& field, double held) {
  return static_cast<double>(held * Ext{field.given_per_held});
}

Tolerances TolerancesOf(const SetupInputs& setup) {
  return {setup.gas_tolerance, setup.flow_tolerance};
}

std::vector<DiveLevel> LevelsOf(const SetupInputs& setup) {
  if (!setup.levels.empty()) return setup.levels;
  return {{std::max(setup.plan.t_max, 0.0), setup.bottom_time}};
}

SetupInputs Profiled(SetupInputs setup) {
  if (setup.levels.empty()) return setup;
  const auto [shallowest, deepest] =
      std::minmax_element(setup.levels.begin(), setup.levels.end(),
                          [](const DiveLevel& a, const DiveLevel& b) { return a.depth < b.depth; });
  setup.plan.t_min = shallowest->depth;
  setup.plan.t_max = deepest->depth;
  setup.bottom_time = 0;
  for (const DiveLevel& level : setup.levels) setup.bottom_time += level.minutes;
  return setup;
}

std::size_t DivesOfDay(const SetupResult& result) { return result.day.earlier.size() + 1; }

DayDive DiveOfDayAt(const SetupInputs& setup, const SetupResult& result, std::size_t index) {
  const bool checked = index + 1 == DivesOfDay(result);
  return {
      checked ? result.dive : result.day.earlier[index],
      checked ? LevelsOf(setup) : setup.earlier_dives[index].levels,
      index == 0 ? std::nullopt : std::optional(setup.earlier_dives[index - 1].surface_interval)};
}

double ChokedToDepth(double intermediate_pressure, const Surroundings& where) {
  const Ext absolute = Ext{intermediate_pressure} + where.surface_bar;
  return static_cast<double>((kChokedPressureRatio * absolute - where.surface_bar) *
                             where.MetresPerBar());
}

std::optional<SetupField> FirstImpossibleField(const SetupInputs& s) {
  const auto percentage_point_range = [](double v) { return v >= 0 && v < 100; };
  if (!(s.fo2 > 0 && s.fo2 <= 1)) return SetupField::kGas;
  if (!(s.flow > 0) || !std::isfinite(s.flow)) return SetupField::kFlow;
  if (!(s.cylinder > 0) || !std::isfinite(s.cylinder)) return SetupField::kCylinder;
  if (!(s.fill > 0) || !std::isfinite(s.fill)) return SetupField::kFill;
  if (!(s.reserve >= 0 && s.reserve <= s.fill)) return SetupField::kReserve;
  if (!(s.bottom_time >= 0) || !std::isfinite(s.bottom_time)) return SetupField::kBottomTime;
  if (!percentage_point_range(s.gas_tolerance)) return SetupField::kGasTolerance;
  if (!percentage_point_range(s.flow_tolerance)) return SetupField::kFlowTolerance;
  if (!(s.intermediate_pressure >= 0) || !std::isfinite(s.intermediate_pressure)) {
    return SetupField::kIntermediatePressure;
  }
  const auto positive = [](double v) { return v > 0 && std::isfinite(v); };
  if (!(s.gf_low > 0 && s.gf_low <= s.gf_high && s.gf_low <= 100)) return SetupField::kGfLow;
  if (!(s.gf_high > 0 && s.gf_high <= 100)) return SetupField::kGfHigh;
  if (!positive(s.loop_volume)) return SetupField::kLoopVolume;
  if (!(s.flushes >= 0 && s.flushes <= kMostFlushes && std::floor(s.flushes) == s.flushes)) {
    return SetupField::kFlushes;
  }
  if (!positive(s.bailout_rmv)) return SetupField::kBailoutRmv;
  if (s.last_stop != kLastStopMetres && s.last_stop != kDeepLastStopMetres) {
    return SetupField::kLastStop;
  }
  // A gas of its own needs its cylinder and its fill.
  const auto none_or_positive = [](double v) { return v == 0 || (v > 0 && std::isfinite(v)); };
  for (const auto& [gas, cylinder, fill] :
       {std::tuple{SetupField::kBailoutGas, SetupField::kBailoutCylinder, SetupField::kBailoutFill},
        std::tuple{SetupField::kDecoGas, SetupField::kDecoCylinder, SetupField::kDecoFill}}) {
    // The bailout breathes its gases up to the surface: none may be hypoxic there.
    const double fo2 = s.*Describe(gas).member;
    if (!(fo2 == 0 || (fo2 >= HypoxiaFloorFraction(s.where) && fo2 <= 1))) return gas;
    for (const SetupField field : {cylinder, fill}) {
      const double value = s.*Describe(field).member;
      if (!none_or_positive(value) || (fo2 > 0 && value == 0)) return field;
    }
  }
  if (!(s.deco_switch >= 0) || !std::isfinite(s.deco_switch)) return SetupField::kDecoSwitch;
  return std::nullopt;
}

double RichGasMod(double fo2, const SetupInputs& setup) {
  const double rich = std::min(1.0, fo2 + setup.gas_tolerance / 100);
  return MaximumOperatingDepth(rich, kHyperoxiaCeilingBar, setup.where).value_or(0.0);
}

double DecoSwitchDepth(const SetupInputs& setup) {
  if (setup.deco_switch > 0) return setup.deco_switch;
  return std::floor(RichGasMod(setup.deco_fo2, setup) / kStopGridMetres) * kStopGridMetres;
}

PlausibleRange RangeOf(const SetupFieldDescription& field, const SetupInputs& setup) {
  PlausibleRange range = field.range.value_or(PlausibleRange{0, 0, true, MixUp::kNone});
  if (field.id == SetupField::kReserve) range.high = std::min(range.high, setup.fill);
  return range;
}

namespace {

bool Within(const PlausibleRange& range, double given) {
  return given >= range.low && given <= range.high;
}

bool Takes(const PlausibleRange& range, double given) {
  return (range.zero_allowed && given == 0) || Within(range, given);
}

double GivenIn(const SetupInputs& setup, SetupField id) {
  const SetupFieldDescription& field = Describe(id);
  return GivenOf(field, setup.*field.member);
}

}  // namespace

std::optional<SetupField> FirstFieldOutOfRange(const SetupInputs& setup) {
  for (const SetupFieldDescription& field : kSetupFields) {
    if (field.range && !Takes(RangeOf(field, setup), GivenIn(setup, field.id))) return field.id;
  }
  return std::nullopt;
}

std::optional<SetupField> FirstRefusedField(const SetupInputs& setup) {
  if (const std::optional<SetupField> field = FirstImpossibleField(setup)) return field;
  return FirstFieldOutOfRange(setup);
}

std::optional<double> MixedUp(const SetupFieldDescription& field, const SetupInputs& setup) {
  const PlausibleRange range = RangeOf(field, setup);
  const double given = GivenIn(setup, field.id);
  if (!field.range || Takes(range, given)) return std::nullopt;
  // Psi and cubic feet give larger numbers than any of the field's own, a
  // fraction and l/s smaller ones.
  const bool above = given > field.range->high;
  double meant = 0;
  switch (range.mix_up) {
    case MixUp::kNone:
      return std::nullopt;
    case MixUp::kPsi:
      if (!above) return std::nullopt;
      meant = given * kBarPerPsi;
      break;
    case MixUp::kCubicFeet: {
      // Read at the fill of the cylinder's own gas.
      const SetupField fill_field = field.id == SetupField::kBailoutCylinder
                                        ? SetupField::kBailoutFill
                                    : field.id == SetupField::kDecoCylinder ? SetupField::kDecoFill
                                                                            : SetupField::kFill;
      const double fill = GivenIn(setup, fill_field);
      if (!above || !Within(kFillRange, fill)) return std::nullopt;
      meant = given * kLitresPerCubicFoot / fill;
      break;
    }
    case MixUp::kFraction:
      if (given > field.range->low) return std::nullopt;
      meant = given * 100;
      break;
    case MixUp::kLitresPerSecond:
      if (given > field.range->low) return std::nullopt;
      meant = given * kSecondsPerMinute;
      break;
  }
  if (!Within(range, meant)) return std::nullopt;
  return meant;
}

SetupResult CheckSetup(const SetupInputs& given) {
  const SetupInputs s = Profiled(given);
  SetupResult r;
  r.model = GivenDosingModel(s.plan, {s.flow, s.fo2}, s.where);
  const TMixModel& m = r.model;

  r.facts = FactsOf(m, TolerancesOf(s), s.where);
  AddSuggestions(s.plan, r.facts);
  r.corners = PlanCorners(m);
  r.dosing_gas_mod =
      MaximumOperatingDepth(s.fo2, std::min(m.po2_max, kHyperoxiaCeilingBar), s.where);
  if (s.intermediate_pressure > 0) {
    r.nozzle_depth = ChokedToDepth(s.intermediate_pressure, s.where);
  }
  if (r.facts.depth_window) {
    r.max_depth = r.facts.depth_window->max;
    const auto bind = [&r](const std::optional<double>& depth, DepthLimit limit) {
      if (depth && *depth < *r.max_depth) {
        r.max_depth = *depth;
        r.max_depth_limited_by = limit;
      }
    };
    // The dosing gas limits the depth where breathing it straight is a warning:
    // at the ceiling, as it may be within its analysis tolerance. Between the
    // tolerated maximum and the ceiling it is a notice, and no limit.
    bind(r.facts.rich_dosing_gas_mod_ceiling, DepthLimit::kDosingGas);
    bind(r.nozzle_depth, DepthLimit::kNozzle);
  }
  r.dive = DiveOfDay(
      {LevelsOf(s),
       {s.flow, s.fo2},
       TolerancesOf(s),
       m.vo2_min,
       m.vo2_max,
       s.gf_low / 100,
       s.gf_high / 100,
       s.loop_volume,
       s.flushes,
       s.bailout_rmv,
       s.cylinder,
       s.fill,
       s.reserve,
       s.last_stop,
       s.bailout_fo2 > 0
           ? std::optional(BailoutCylinder{s.bailout_fo2, s.bailout_cylinder, s.bailout_fill})
           : std::nullopt,
       s.deco_fo2 > 0 ? std::optional(BailoutCylinder{s.deco_fo2, s.deco_cylinder, s.deco_fill})
                      : std::nullopt,
       s.deco_fo2 > 0 ? DecoSwitchDepth(s) : 0.0,
       s.where},
      s.earlier_dives, s.days, r.day);

  r.problems = CheckGivenDosing(m, r.corners, r.facts);
  CheckSupply(s, r, r.problems);
  CheckDive(s, r, r.problems);
  SortByKind(r.problems);
  return r;
}

namespace {

// Whether the check of a setup finds what the check of a plan found, among the
// kinds that both can find.
bool SameVerdicts(const std::vector<PlanProblem>& plan, const std::vector<PlanProblem>& setup) {
  const auto shared = [](const std::vector<PlanProblem>& problems) {
    std::vector<PlanProblemKind> kinds;
    for (const PlanProblem& problem : problems) {
      if (FoundByBothLoopChecks(problem.kind)) kinds.push_back(problem.kind);
    }
    return kinds;
  };
  return shared(plan) == shared(setup);
}

Ext Rounded(Ext value, int decimals) {
  const NumberStyle point{'.'};
  return ParseNumber(FormatFixed(value, decimals, point), point);
}

}  // namespace

SetupInputs SetupOfPlan(const PlanResult& plan, SetupInputs setup) {
  const TMixModel& m = plan.model;
  setup.plan = m;
  setup.gas_tolerance = plan.facts.tolerances.gas_points;
  setup.flow_tolerance = plan.facts.tolerances.flow_percent;
  if (!(m.dosierung > 0 && m.fo2_dosiergas > 0 && m.fo2_dosiergas <= 1)) return setup;
  const SetupFieldDescription& gas = Describe(SetupField::kGas);
  for (int decimals = 1; decimals <= kMostPlanDecimals; ++decimals) {
    setup.fo2 = HeldFrom(gas, Rounded(Ext{m.fo2_dosiergas} * 100, decimals));
    setup.flow = static_cast<double>(Rounded(m.dosierung, decimals));
    if (FirstImpossibleField(setup)) continue;
    if (SameVerdicts(plan.problems, CheckSetup(setup).problems)) break;
  }
  return setup;
}

}  // namespace nivalor::mix
