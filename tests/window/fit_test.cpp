// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The further windows on the screen this run is given (CTest runs it on several,
// at 1× and 2×), at the system font and at 1,5 times it: each opens whole on the
// screen and clear of the main window's results, and every text in it is whole.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <string>

#include "chart/chart_labels.h"
#include "preview_probe.h"
#include "window/chart_window.h"
#include "window/form1.h"
#include "window/problems_window.h"
#include "window/setup_window.h"

namespace nivalor::window {
namespace {

// The size the run's screen is to have, in Qt's pixels ("1280x720").
QSize NamedScreen() {
  const QStringList size = qEnvironmentVariable("NIVALOR_FIT_SCREEN").split(u'x');
  return size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
}

TEST(FitScreen, IsTheOneTheRunNames) {
  ASSERT_TRUE(NamedScreen().isValid()) << "NIVALOR_FIT_SCREEN names no size";
  EXPECT_EQ(QGuiApplication::primaryScreen()->geometry().size(), NamedScreen());
}

QRect OnScreen(const QWidget& widget) {
  return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// Each text of `root` shown whole: a line that does not wrap fits its width, a
// wrapped one its height; controls have the room their contents ask for, and
// nothing reaches past `root`'s right edge.
void ExpectEveryTextWhole(const QWidget& root) {
  for (const QLabel* label : root.findChildren<QLabel*>()) {
    if (!label->isVisibleTo(&root) || label->text().isEmpty()) continue;
    const QString name =
        label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    SCOPED_TRACE(name.toStdString());
    if (label->wordWrap()) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height());
    } else {
      for (const QString& line : label->text().split(u'\n')) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width());
      }
    }
    EXPECT_LE(label->mapTo(&root, QPoint(label->width(), 0)).x(), root.width());
  }
  for (const QWidget* control : root.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&root)) continue;
    if (qobject_cast<const QAbstractSpinBox*>(control) == nullptr &&
        qobject_cast<const QAbstractButton*>(control) == nullptr) {
      continue;
    }
    SCOPED_TRACE(control->accessibleName().toStdString());
    EXPECT_GE(control->width(), control->minimumSizeHint().width());
    EXPECT_GE(control->height(), control->minimumSizeHint().height());
    EXPECT_LE(control->mapTo(&root, QPoint(control->width(), 0)).x(), root.width());
  }
  for (const QGroupBox* group : root.findChildren<QGroupBox*>()) {
    EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()), group->width());
  }
}

class Fit : public testing::TestWithParam<double> {
 protected:
  void SetUp() override {
    QFont font = system_font_;
    font.setPointSizeF(system_font_.pointSizeF() * GetParam());
    QApplication::setFont(font);
    form_.emplace([] { return mix::NumberStyle{','}; });
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&*form_));
  }
  void TearDown() override {
    form_.reset();
    QApplication::setFont(system_font_);
  }

  // Where a further window lies once it is shown and laid out: beside the main
  // window's results, or (a workspace) in front of it.
  enum class Place { kBeside, kInFront };
  void ExpectPlacedWhole(QWidget& window, Place place = Place::kBeside) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    const QRect screen = form_->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(window.frameGeometry()))
        << "on " << screen.width() << "x" << screen.height() << " at " << window.x() << ","
        << window.y() << " " << window.width() << "x" << window.height();
    if (place == Place::kBeside) {
      EXPECT_FALSE(window.frameGeometry().intersects(OnScreen(*form_->Bevel1.Widget())))
          << "the main window's results stay in sight";
    }
  }

  const QFont system_font_ = QApplication::font();
  std::optional<TForm1> form_;
};

// The setup check opens with its answers in sight: the verdict, the key figures
// and the loop chart lie inside its answers' pane without a turn of the wheel,
// whether the panes stand side by side or the answers above the inputs.
TEST_P(Fit, TheSetupCheckShowsItsAnswersWithoutScrollingAndEveryLineWhole) {
  form_->OpenSetupCheck();
  SetupCheckWindow& check = *form_->SetupCheck();
  ExpectPlacedWhole(check, Place::kInFront);
  ASSERT_FALSE(check.Warnings()->Text().isEmpty()) << "the start plan's warnings are shown";
  const QScrollArea& answers = *check.AnswersScroll();
  EXPECT_EQ(answers.horizontalScrollBar()->maximum(), 0) << "it never scrolls sideways";
  const QRect visible = answers.viewport()->rect();
  for (const QWidget* part : {static_cast<const QWidget*>(check.Verdict()),
                              static_cast<const QWidget*>(check.KeyFigures()),
                              static_cast<const QWidget*>(check.Chart())}) {
    SCOPED_TRACE(part->metaObject()->className());
    const QRect at(part->mapTo(answers.viewport(), QPoint(0, 0)), part->size());
    EXPECT_TRUE(visible.contains(at))
        << "at " << at.y() << " to " << at.bottom() << " of " << visible.height();
  }
  EXPECT_GE(check.Chart()->height(), 220);
  EXPECT_GE(check.Profile()->height(), 220);
  for (const QScrollArea* pane : check.findChildren<QScrollArea*>()) {
    if (pane->widget() != nullptr && pane->isVisibleTo(&check)) {
      ExpectEveryTextWhole(*pane->widget());
    }
  }
}

TEST_P(Fit, TheChartWindowShowsItsHeadlineAndEveryNoteWhole) {
  form_->OpenChart();
  ChartWindow& chart = *form_->Chart();
  ExpectPlacedWhole(chart);
  const ChartView& view = *chart.View();
  const chart::ChartLayout layout(view.Content(), QRectF(view.rect()));
  const chart::ChartGeometry& geometry = layout.Geometry();
  const QRectF area(view.rect());
  ASSERT_FALSE(geometry.Notes().empty()) << "the start plan has warnings and notices";
  EXPECT_TRUE(area.contains(geometry.Headline()));
  for (const QRectF& note : geometry.Notes()) EXPECT_TRUE(area.contains(note));
  EXPECT_GE(geometry.Plot().height(), 100) << "the plot keeps a readable height";
}

TEST_P(Fit, TheWarningsWindowWrapsInsideTheScreen) {
  form_->OpenProblems();
  ProblemsWindow& problems = *form_->Problems();
  ExpectPlacedWhole(problems);
  const auto* text = problems.findChild<QPlainTextEdit*>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_EQ(text->horizontalScrollBar()->maximum(), 0);
}

// Every screen here is wide enough for an A4 page at 100 % (794 pixels at 96 dpi)
// and lower than it: the print preview shows the page's top at 100 %, as high as
// the screen, whole on it.
TEST_P(Fit, ThePrintPreviewShowsTheCardAtFullSizeAsHighAsTheScreen) {
  QAction* preview = nullptr;
  for (QAction* action : form_->actions()) {
    if (action->text() == "Druck&vorschau…") preview = action;
  }
  ASSERT_NE(preview, nullptr);
  const ShownPreview seen = PreviewShownBy(*form_, *preview);
  ASSERT_TRUE(seen.shown);
  EXPECT_TRUE(seen.screen.contains(seen.frame))
      << seen.frame.width() << "x" << seen.frame.height() << " at " << seen.frame.x() << ","
      << seen.frame.y();
  EXPECT_EQ(seen.frame.height(), seen.screen.height());
  EXPECT_EQ(seen.zoom_mode, QPrintPreviewWidget::CustomZoom);
  EXPECT_DOUBLE_EQ(seen.zoom, 1.0);
  EXPECT_LE(seen.page_width, seen.view_width) << "the page's whole width in sight";
  EXPECT_GT(seen.page_width, 794);
  EXPECT_TRUE(seen.at_top);
}

INSTANTIATE_TEST_SUITE_P(Fonts, Fit, testing::Values(1.0, 1.5),
                         [](const testing::TestParamInfo<double>& info) {
                           return info.param == 1.0 ? std::string("system_font")
                                                    : std::string("font_one_and_a_half");
                         });

}  // namespace
}  // namespace nivalor::window
