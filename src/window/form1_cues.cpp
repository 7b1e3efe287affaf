// Safety cues on the results: what a diver sees around the numbers when the
// plan has no solution, needs an impossible gas or does not hold.
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <algorithm>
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

// The reasons a field is marked for, by level.
struct Reasons {
  QStringList warnings;
  QStringList notices;

  void Add(mix::Level level, const QString& text) {
    (level == mix::Level::kWarning ? warnings : notices) << text;
  }
  CueLevel Level() const {
    return !warnings.empty()  ? CueLevel::kWarning
           : !notices.empty() ? CueLevel::kNotice
                              : CueLevel::kNormal;
  }
  // The reasons, warnings first, then what the field always says of itself.
  QString Tooltip(const QString& always = {}) const {
    QStringList lines = warnings + notices;
    if (!always.isEmpty()) lines << always;
    return lines.join(u'\n');
  }
};

}  // namespace

void TForm1::ShowPlanCues(const std::array<mix::PlanCorner, 4>& corners,
                          const std::vector<mix::PlanProblem>& problems) {
  Reasons flow, gas, ead_min, ead_max;
  std::array<Reasons, std::tuple_size_v<decltype(input_cues_)>> inputs;
  for (const mix::PlanProblem& problem : problems) {
    const QString text = Wrapped(texts_.ProblemText(problem, style_));
    const mix::Level level = mix::LevelOf(problem.kind);
    // The flow and the gas only hold together: what makes one of them no plan makes both.
    const auto plan = [&] {
      flow.Add(level, text);
      gas.Add(level, text);
    };
    switch (problem.kind) {
      case mix::PlanProblemKind::kInputNotPhysical:
      case mix::PlanProblemKind::kLimitOutsidePhysiology:
        for (const mix::InputValue& input : problem.inputs) {
          inputs[static_cast<std::size_t>(input.input)].Add(level, text);
        }
        plan();
        break;
      case mix::PlanProblemKind::kNoDosingFlow:
      case mix::PlanProblemKind::kNoSteadyState:
      case mix::PlanProblemKind::kCornerOutsideLimits:
      case mix::PlanProblemKind::kHypoxicAtSurface:
      case mix::PlanProblemKind::kLoopPo2AboveCeiling:
        plan();
        break;
      case mix::PlanProblemKind::kGasBelowZero:
      case mix::PlanProblemKind::kGasAboveHundred:
      case mix::PlanProblemKind::kDosingGasAboveLimit:
        gas.Add(level, text);
        break;
      case mix::PlanProblemKind::kEadMinUndefined:
        ead_min.Add(level, text);
        break;
      case mix::PlanProblemKind::kEadMaxUndefined:
      case mix::PlanProblemKind::kLoopLeanerThanAir:
        ead_max.Add(level, text);
        break;
      case mix::PlanProblemKind::kEnduranceBelowBottomTime:
      case mix::PlanProblemKind::kCnsAboveLimit:
      case mix::PlanProblemKind::kToleranceNarrowsWindow:
        break;  // only a checked setup has these
    }
  }
  // A plan that holds shows where its loop pO2 lies; the EAD results say what they are.
  const bool holds = std::none_of(problems.begin(), problems.end(), [](const auto& problem) {
    return mix::LevelOf(problem.kind) == mix::Level::kWarning;
  });
  const QString corners_text =
      holds ? QString::fromStdString(texts_.CornersText(corners, style_)) : QString();
  const auto explained = [this](texts::Ead ead) {
    return Wrapped(texts_.EadExplanation(ead, model_, style_));
  };
  dosierung_cue_.Show(flow.Level(), flow.Tooltip(corners_text));
  gas_cue_.Show(gas.Level(), gas.Tooltip(corners_text));
  ead_min_cue_.Show(ead_min.Level(), ead_min.Tooltip(explained(texts::Ead::kMin)));
  ead_max_cue_.Show(ead_max.Level(), ead_max.Tooltip(explained(texts::Ead::kMax)));
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    input_cues_[i].Show(inputs[i].Level(), inputs[i].Tooltip());
  }
}

void TForm1::MarkHandTypedResults() {
  for (auto [field, cue] : {std::pair{&Edit13, &dosierung_cue_}, std::pair{&Edit14, &gas_cue_}}) {
    QObject::connect(field->Widget(), &QLineEdit::textEdited, this, [this, cue = cue] {
      cue->Show(CueLevel::kHandTyped, QString::fromStdString(texts_.HandTypedResult()));
    });
  }
}

QString TForm1::Described(texts::Result result) const {
  return QString::fromStdString(texts_.AccessibleDescription(result));
}

}  // namespace nivalor::window
