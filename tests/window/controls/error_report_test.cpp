#include "window/controls/error_report.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <vector>

#include "support/named_case.h"
#include "test_support.h"

namespace nivalor::window::controls {
namespace {

using testing_support::PrintTo;

struct PeriodCase {
  const char* name;
  QString message;
  QString shown;
};

class ErrorPeriodTest : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(ErrorPeriodTest, IsAppendedUnlessTheMessageEndsInPeriodOrBelow) {
  const CapturedReports reports;

  ReportError(GetParam().message);

  EXPECT_EQ(reports.Texts(), std::vector{GetParam().shown});
}

const PeriodCase kPeriodCases[] = {
    {"Letter", QStringLiteral("Datei fehlt"), QStringLiteral("Datei fehlt.")},
    {"SingleLetter", QStringLiteral("x"), QStringLiteral("x.")},
    {"UmlautSortsAbovePeriod", QStringLiteral("Zu groß für ü"), QStringLiteral("Zu groß für ü.")},
    {"SlashJustAbovePeriod", QStringLiteral("a/"), QStringLiteral("a/.")},
    {"Period", QStringLiteral("Fertig."), QStringLiteral("Fertig.")},
    {"Exclamation", QStringLiteral("Halt!"), QStringLiteral("Halt!")},
    {"Space", QStringLiteral("Ende "), QStringLiteral("Ende ")},
    {"DashJustBelowPeriod", QStringLiteral("Wert -"), QStringLiteral("Wert -")},
    {"Empty", QString(), QString()},
};

INSTANTIATE_TEST_SUITE_P(Messages, ErrorPeriodTest, ::testing::ValuesIn(kPeriodCases),
                         testing_support::CaseName());

struct GuardCase {
  const char* name;
  std::function<void()> code;
  QString shown;
};

class GuardUserEventTest : public ::testing::TestWithParam<GuardCase> {};

TEST_P(GuardUserEventTest, ReportsWhatTheCodeThrowsAndReturns) {
  const CapturedReports reports;

  GuardUserEvent(GetParam().code);

  EXPECT_EQ(reports.Texts(), std::vector{GetParam().shown});
}

const GuardCase kGuardCases[] = {
    {"StandardExceptionInUtf8", [] { throw std::runtime_error("Größe unzulässig"); },
     QStringLiteral("Größe unzulässig.")},
    {"AnythingElse", [] { throw 42; }, UnknownErrorMessage() + u'.'},
};

INSTANTIATE_TEST_SUITE_P(Thrown, GuardUserEventTest, ::testing::ValuesIn(kGuardCases),
                         testing_support::CaseName());

TEST(GuardUserEvent, CodeThatSucceedsReportsNothing) {
  const CapturedReports reports;
  bool ran = false;

  GuardUserEvent([&] { ran = true; });

  EXPECT_TRUE(ran);
  EXPECT_TRUE(reports.Texts().empty());
}

TEST(ScopedErrorSink, EndingRestoresTheReceiverBefore) {
  const CapturedReports outer;
  {
    const CapturedReports inner;
    ReportError(QStringLiteral("innen"));
    EXPECT_EQ(inner.Texts(), std::vector{QStringLiteral("innen.")});
  }
  ReportError(QStringLiteral("außen"));

  EXPECT_EQ(outer.Texts(), std::vector{QStringLiteral("außen.")});
}

TEST(ReportError, ALongMessageKeepsItsStartAndEnd) {
  const CapturedReports reports;
  const QString pasted(100000, u'7');
  ReportError("'" + pasted + "' ist kein gültiger Gleitkommawert");
  ASSERT_EQ(reports.Texts().size(), 1u);
  const QString& shown = reports.Texts()[0];
  EXPECT_EQ(shown.size(), 181);
  EXPECT_TRUE(shown.startsWith("'777")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(u'…'));
  EXPECT_TRUE(shown.endsWith("777' ist kein gültiger Gleitkommawert.")) << shown.toStdString();

  const QString limit(199, u'x');
  ReportError(limit);
  EXPECT_EQ(reports.Texts()[1], limit + ".");
}

TEST(ReportError, WithoutSinkShowsModalErrorBoxWithOkOnly) {
  QCoreApplication::setApplicationName(QStringLiteral("Nivalor Probe"));
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString caption;
  QString text;
  QMessageBox::StandardButtons buttons;
  bool modal = false;
  bool plain = false;
  // Runs once the box's own event loop has started: reads the box and closes it. Tied to a
  // local object so that it can never run after this test has ended.
  const QObject test_scope;
  QTimer::singleShot(0, &test_scope, [&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(window);
      if (box == nullptr || !box->isVisible()) continue;
      icon = box->icon();
      caption = box->windowTitle();
      text = box->text();
      plain = box->textFormat() == Qt::PlainText;
      buttons = box->standardButtons();
      modal = QApplication::activeModalWidget() == box;
      box->accept();
    }
  });

  ReportError(QStringLiteral("Datei <b>fehlt"));

  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(caption, QStringLiteral("Nivalor Probe"));
  EXPECT_EQ(text, QStringLiteral("Datei <b>fehlt."));
  EXPECT_TRUE(plain);
  EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  EXPECT_TRUE(modal);
}

}  // namespace
}  // namespace nivalor::window::controls
