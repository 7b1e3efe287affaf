// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/saved_setups_box.h"

#include <QGridLayout>
#include <QStringList>
#include <utility>

namespace nivalor::window {

namespace {
using texts::SetupText;
// Lets the user pick, save, rename and delete named setups, with the store as the source of what
// the list shows. At start and after a change, ShowSaved refills setups_ and the list in one
// order, so a list index is also an index into setups_. Pick checks a saved setup against the
// form's boxes, lays it over the form's present inputs and hands the result to picked_. Save,
// Rename and Delete ask through the dialogs first, then change the store and pass its outcome to
// AfterChange.
QString Q(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

// The catalogue and the form are held by reference and must outlive this box. Members are set up
// in the order the class declares them, and the buttons need texts_ before them.
SavedSetupsBox::SavedSetupsBox(const texts::Catalogue& texts, mix::NumberStyle style,
                               settings::SetupStore store, std::unique_ptr<SetupDialogs> dialogs,
                               const SetupInputsForm& form, Picked picked, QWidget* parent)
    : QGroupBox(QString::fromStdString(texts.SetupWindowText(SetupText::kSavedGroup)), parent),
      texts_(texts),
      style_(style),
      store_(std::move(store)),
      dialogs_(std::move(dialogs)),
      form_(form),
      picked_(std::move(picked)),
      list_(new QComboBox(this)),
      save_(new QPushButton(Q(texts_.SetupWindowText(SetupText::kSave)), this)),
      rename_(new QPushButton(Q(texts_.SetupWindowText(SetupText::kRename)), this)),
      delete_(new QPushButton(Q(texts_.SetupWindowText(SetupText::kDelete)), this)),
      message_(new QLabel(this)) {
  // A long name is cut in the list, not the window widened for it.
  list_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  list_->setMinimumContentsLength(16);
  list_->setAccessibleName(title());
  message_->setWordWrap(true);
  // Messages carry file paths and the user's own names, which must not be read as markup.
  message_->setTextFormat(Qt::PlainText);
  auto* layout = new QGridLayout(this);
  layout->addWidget(list_, 0, 0, 1, 3);
  layout->addWidget(save_, 1, 0);
  layout->addWidget(rename_, 1, 1);
  layout->addWidget(delete_, 1, 2);
  layout->addWidget(message_, 2, 0, 1, 3);
  // activated comes from the user's choice alone. With currentIndexChanged, refilling the list in
  // ShowSaved would pick a setup.
  connect(list_, &QComboBox::activated, this, [this](int index) { Pick(index); });
  connect(save_, &QPushButton::clicked, this, [this] { Save(); });
  connect(rename_, &QPushButton::clicked, this, [this] { Rename(); });
  connect(delete_, &QPushButton::clicked, this, [this] { Delete(); });
  ShowSaved(store_.Load(), {});
}

QString SavedSetupsBox::Title() const { return window()->windowTitle(); }

void SavedSetupsBox::ShowSaved(const settings::LoadedSetups& loaded, const QString& selected) {
  setups_ = loaded.setups;
  list_->clear();
  for (const settings::SavedSetup& setup : setups_) list_->addItem(Q(setup.name));
  // A name that is not in the list gives -1: nothing is chosen and the placeholder shows. This
  // also undoes a choice the list may have made itself as items were added.
  list_->setCurrentIndex(list_->findText(selected));
  list_->setPlaceholderText(
      Q(texts_.SetupWindowText(setups_.empty() ? SetupText::kNoneSaved : SetupText::kNoneChosen)));
  // Enabled even with nothing chosen; Rename and Delete test the index themselves.
  rename_->setEnabled(!setups_.empty());
  delete_->setEnabled(!setups_.empty());
  QStringList messages;
  const std::string file = store_.Path();
  if (loaded.problem) messages << Q(texts_.StoreProblemText(*loaded.problem, file, loaded.error));
  if (!loaded.skipped.empty()) messages << Q(texts_.SkippedSetupsText(loaded.skipped, file));
  message_->setText(messages.join(u'\n'));
}

void SavedSetupsBox::Pick(int index) {
  if (index < 0 || index >= static_cast<int>(setups_.size())) return;
  const settings::SavedSetup& saved = setups_[static_cast<std::size_t>(index)];
  // A value that a box cannot hold would be clamped and then saved so: the
  // setup is not taken at all, and it stays in the file as it is.
  for (const auto& [field, member, key] : settings::kSavedFields) {
    // GivenOf turns the stored value into the number the box would show, as SetupInputsForm::Show
    // does, so it can be held against the box's bounds.
    const double given = mix::GivenOf(mix::Describe(field), saved.*member);
    const NumberBox* box = form_.SetupBox(field);
    if (!box->Holds(given)) {
      message_->setText(Q(texts_.OutsideTheField(saved.name, field, given, box->minimum(),
                                                 box->maximum(), style_)));
      return;
    }
  }
  // Starts from the form as it is, so that inputs a saved setup does not hold keep their present
  // values.
  mix::SetupInputs setup = form_.Read();
  settings::ApplySaved(saved, setup);
  picked_(setup);
}

void SavedSetupsBox::Save() {
  const std::optional<QString> name = dialogs_->AskName(
      window(), Title(), Q(texts_.SetupWindowText(SetupText::kNamePrompt)), list_->currentText());
  // A cancelled dialog and a blank name both leave the store alone. Spaces at the ends are
  // dropped: "  Reef " is saved as "Reef".
  if (!name || name->trimmed().isEmpty()) return;
  const mix::SetupInputs setup = form_.Read();
  settings::SavedSetup saved{name->trimmed().toStdString(), 0, 0, 0, 0, 0};
  for (const auto& [field, member, key] : settings::kSavedFields) {
    saved.*member = setup.*mix::Describe(field).member;
  }
  AfterChange(store_.Put(saved), Q(saved.name));
}

void SavedSetupsBox::Rename() {
  if (list_->currentIndex() < 0) return;
  const QString current = list_->currentText();
  const std::optional<QString> name = dialogs_->AskName(
      window(), Title(), Q(texts_.SetupWindowText(SetupText::kNewNamePrompt)), current);
  // The same name again, or with spaces around it, is no change, and the store is not asked.
  if (!name || name->trimmed().isEmpty() || name->trimmed() == current) return;
  const settings::StoreOutcome outcome =
      store_.Rename(current.toStdString(), name->trimmed().toStdString());
  // After a failure the old name stays chosen, since the new one may not be in the list.
  AfterChange(outcome, outcome.problem ? current : name->trimmed());
}

void SavedSetupsBox::Delete() {
  const int index = list_->currentIndex();
  if (index < 0) return;
  const std::string name = setups_[static_cast<std::size_t>(index)].name;
  if (!dialogs_->Confirm(window(), Title(), Q(texts_.DeletePrompt(name)))) return;
  AfterChange(store_.Remove(name), {});
}

void SavedSetupsBox::AfterChange(const settings::StoreOutcome& outcome, const QString& selected) {
  // The list as the file holds it now, with what other windows and programs saved meanwhile.
  ShowSaved(outcome.now, selected);
  const std::string file = store_.Path();
  QStringList messages;
  if (outcome.moved_aside) messages << Q(texts_.MovedAsideText(file, *outcome.moved_aside));
  if (outcome.problem)
    messages << Q(texts_.StoreProblemText(*outcome.problem, file, outcome.error));
  if (!outcome.now.skipped.empty()) {
    messages << Q(texts_.SkippedSetupsText(outcome.now.skipped, file));
  }
  // Replaces the text ShowSaved has just set, which is why the skipped setups are told again
  // above.
  message_->setText(messages.join(u'\n'));
}

}  // namespace nivalor::window
