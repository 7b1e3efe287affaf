// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "chart/plan_card.h"
#include "mix/inputs.h"
#include "mix/mix_model.h"
#include "mix/number_text.h"
#include "mix/setup_check.h"
#include "settings/setup_store.h"
#include "texts/catalogue.h"
#include "window/chart_view.h"
#include "window/day_table.h"
#include "window/level_table.h"
#include "window/number_box.h"
#include "window/profile_view.h"
#include "window/result_rows.h"
#include "window/saved_setups_box.h"
#include "window/setup_dialogs.h"
#include "window/setup_inputs_form.h"
#include "window/setup_verdict.h"

class QAction;
class QComboBox;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStackedLayout;
class QUndoStack;

namespace nivalor::window {

// "Ausrüstung prüfen": a given dosing gas and nozzle checked against the dive,
// the reverse of the main window's question. Every change of an input checks
// the setup again. A workspace of two panes: the inputs on the left, the
// answers on the right (the verdict, the key figures beside the loop chart, the
// levels with their stops and the dive's profile, every other result), each
// pane scrolling on its own; where the window is too narrow for both, the
// answers stand above the inputs in one pane. Every change can be undone.
class SetupCheckWindow final : public QWidget {
 public:
  // Starts from the inputs the window was last closed with, as `store`'s file
  // remembers them; else from `plan`'s six inputs and tolerances, and from its
  // dosing flow and gas where the plan has them, to as many decimals as the
  // check needs to find what the plan found. Remembers its inputs there when
  // it closes, or when the window it was opened from closes.
  SetupCheckWindow(const mix::PlanResult& plan, settings::SetupStore store,
                   std::unique_ptr<SetupDialogs> dialogs, QWidget* parent = nullptr);

  // What the window checks now, as its fields hold it.
  mix::SetupInputs Inputs() const;
  // Puts `setup` into the fields and checks it: one step to undo.
  void Take(const mix::SetupInputs& setup);

  // The parts and controls, for tests and assistive tools.
  SetupInputsForm* Form() const { return form_; }
  NumberBox* InputBox(mix::InputId input) const { return form_->InputBox(input); }
  NumberBox* SetupBox(mix::SetupField field) const { return form_->SetupBox(field); }
  // The value of a result row, among the key figures or the other results.
  QLabel* ResultValue(texts::SetupRow row) const;
  SetupVerdict* Verdict() const { return verdict_; }
  ProblemList* Warnings() const { return verdict_->Warnings(); }
  ProblemList* Notices() const { return verdict_->Notices(); }
  ResultRows* KeyFigures() const { return key_figures_; }
  SavedSetupsBox* Saved() const { return saved_; }
  QLabel* StoreMessage() const { return saved_->Message(); }
  QComboBox* SavedList() const { return saved_->List(); }
  QPushButton* SaveButton() const { return saved_->SaveButton(); }
  QPushButton* RenameButton() const { return saved_->RenameButton(); }
  QPushButton* DeleteButton() const { return saved_->DeleteButton(); }
  ChartView* Chart() const { return chart_; }
  LevelTable* Levels() const { return levels_; }
  DayTable* Day() const { return form_->Day(); }
  NumberBox* DaysInARow() const { return form_->DaysInARow(); }
  NumberBox* Altitude() const { return form_->Altitude(); }
  QComboBox* Water() const { return form_->Water(); }
  QCheckBox* DecoPlanned() const { return deco_planned_; }
  ProfileView* Profile() const { return profile_; }
  QUndoStack* UndoStack() const { return undo_; }
  // The pane the answers scroll in now.
  QScrollArea* AnswersScroll() const;
  // Whether the two panes stand side by side (else the answers above the inputs).
  bool SideBySide() const;

  // The card of the setup checked now.
  chart::CardContent Card() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPanes();
  QWidget* BuildAnswers();
  QWidget* BuildLevels();
  void AddUndo();
  // Side by side where the window is wide enough for both panes.
  void FitPanes();
  void Arrange(bool side_by_side);
  // A change the user made: one step to undo (with the one before where both
  // were typed in `box`), and the check.
  void UserChanged(const NumberBox* box = nullptr);
  // One step to undo, from `before` to the inputs as they are now.
  void Step(const mix::SetupInputs& before, const NumberBox* box);
  // Writes `setup` into the fields without a step to undo, and checks it.
  void Apply(const mix::SetupInputs& setup);
  void Check();
  void ShowResults(const mix::SetupInputs& setup, const mix::SetupResult& result);
  void GoToField(mix::SetupRow row);
  // The inputs into the settings file, for the next start.
  void Remember() const;

  const texts::Catalogue& texts_ = texts::Texts();
  mix::NumberStyle style_;
  SetupInputsForm* form_ = nullptr;
  SavedSetupsBox* saved_ = nullptr;
  SetupVerdict* verdict_ = nullptr;
  ResultRows* key_figures_ = nullptr;
  ResultRows* details_ = nullptr;
  ChartView* chart_ = nullptr;
  LevelTable* levels_ = nullptr;
  QCheckBox* deco_planned_ = nullptr;
  ProfileView* profile_ = nullptr;
  // The panes and the two ways they stand.
  QWidget* inputs_pane_ = nullptr;
  QWidget* answers_pane_ = nullptr;
  QSplitter* splitter_ = nullptr;
  QScrollArea* inputs_scroll_ = nullptr;
  QScrollArea* answers_scroll_ = nullptr;
  QScrollArea* stacked_scroll_ = nullptr;
  QStackedLayout* arrangement_ = nullptr;
  QUndoStack* undo_ = nullptr;
  // The inputs as the last step left them: where the next step starts from.
  mix::SetupInputs last_;
  // The setup the fields held at the last check and its result, for the card;
  // none while a field holds an impossible value.
  struct Checked {
    mix::SetupInputs setup;
    mix::SetupResult result;
  };
  std::optional<Checked> checked_;
  std::vector<QAction*> actions_;  // the card's and undo's, for the context menu
};

}  // namespace nivalor::window
