// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The manual window's find bar, driven by its keys.
#include "window/manual_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

namespace nivalor::window {
namespace {

class ManualFind : public testing::Test {
 protected:
  void SetUp() override {
    window_.show();
    QApplication::setActiveWindow(&window_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  // The keys, to whichever control of the window has the focus.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = window_.focusWidget() ? window_.focusWidget() : &window_;
    QTest::keyClick(focused, key, modifiers);
  }

  // Ctrl+F, the term typed into the find field, and Enter.
  void Search(const QString& term) {
    Press(Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(window_.FindField(), term);
    Press(Qt::Key_Return);
  }

  // Where the term stands in the page, in order, whatever its case.
  std::vector<int> Places(const QString& term) const {
    std::vector<int> places;
    QTextCursor at(window_.Browser()->document());
    while (!(at = window_.Browser()->document()->find(term, at)).isNull()) {
      places.push_back(at.selectionStart());
    }
    return places;
  }

  int Selected() const { return window_.Browser()->textCursor().selectionStart(); }
  QString Message() const { return window_.FindMessage()->text(); }

  ManualWindow window_{QStringLiteral("Handbuch"), QStringLiteral("de")};
};

// Ctrl+F opens the bar with the focus in its field; Enter finds the first place
// of the term, whatever its case; F3 the next and Shift+F3 the one before.
TEST_F(ManualFind, FindsTheTermWhateverItsCaseThenTheNextAndThePrevious) {
  EXPECT_FALSE(window_.FindBar()->isVisible());
  const std::vector<int> places = Places(QStringLiteral("ausrüstung"));
  ASSERT_GE(places.size(), 3u);
  Search(QStringLiteral("AUSRÜSTUNG"));
  EXPECT_TRUE(window_.FindBar()->isVisible());
  EXPECT_EQ(window_.focusWidget(), window_.FindField());
  EXPECT_EQ(Selected(), places[0]);
  EXPECT_EQ(window_.Browser()->textCursor().selectedText().toLower(), "ausrüstung");
  EXPECT_EQ(Message(), "");
  Press(Qt::Key_F3);
  EXPECT_EQ(Selected(), places[1]);
  Press(Qt::Key_Return);
  EXPECT_EQ(Selected(), places[2]);
  Press(Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(Selected(), places[1]);
  // Ctrl+F again: back in the field, its term selected to be typed over.
  window_.Browser()->setFocus();
  Press(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(window_.focusWidget(), window_.FindField());
  EXPECT_EQ(window_.FindField()->selectedText(), "AUSRÜSTUNG");
}

// Past the last place the search goes on from the start, and back past the
// first from the end, and says so.
TEST_F(ManualFind, GoesRoundThePagesEndAndSaysSo) {
  const std::vector<int> places = Places(QStringLiteral("Flasche"));
  ASSERT_GE(places.size(), 2u);
  Search(QStringLiteral("flasche"));
  ASSERT_EQ(Selected(), places.front());
  Press(Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(Selected(), places.back());
  EXPECT_EQ(Message(), "Am Anfang angekommen, vom Ende an weitergesucht.");
  Press(Qt::Key_F3);
  EXPECT_EQ(Selected(), places.front());
  EXPECT_EQ(Message(), "Am Ende angekommen, vom Anfang an weitergesucht.");
  Press(Qt::Key_F3);
  EXPECT_EQ(Selected(), places[1]);
  EXPECT_EQ(Message(), "") << "found straight on";
}

// A term the page does not hold is said in words in the bar; the selection stays.
TEST_F(ManualFind, SaysATermThePageDoesNotHold) {
  Search(QStringLiteral("Dosiergas"));
  const int found = Selected();
  ASSERT_GT(window_.Browser()->textCursor().selectedText().size(), 0);
  window_.FindField()->clear();
  QTest::keyClicks(window_.FindField(), QStringLiteral("Xylophon"));
  EXPECT_EQ(Message(), "") << "typing clears what the last search said";
  Press(Qt::Key_Return);
  EXPECT_EQ(Message(), "„Xylophon“ steht nicht im Handbuch.");
  EXPECT_EQ(Selected(), found);
  EXPECT_EQ(window_.Browser()->textCursor().selectedText(), "Dosiergas");
}

// Esc closes the open bar and leaves the window; with the bar closed it closes the window.
TEST_F(ManualFind, EscClosesTheBarThenTheWindow) {
  Search(QStringLiteral("Dosierung"));
  ASSERT_TRUE(window_.FindBar()->isVisible());
  Press(Qt::Key_Escape);
  EXPECT_FALSE(window_.FindBar()->isVisible());
  EXPECT_TRUE(window_.isVisible());
  EXPECT_EQ(window_.focusWidget(), window_.Browser());
  Press(Qt::Key_Escape);
  EXPECT_FALSE(window_.isVisible());
}

// F3 with the bar closed opens it again and finds on with the last term.
TEST_F(ManualFind, FThreeWithTheBarClosedFindsOn) {
  const std::vector<int> places = Places(QStringLiteral("Dosierung"));
  ASSERT_GE(places.size(), 2u);
  Search(QStringLiteral("Dosierung"));
  Press(Qt::Key_Escape);
  ASSERT_FALSE(window_.FindBar()->isVisible());
  Press(Qt::Key_F3);
  EXPECT_TRUE(window_.FindBar()->isVisible());
  EXPECT_EQ(Selected(), places[1]);
}

}  // namespace
}  // namespace nivalor::window
