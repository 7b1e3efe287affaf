// The calculation and the number texts on their own.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>

#include "mix/mix_model.h"
#include "mix/number_text.h"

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
    m.t_min = std::uniform_int_distribution(0, 10)(random);
    m.t_max = std::uniform_int_distribution(10, 60)(random);
    m.vo2_min = static_cast<double>(std::uniform_int_distribution(2, 8)(random) / 10.0L);
    m.vo2_max = static_cast<double>(std::uniform_int_distribution(8, 30)(random) / 10.0L);
    m.po2_min = static_cast<double>(std::uniform_int_distribution(2, 4)(random) / 10.0L);
    m.po2_max = static_cast<double>(std::uniform_int_distribution(10, 16)(random) / 10.0L);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    TMixModel& m = models[i++ % models.size()];
    nivalor::mix::Recalculate(m);
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_RecalculateRandomPositions);

void BM_FormatFixed(benchmark::State& state) {
  const int decimals = static_cast<int>(state.range(0));
  double value = 11.633333333333333;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    std::string text = nivalor::mix::FormatFixed(value, decimals);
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
  for (auto _ : state) benchmark::DoNotOptimize(nivalor::mix::ParseNumber(text));
}
BENCHMARK(BM_ParseNumber);

}  // namespace
