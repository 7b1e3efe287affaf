// User actions on the window, end to end in-process on the offscreen platform:
// the event, the control's rule, the handler, the calculation, the texts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <memory>

#include "until_active.h"
#include "window/form1.h"

namespace {

using nivalor::window::TForm1;

// One activated window at its start values, shared by the benchmarks; it goes
// before the application object does.
std::unique_ptr<TForm1> shared_form;

TForm1& Form() {
  if (!shared_form) {
    shared_form = std::make_unique<TForm1>([] { return nivalor::mix::NumberStyle{','}; });
    shared_form->show();
    shared_form->activateWindow();
    ProcessUntilActive(*shared_form);
  }
  return *shared_form;
}

void BM_SliderStep(benchmark::State& state) {
  TForm1& form = Form();
  QWidget* slider = form.Tmax.Widget();
  bool right = true;
  for (auto _ : state) {
    QTest::keyClick(slider, right ? Qt::Key_Right : Qt::Key_Left);
    right = !right;
  }
}
BENCHMARK(BM_SliderStep);

// The "5" of "45" typed into the lower depth bound raises Min above the
// thumb at 40, which moves it and runs the slider's handler.
void BM_TypedBoundMovesThumb(benchmark::State& state) {
  TForm1& form = Form();
  QLineEdit* editor = form.Tmax_l.Widget();
  for (auto _ : state) {
    state.PauseTiming();
    form.Tmax_l.SetText(QStringLiteral("4"));
    form.Tmax.SetPosition(40);
    editor->end(false);
    state.ResumeTiming();
    QTest::keyClick(editor, Qt::Key_5);
  }
  form.StartwerteClick();
}
BENCHMARK(BM_TypedBoundMovesThumb);

// Startwerte after the user moved one slider.
void BM_StartwerteClick(benchmark::State& state) {
  TForm1& form = Form();
  for (auto _ : state) {
    state.PauseTiming();
    QTest::keyClick(form.Tmax.Widget(), Qt::Key_Left);
    state.ResumeTiming();
    QTest::mouseClick(form.Startwerte.Widget(), Qt::LeftButton);
  }
}
BENCHMARK(BM_StartwerteClick);

// Painting a slider whose range spans the ends of the 32-bit integers, as typed bounds allow.
// A paint that takes more than a second is an error: the window would feel frozen.
void BM_PaintExtremeSliderRange(benchmark::State& state) {
  TForm1& form = Form();
  const int min = static_cast<int>(state.range(0));
  const int max = static_cast<int>(state.range(1));
  form.Tmax.SetRange(max, min, max);
  QWidget* slider = form.Tmax.Widget();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(slider->grab());
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(1)) {
      state.SkipWithError("one paint took more than a second");
      break;
    }
  }
  form.StartwerteClick();
}
BENCHMARK(BM_PaintExtremeSliderRange)
    ->Args({10, 60})
    ->Args({0, 2147483647})
    ->Args({-2147483648LL, 2147483647})
    ->Args({2147483646, 2147483647})
    ->Args({10, 2147483640});

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  shared_form.reset();
  return 0;
}
