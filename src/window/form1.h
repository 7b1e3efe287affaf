// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "chart/plan_card.h"
#include "mix/inputs.h"
#include "mix/mix_model.h"
#include "mix/number_text.h"
#include "mix/plan.h"
#include "mix/plan_check.h"
#include "texts/catalogue.h"
#include "window/controls/field_cue.h"
#include "window/controls/frame.h"
#include "window/controls/label.h"
#include "window/controls/line_editor.h"
#include "window/controls/push_button.h"
#include "window/controls/slider.h"

class QAction;

namespace nivalor::window {

class ChartWindow;
class ManualWindow;
class ProblemsWindow;
class SetupCheckWindow;

using controls::CueLevel;
using controls::FieldCue;
using controls::Frame;
using controls::Label;
using controls::LineEditor;
using controls::PushButton;
using controls::Slider;

// The planner's one window: six sliders for the inputs, a lower and an upper
// bound editor beside each, the results below. It owns the plan's model; only
// its handlers write it.
//
// One user event flows one way: a control of our layer applies its rule and
// fires its change event; the handler writes the model, calls Recalculate and
// writes texts back into controls, which may fire nested change events.
class TForm1 final : public QWidget {
 public:
  // Where the number style comes from: the user's regional settings unless a
  // test says otherwise. Read at creation and on every locale change.
  using StyleSource = std::function<mix::NumberStyle()>;

  explicit TForm1(StyleSource style_source = SystemStyleSource());
  static StyleSource SystemStyleSource();

  const mix::TMixModel& Model() const { return model_; }
  // The plan as the last recalculation left it, and its card.
  const mix::PlanResult& Result() const { return plan_; }
  chart::CardContent PlanCard() const;
  // The style new texts are written in.
  mix::NumberStyle Style() const { return style_; }

  // Runs `then` once, right after the first activation has applied the start
  // values: for a second window that is to take the focus at start.
  void AfterFirstActivation(std::function<void()> then);

  // The further windows, opened from the context menu, by their shortcuts, or at
  // start. Each opens beside this one with the current plan, or comes to the front.
  void OpenSetupCheck();
  SetupCheckWindow* SetupCheck() const;
  void OpenChart();
  // "Warnungen und Hinweise" (Ctrl+I): the plan's warnings and notices, and the
  // reason of the field that has the focus.
  void OpenProblems();
  ProblemsWindow* Problems() const;
  // "Handbuch" (F1, from every window of the program): the man page in the user's language.
  void OpenManual();
  ManualWindow* Manual() const;
  // "Über Nivalor": version, licence and the safety note.
  void ShowAbout();
  ChartWindow* Chart() const;

  // Handlers, one per control event.
  void FormActivate();
  void TminChange();
  void TmaxChange();
  void overminChange();
  void overmaxChange();
  void pominChange();
  void pomaxChange();
  void Tmin_lChange();
  void Tmin_hChange();
  void Tmax_lChange();
  void Tmax_hChange();
  void overmi_lChange();
  void overmi_hChange();
  void overma_lChange();
  void overma_hChange();
  void pomi_lChange();
  void pomi_hChange();
  void poma_lChange();
  void poma_hChange();
  void StartwerteClick();
  void BeendenClick();

  // Labels and frames come first: controls are created, and so stacked, in
  // the order declared, and these lie beneath the others in this order.
  Label Label1{this}, Label2{this}, Label3{this}, Label4{this}, Label5{this}, Label6{this},
      Label7{this}, Label8{this}, Label9{this}, Label10{this}, Label11{this}, Label12{this},
      Label13{this}, Label14{this}, Label15{this}, Label16{this}, Label17{this}, Label18{this},
      Label19{this}, Label20{this}, Label21{this};
  Frame Bevel1{this};
  Label Label22{this};
  Frame Bevel2{this};
  Label Label23{this};

  Slider Tmin{this}, Tmax{this}, overmin{this}, overmax{this}, pomin{this}, pomax{this};
  LineEditor Tmin_l{this}, Tmin_h{this}, Tmax_l{this}, Tmax_h{this};
  LineEditor overmi_l{this}, overmi_h{this}, overma_l{this}, overma_h{this};
  LineEditor pomi_l{this}, pomi_h{this}, poma_l{this}, poma_h{this};
  LineEditor Edit13{this}, Edit14{this};
  PushButton Startwerte{this};
  PushButton Beenden{this};

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  enum class Bound { kMin, kMax };

  // Designed properties of the window and its controls; no handler is bound yet.
  void Design();
  void DescribeForAssistiveTools();
  void BindHandlers();
  // Runs a handler with the failures it lets through put into the user's words.
  void RunHandler(void (TForm1::*handler)());

  void SliderChange(mix::InputId input);
  void BoundChange(mix::InputId input, Bound bound);
  void ShowResults();
  void ShowPlanCues();
  // Writes the plan's warnings and notices into their window, after a field's reason.
  void ShowProblems(const QString& field_reason);
  // The context menu's actions, with their shortcuts on this window.
  void AddMenuActions();
  // Puts a further window beside this one, or beside its results, whole on the screen.
  void PlaceBeside(QWidget& window) const;
  // A workspace (the setup check) in front of the main window, as large as it wants.
  void PlaceInFrontOf(QWidget& window) const;
  // A result field the user types into says at once that it holds no calculated result.
  void MarkHandTypedResults();
  QString Described(texts::Result result) const;
  void ShowInputLabels();
  void ShowStaticCaptions();
  void ShowEadLine(texts::EadLine line);
  void ApplyStartPositionsAndBounds();

  const texts::Catalogue& texts_ = texts::Texts();

  // What is wrong with the plan or needs attention, shown on the fields it concerns.
  FieldCue dosierung_cue_{Edit13.Widget(), QPalette::Text, Described(texts::Result::kDosingFlow)};
  FieldCue gas_cue_{Edit14.Widget(), QPalette::Text, Described(texts::Result::kDosingGas)};
  FieldCue ead_min_cue_{Label18.Widget(), QPalette::WindowText};
  FieldCue ead_max_cue_{Label20.Widget(), QPalette::WindowText};
  // On the value labels of the inputs, in the order of mix::InputId (filled from kInputControls).
  std::deque<FieldCue> input_cues_;

  std::vector<QAction*> menu_actions_;
  QPointer<SetupCheckWindow> setup_check_;
  QPointer<ChartWindow> chart_;
  QPointer<ProblemsWindow> problems_;
  QPointer<ManualWindow> manual_;
  std::function<void()> after_first_activation_;

  StyleSource style_source_;
  mix::NumberStyle style_;
  mix::TMixModel model_;
  // The plan of the model as the last recalculation left it: what the cues, the
  // chart and the card read.
  mix::PlanResult plan_;
  bool activated_ = false;
};

}  // namespace nivalor::window
