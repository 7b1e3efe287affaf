// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculation and the number texts on their own.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>

#include "mix/inputs.h"
#include "mix/mix_model.h"
#include "mix/number_text.h"
#include "mix/physiology.h"
#include "mix/plan.h"
#include "mix/setup_check.h"

namespace {

using nivalor::mix::TMixModel;

void BM_RecalculateStartValues(benchmark::State& state) {
  TMixModel model;
  nivalor::mix::SetStartValues(model);
  for (auto _ : state) {
    benchmark::DoNotOptimize(model);
    nivalor::mix::Recalculate(model);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RecalculateStartValues);

// Random positions within the start ranges, prepared before timing.
void BM_RecalculateRandomPositions(benchmark::State& state) {
  std::mt19937 random(2026);
  std::array<TMixModel, 1024> models{};
  for (TMixModel& m : models) {
    for (const nivalor::mix::InputDescription& input : nivalor::mix::kInputs) {
      const int position = std::uniform_int_distribution(input.start_min, input.start_max)(random);
      m.*input.field = nivalor::mix::ValueAt(input.scale, position);
    }
  }
  std::size_t i = 0;
  for (auto _ : state) {
    TMixModel& m = models[i++ % models.size()];
    nivalor::mix::Recalculate(m);
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_RecalculateRandomPositions);

// Everything a slider step computes after Recalculate: the corners, the facts
// (tolerant and flush-safe plans, worst-case corners, density) and the checks.
void BM_PlanStartValues(benchmark::State& state) {
  TMixModel model;
  nivalor::mix::SetStartValues(model);
  nivalor::mix::Recalculate(model);
  for (auto _ : state) {
    benchmark::DoNotOptimize(model);
    nivalor::mix::PlanResult plan = nivalor::mix::Plan(model);
    benchmark::DoNotOptimize(plan);
  }
}
BENCHMARK(BM_PlanStartValues);

// The setup check of a ten-level dive, as the setup window runs it on every key:
// the loop, the tissues over every level and its travel, the exposure, the gas.
void BM_CheckSetupTenLevels(benchmark::State& state) {
  nivalor::mix::SetupInputs setup;
  setup.fo2 = 0.32;
  setup.flow = 12;
  setup.cylinder = 12;
  setup.plan.vo2_min = 0.5;
  setup.plan.vo2_max = 1.5;
  setup.plan.po2_max = 1.4;
  for (const double depth : {30, 27, 24, 21, 18, 15, 12, 9, 6, 5}) {
    setup.levels.push_back({depth, 4});
  }
  setup = nivalor::mix::Profiled(setup);
  for (auto _ : state) {
    benchmark::DoNotOptimize(setup);
    nivalor::mix::SetupResult result = nivalor::mix::CheckSetup(setup);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_CheckSetupTenLevels)->Unit(benchmark::kMicrosecond);

// The yardstick for Recalculate: the same extended-precision arithmetic with
// nothing around it (no input check, no flag test, no guards' bookkeeping).
void ArithmeticAlone(TMixModel& m) {
  using nivalor::mix::Ext;
  m.p_min = static_cast<double>(Ext{m.t_min} / 10 + 1);
  m.p_max = static_cast<double>(Ext{m.t_max} / 10 + 1);
  const Ext d = Ext{m.po2_min} * m.p_max - Ext{m.po2_max} * m.p_min;
  m.dosierung =
      static_cast<double>((Ext{m.p_max} * (Ext{m.po2_min} * m.vo2_max + Ext{m.p_min} * m.vo2_min -
                                           Ext{m.p_min} * m.vo2_max) -
                           Ext{m.vo2_min} * m.po2_max * m.p_min) /
                          d);
  const Ext q = m.dosierung;
  m.fo2_dosiergas = static_cast<double>((q - m.vo2_min) * m.po2_max / q / m.p_max + m.vo2_min / q);
  m.pinert_min = static_cast<double>(Ext{m.p_max} - m.po2_max);
  m.pinert_max = static_cast<double>(Ext{m.p_max} * m.dosierung * (1 - Ext{m.fo2_dosiergas}) /
                                     (Ext{m.dosierung} - m.vo2_max));
  m.ead_min = static_cast<double>((Ext{m.pinert_min} / nivalor::mix::kAirN2Fraction<> - 1) * 10);
  m.ead_max = static_cast<double>((Ext{m.pinert_max} / nivalor::mix::kAirN2Fraction<> - 1) * 10);
}

void BM_ArithmeticAloneStartValues(benchmark::State& state) {
  TMixModel model;
  nivalor::mix::SetStartValues(model);
  for (auto _ : state) {
    benchmark::DoNotOptimize(model);
    ArithmeticAlone(model);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ArithmeticAloneStartValues);

void BM_FormatFixed(benchmark::State& state) {
  const int decimals = static_cast<int>(state.range(0));
  double value = 11.633333333333333;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    std::string text = nivalor::mix::FormatFixed(value, decimals, nivalor::mix::NumberStyle{});
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FormatFixed)->Arg(0)->Arg(1);

void BM_ParseWhole(benchmark::State& state) {
  const std::string text = "60";
  for (auto _ : state) benchmark::DoNotOptimize(nivalor::mix::ParseWhole(text));
}
BENCHMARK(BM_ParseWhole);

void BM_ParseNumber(benchmark::State& state) {
  const std::string text = "0.16";
  for (auto _ : state) {
    benchmark::DoNotOptimize(nivalor::mix::ParseNumber(text, nivalor::mix::NumberStyle{}));
  }
}
BENCHMARK(BM_ParseNumber);

}  // namespace
