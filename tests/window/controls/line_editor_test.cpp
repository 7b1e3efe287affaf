// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/line_editor.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <functional>
#include <stdexcept>
#include <vector>

#include "support/named_case.h"
#include "test_support.h"

namespace nivalor::window::controls {
namespace {

using testing_support::PrintTo;

// An editor whose change handler records the text it sees each time it runs.
class LineEditorTest : public ::testing::Test {
 protected:
  LineEditorTest() {
    editor_.SetOnChange([this] { seen_.push_back(editor_.Text()); });
  }

  // Fills the editor without recording it, so a test sees only what it does itself.
  void StartWith(const QString& text) {
    editor_.SetText(text);
    seen_.clear();
  }

  QLineEdit& widget() { return *editor_.Widget(); }

  LineEditor editor_;
  std::vector<QString> seen_;
};

TEST_F(LineEditorTest, SetTextWithNewTextFiresOnceSeeingIt) {
  StartWith(QStringLiteral("1"));

  editor_.SetText(QStringLiteral("12,5"));

  EXPECT_EQ(seen_, std::vector{QStringLiteral("12,5")});
  EXPECT_EQ(widget().text(), QStringLiteral("12,5"));
}

TEST_F(LineEditorTest, SetTextWithShownTextLeavesTheFieldUntouched) {
  StartWith(QStringLiteral("12,5"));
  widget().setCursorPosition(1);

  editor_.SetText(QStringLiteral("12,5"));

  EXPECT_TRUE(seen_.empty());
  // Replacing the text would have put the cursor at its end.
  EXPECT_EQ(widget().cursorPosition(), 1);
}

TEST_F(LineEditorTest, HandlerExceptionFromSetTextReachesTheCallerUnreported) {
  const CapturedReports reports;
  editor_.SetOnChange([] { throw std::runtime_error("Ungültige Zahl"); });

  EXPECT_THROW(editor_.SetText(QStringLiteral("x")), std::runtime_error);

  EXPECT_EQ(editor_.Text(), QStringLiteral("x"));
  EXPECT_TRUE(reports.Texts().empty());
}

struct UserEditCase {
  const char* name;
  QString start;
  std::function<void(QLineEdit&)> edit;
  std::vector<QString> seen;
};

class LineEditorUserEditTest : public LineEditorTest,
                               public ::testing::WithParamInterface<UserEditCase> {};

TEST_P(LineEditorUserEditTest, FiresAfterEveryChangeOfTheText) {
  StartWith(GetParam().start);

  GetParam().edit(widget());

  EXPECT_EQ(seen_, GetParam().seen);
}

void Paste(QLineEdit& widget, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
}

const UserEditCase kUserEdits[] = {
    {"typing_two_digits",
     QString(),
     [](QLineEdit& w) { QTest::keyClicks(&w, "12"); },
     {QStringLiteral("1"), QStringLiteral("12")}},
    {"typing_over_selection",
     QStringLiteral("10"),
     [](QLineEdit& w) {
       w.selectAll();
       QTest::keyClicks(&w, "2");
     },
     {QStringLiteral("2")}},
    {"backspace_to_empty",
     QStringLiteral("7"),
     [](QLineEdit& w) { QTest::keyClick(&w, Qt::Key_Backspace); },
     {QString()}},
    {"delete_at_end_changes_nothing",
     QStringLiteral("7"),
     [](QLineEdit& w) { QTest::keyClick(&w, Qt::Key_Delete); },
     {}},
    {"paste_fires_once",
     QStringLiteral("1"),
     [](QLineEdit& w) { Paste(w, QStringLiteral("3,75")); },
     {QStringLiteral("13,75")}},
    {"cut_selection",
     QStringLiteral("42"),
     [](QLineEdit& w) {
       w.selectAll();
       QTest::keyClick(&w, Qt::Key_X, Qt::ControlModifier);
     },
     {QString()}},
    {"undo_typing",
     QString(),
     [](QLineEdit& w) {
       QTest::keyClicks(&w, "5");
       QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
     },
     {QStringLiteral("5"), QString()}},
};

INSTANTIATE_TEST_SUITE_P(Edits, LineEditorUserEditTest, ::testing::ValuesIn(kUserEdits),
                         testing_support::CaseName());

TEST_F(LineEditorTest, HandlerErrorOnTypingIsReportedAndTheTypedTextStays) {
  const CapturedReports reports;
  editor_.SetOnChange([] { throw std::runtime_error("Keine Zahl"); });

  QTest::keyClicks(&widget(), "a");

  EXPECT_EQ(reports.Texts(), std::vector{QStringLiteral("Keine Zahl.")});
  EXPECT_EQ(editor_.Text(), QStringLiteral("a"));
}

}  // namespace
}  // namespace nivalor::window::controls
