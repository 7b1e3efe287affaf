// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// User actions on the window, end to end in-process on the offscreen platform:
// the event, the control's rule, the handler, the calculation, the texts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>

#include "plain_form.h"
#include "until_active.h"
#include "window/chart_window.h"
#include "window/form1.h"
#include "window/setup_dialogs.h"
#include "window/setup_window.h"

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

// A key typed into the setup window while it checks a dive of state.range(0)
// levels: the box's rule, the check, every result line, the level table and the chart.
void BM_SetupWindowKey(benchmark::State& state) {
  nivalor::mix::TMixModel plan;
  nivalor::mix::SetStartValues(plan);
  nivalor::mix::Recalculate(plan);
  const QTemporaryDir folder;
  nivalor::window::SetupCheckWindow window(
      nivalor::mix::Plan(plan), nivalor::settings::SetupStore(folder.filePath("setups.ini")),
      std::make_unique<nivalor::window::StandardSetupDialogs>());
  window.show();
  nivalor::window::LevelTable& levels = *window.Levels();
  const auto count = static_cast<int>(state.range(0));
  for (int level = 0; level < count; ++level) {
    QTest::mouseClick(levels.AddButton(), Qt::LeftButton);
    levels.Table()->item(level, 0)->setText(QString::number(30 - 2 * level));
    levels.Table()->item(level, 1)->setText(QStringLiteral("4"));
  }
  if (levels.Levels().size() != static_cast<std::size_t>(count)) {
    state.SkipWithError("the levels were not taken");
  }
  QDoubleSpinBox* box = window.SetupBox(nivalor::mix::SetupField::kCylinder);
  box->setFocus();
  bool up = true;
  for (auto _ : state) {
    QTest::keyClick(box, up ? Qt::Key_Up : Qt::Key_Down);
    up = !up;
  }
}
BENCHMARK(BM_SetupWindowKey)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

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

// Counts the paints of one widget: a step as the user feels it has to end with
// the changed field painted, or it measured nothing.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget* watched) : watched_(watched) { watched->installEventFilter(this); }
  ~PaintCounter() override {
    if (watched_ != nullptr) watched_->removeEventFilter(this);
  }
  int Paints() const { return paints_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints_;
    return false;
  }

 private:
  QPointer<QWidget> watched_;
  int paints_ = 0;
};

// Key press, handler, texts, and the window painted again.
void FeltStep(QWidget* slider, bool right) {
  QTest::keyClick(slider, right ? Qt::Key_Right : Qt::Key_Left);
  QApplication::processEvents();
}

// Makes the window of `widget` the active one with `widget` focused, with every
// paint that brings about done.
bool ActivateWithFocus(QWidget& widget) {
  QWidget* window = widget.window();
  window->activateWindow();
  widget.setFocus();
  const bool active = QTest::qWaitForWindowActive(window);
  QApplication::processEvents();
  return active && widget.hasFocus();
}

using Clock = std::chrono::steady_clock;

// The felt step of the planner against that of a plain Qt form with the same
// widgets and visible updates, in turn within one run so that both see the
// same machine. The time is the planner's; plain_us and ratio go beside it.
// `watched` is the widget whose paint ends the planner's step.
void FeltStepsAgainstPlainForm(benchmark::State& state, QWidget* watched) {
  TForm1& form = Form();
  PlainForm plain(form);
  if (plain.CopiedWidgets() != 47) {
    state.SkipWithError("the plain form does not have the planner's 47 widgets");
    return;
  }
  plain.show();
  QSlider* plain_slider = plain.SliderNamed(QStringLiteral("Tmax"));
  QWidget* planner_slider = form.Tmax.Widget();
  PaintCounter planner_paints(watched != nullptr ? watched : planner_slider);
  PaintCounter plain_paints(plain_slider);
  Clock::duration planner_time{}, plain_time{};
  bool right = true;
  for (auto _ : state) {
    // Each steps in its own active window with the slider focused, as the user's would;
    // the switch is not timed.
    if (!ActivateWithFocus(*planner_slider)) {
      state.SkipWithError("the planner never became active");
      break;
    }
    const Clock::time_point planner_start = Clock::now();
    FeltStep(planner_slider, right);
    const Clock::duration planner_step = Clock::now() - planner_start;
    if (!ActivateWithFocus(*plain_slider)) {
      state.SkipWithError("the plain form never became active");
      break;
    }
    const Clock::time_point plain_start = Clock::now();
    FeltStep(plain_slider, right);
    plain_time += Clock::now() - plain_start;
    planner_time += planner_step;
    state.SetIterationTime(std::chrono::duration<double>(planner_step).count());
    right = !right;
  }
  if (planner_paints.Paints() < state.iterations() || plain_paints.Paints() < state.iterations()) {
    state.SkipWithError("a step ended without the watched widget painted");
    return;
  }
  state.counters["plain_us"] =
      benchmark::Counter(std::chrono::duration<double, std::micro>(plain_time).count(),
                         benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = std::chrono::duration<double>(planner_time).count() /
                            std::chrono::duration<double>(plain_time).count();
  ActivateWithFocus(*planner_slider);
}
void BM_FeltStepAgainstPlainForm(benchmark::State& state) {
  FeltStepsAgainstPlainForm(state, nullptr);
}
BENCHMARK(BM_FeltStepAgainstPlainForm)->UseManualTime()->Unit(benchmark::kMicrosecond);

// With the chart window open a step also redraws the chart. The slider step
// alone (handler, calculation, texts, the chart's new content) and the felt
// step (the chart painted too), the latter in turn with the plain form's.
void BM_SliderStepWithChartOpen(benchmark::State& state) {
  TForm1& form = Form();
  form.OpenChart();
  if (!QTest::qWaitForWindowExposed(form.Chart())) {
    state.SkipWithError("the chart window was never shown");
    return;
  }
  QWidget* slider = form.Tmax.Widget();
  bool right = true;
  for (auto _ : state) {
    QTest::keyClick(slider, right ? Qt::Key_Right : Qt::Key_Left);
    right = !right;
  }
  form.Chart()->close();
  QApplication::processEvents();
}
void BM_FeltStepWithChartOpen(benchmark::State& state) {
  TForm1& form = Form();
  form.OpenChart();
  if (!QTest::qWaitForWindowExposed(form.Chart())) {
    state.SkipWithError("the chart window was never shown");
    return;
  }
  FeltStepsAgainstPlainForm(state, form.Chart()->View());
  form.Chart()->close();
  QApplication::processEvents();
}
BENCHMARK(BM_SliderStepWithChartOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FeltStepWithChartOpen)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
