// Safety cues on the results: what a diver sees around the numbers when the
// plan has no solution, needs an impossible gas or does not hold.
#include <QString>
#include <QStringList>
#include <array>
#include <tuple>
#include <vector>

#include "mix/loop_po2.h"
#include "mix/plan_check.h"
#include "window/form1.h"

namespace nivalor::window {

namespace {

// Tooltips show plain text on one line per line break: wrap the sentences so
// that a tooltip stays narrower than the window.
QString Wrapped(const std::string& utf8) {
  constexpr qsizetype kLineLength = 60;
  QString wrapped;
  qsizetype line_start = 0;
  for (const QString& word : QString::fromStdString(utf8).split(u' ')) {
    if (wrapped.size() > line_start &&
        wrapped.size() - line_start + 1 + word.size() > kLineLength) {
      wrapped += u'\n';
      line_start = wrapped.size();
    } else if (wrapped.size() > line_start) {
      wrapped += u' ';
    }
    wrapped += word;
  }
  return wrapped;
}

}  // namespace

void TForm1::ShowPlanCues() {
  QStringList flow, gas, ead_min, ead_max;
  std::array<QStringList, std::tuple_size_v<decltype(input_cues_)>> inputs;
  const std::array<mix::PlanCorner, 4> corners = mix::PlanCorners(model_);
  const std::vector<mix::PlanProblem> problems = mix::CheckPlan(model_, corners);
  for (const mix::PlanProblem& problem : problems) {
    const QString text = Wrapped(texts_.ProblemText(problem, style_));
    switch (problem.kind) {
      case mix::PlanProblemKind::kInputNotPhysical:
        for (const mix::InputValue& input : problem.inputs) {
          inputs[static_cast<std::size_t>(input.input)] << text;
        }
        // What was calculated from them is no plan either.
        flow << text;
        gas << text;
        break;
      case mix::PlanProblemKind::kNoDosingFlow:
      case mix::PlanProblemKind::kNoSteadyState:
      case mix::PlanProblemKind::kCornerOutsideLimits:
        // The flow and the gas only hold together: both are no plan.
        flow << text;
        gas << text;
        break;
      case mix::PlanProblemKind::kGasBelowZero:
      case mix::PlanProblemKind::kGasAboveHundred:
        gas << text;
        break;
      case mix::PlanProblemKind::kEadMinUndefined:
        ead_min << text;
        break;
      case mix::PlanProblemKind::kEadMaxUndefined:
        ead_max << text;
        break;
    }
  }
  const QString all_well =
      problems.empty() ? QString::fromStdString(texts_.CornersText(corners, style_)) : QString();
  const auto show = [&all_well](WarningCue& cue, const QStringList& texts, bool informs) {
    cue.Show(!texts.empty(), texts.empty() ? (informs ? all_well : QString()) : texts.join(u'\n'));
  };
  show(dosierung_cue_, flow, true);
  show(gas_cue_, gas, true);
  show(ead_min_cue_, ead_min, false);
  show(ead_max_cue_, ead_max, false);
  for (std::size_t i = 0; i < inputs.size(); ++i) show(input_cues_[i], inputs[i], false);
}

}  // namespace nivalor::window
