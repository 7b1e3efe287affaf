// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QWidget>
#include <array>
#include <deque>
#include <map>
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
#include "window/controls/field_cue.h"
#include "window/day_table.h"
#include "window/level_table.h"
#include "window/number_box.h"
#include "window/profile_view.h"
#include "window/setup_dialogs.h"

class QAction;
class QBoxLayout;
class QComboBox;
class QPushButton;
class QScrollArea;

namespace nivalor::window {

// "Ausrüstung prüfen": a given dosing gas and nozzle checked against the dive,
// the reverse of the main window's question. Every change of an input checks
// the setup again. The user keeps a list of own setups (settings/setup_store.h).
class SetupCheckWindow final : public QWidget {
 public:
  // Starts from `plan`'s six inputs and tolerances, and from its dosing flow and
  // gas where the plan has them, to as many decimals as the check needs to find
  // what the plan found.
  SetupCheckWindow(const mix::PlanResult& plan, settings::SetupStore store,
                   std::unique_ptr<SetupDialogs> dialogs, QWidget* parent = nullptr);

  // What the window checks now, as its fields hold it.
  mix::SetupInputs Inputs() const;

  // The controls, for tests and assistive tools.
  NumberBox* InputBox(mix::InputId input) const;
  NumberBox* SetupBox(mix::SetupField field) const;
  QLabel* ResultValue(texts::SetupRow row) const;
  QLabel* Warnings() const { return warnings_; }
  QLabel* Notices() const { return notices_; }
  QLabel* StoreMessage() const { return store_message_; }
  QComboBox* SavedList() const { return saved_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* RenameButton() const { return rename_; }
  QPushButton* DeleteButton() const { return delete_; }
  ChartView* Chart() const { return chart_; }
  LevelTable* Levels() const { return levels_; }
  DayTable* Day() const { return day_; }
  NumberBox* DaysInARow() const { return days_; }
  NumberBox* Altitude() const { return altitude_; }
  QComboBox* Water() const { return water_; }
  QCheckBox* DecoPlanned() const { return deco_planned_; }
  ProfileView* Profile() const { return profile_; }
  QScrollArea* Scroll() const { return scroll_; }
  // Whether the two columns stand side by side (else one under the other).
  bool SideBySide() const;

  // The card of the setup checked now.
  chart::CardContent Card() const;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildLayout();
  // The day's earlier dives, the days in a row and the site, in a group of their own.
  QWidget* BuildDayGroup();
  // The columns side by side where the window is wide enough for both, else one
  // under the other: the window scrolls down, never sideways.
  void FitColumns();
  int SideBySideWidth() const;
  int OneColumnWidth() const;
  void Check();
  void ShowResults(const mix::SetupInputs& setup, const mix::SetupResult& result);
  void ShowProblems(const std::vector<mix::PlanProblem>& problems);
  // With levels, the depth range and the bottom time are theirs: shown, not typed.
  void ShowProfile(const mix::SetupInputs& setup);

  // Saved setups.
  void ShowSaved(const settings::LoadedSetups& loaded, const QString& selected);
  void PickSaved(int index);
  void SaveSetup();
  void RenameSetup();
  void DeleteSetup();
  // Shows the list as a change left it, and what became of the change.
  void AfterChange(const settings::StoreOutcome& outcome, const QString& selected);

  const texts::Catalogue& texts_ = texts::Texts();
  mix::NumberStyle style_;
  settings::SetupStore store_;
  std::vector<settings::SavedSetup> setups_;  // as the list shows them
  std::unique_ptr<SetupDialogs> dialogs_;

  std::array<NumberBox*, mix::kInputs.size()> input_boxes_{};
  std::array<NumberBox*, mix::kSetupFields.size()> setup_boxes_{};
  // The caption, value and cue of each result and corner row.
  struct ResultLine {
    QLabel* caption;
    QLabel* value;
    controls::FieldCue* cue = nullptr;
  };
  std::map<texts::SetupRow, ResultLine> result_lines_;
  std::deque<controls::FieldCue> result_cues_;
  // The setup the fields held at the last check and its result, for the card;
  // none while a field holds an impossible value.
  struct Checked {
    mix::SetupInputs setup;
    mix::SetupResult result;
  };
  std::optional<Checked> checked_;
  QLabel* warnings_ = nullptr;
  QLabel* notices_ = nullptr;
  std::deque<controls::FieldCue> problem_cues_;  // the warnings' and the notices' colour
  QComboBox* saved_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* rename_ = nullptr;
  QPushButton* delete_ = nullptr;
  QLabel* store_message_ = nullptr;
  ChartView* chart_ = nullptr;
  LevelTable* levels_ = nullptr;
  DayTable* day_ = nullptr;
  NumberBox* days_ = nullptr;
  NumberBox* altitude_ = nullptr;
  QComboBox* water_ = nullptr;
  QCheckBox* deco_planned_ = nullptr;
  ProfileView* profile_ = nullptr;
  QScrollArea* scroll_ = nullptr;
  QBoxLayout* columns_ = nullptr;
  QBoxLayout* left_ = nullptr;
  QBoxLayout* right_ = nullptr;
  std::vector<QAction*> card_actions_;
};

}  // namespace nivalor::window
