// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "mix/number_text.h"
#include "mix/setup_check.h"
#include "settings/setup_store.h"
#include "texts/catalogue.h"
#include "window/setup_dialogs.h"
#include "window/setup_inputs_form.h"

namespace nivalor::window {

// The user's own setups: a list to pick one from, and buttons to save the
// form's setup under a name, to rename and to delete one. What the file
// holds, and what became of a change, is said on a line under them.
class SavedSetupsBox final : public QGroupBox {
 public:
  // A picked setup: the form's inputs with the saved fields in place.
  using Picked = std::function<void(const mix::SetupInputs&)>;

  SavedSetupsBox(const texts::Catalogue& texts, mix::NumberStyle style, settings::SetupStore store,
                 std::unique_ptr<SetupDialogs> dialogs, const SetupInputsForm& form, Picked picked,
                 QWidget* parent);

  const settings::SetupStore& Store() const { return store_; }
  QComboBox* List() const { return list_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* RenameButton() const { return rename_; }
  QPushButton* DeleteButton() const { return delete_; }
  QLabel* Message() const { return message_; }

 private:
  void ShowSaved(const settings::LoadedSetups& loaded, const QString& selected);
  void Pick(int index);
  void Save();
  void Rename();
  void Delete();
  // Shows the list as a change left it, and what became of the change.
  void AfterChange(const settings::StoreOutcome& outcome, const QString& selected);
  QString Title() const;

  const texts::Catalogue& texts_;
  mix::NumberStyle style_;
  settings::SetupStore store_;
  std::unique_ptr<SetupDialogs> dialogs_;
  const SetupInputsForm& form_;
  Picked picked_;
  std::vector<settings::SavedSetup> setups_;  // as the list shows them
  QComboBox* list_;
  QPushButton* save_;
  QPushButton* rename_;
  QPushButton* delete_;
  QLabel* message_;
};

}  // namespace nivalor::window
