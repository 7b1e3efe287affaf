// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves a picture of the window, for the documents in docs/ and for checking the layout by
// eye: nivalor-screenshot OUTPUT.png [--dark] [--chart | --setup-check GAS FLOW [--set OPTION
// VALUE]...
//                          [--level DEPTH:MIN]...] [--tooltip FIELD]
//                          [TMIN TMAX OVERMIN OVERMAX POMIN POMAX]
// The optional slider positions (metres, tenths) are set after the start
// values, as if the user had moved the sliders there. With --tooltip the
// tooltip of the named field (Edit13, Edit14, Label18, ...) is shown too. On a
// real display (e.g. xvfb-run) the picture is taken from the screen, so that
// the tooltip is in it. With --setup-check the picture is of the setup-check
// window, opened from the plan, with the dosing gas [%] and flow [l/min] given,
// --set giving a setup field by its nivalor-calc option ("reserve 70") and
// --level adding a level to the dive; with --chart of the main window and the
// chart window beside it. --dark shows them under a desktop's dark palette.
#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "dark_palette.h"
#include "texts/language.h"
#include "window/chart_window.h"
#include "window/form1.h"
#include "window/form1_inputs.h"
#include "window/setup_window.h"

namespace {

void Settle(int milliseconds) {
  const QDeadlineTimer deadline(milliseconds);
  while (!deadline.hasExpired()) QApplication::processEvents();
}

QPixmap Grab(const QWidget& window) {
  const QRect area = window.frameGeometry();
  return window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

// The windows from the screen, and a tooltip over them where one is shown; where they leave
// room, the window colour fills it.
QPixmap FromScreen(std::vector<const QWidget*> windows) {
  QRect area;
  for (const QWidget* window : windows) area |= window->frameGeometry();
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowType() == Qt::ToolTip) {
      windows.push_back(window);
      area |= window->frameGeometry();
    }
  }
  QPixmap picture(area.size());
  picture.fill(windows.front()->palette().color(QPalette::Window));
  QPainter painter(&picture);
  for (const QWidget* window : windows) {
    painter.drawPixmap(window->frameGeometry().topLeft() - area.topLeft(), Grab(*window));
  }
  return picture;
}

int Usage() {
  std::fprintf(
      stderr,
      "usage: nivalor-screenshot OUTPUT.png [--dark] [--chart | --setup-check GAS FLOW [--set "
      "OPTION "
      "VALUE]... [--level DEPTH:MIN]...] [--tooltip FIELD] [TMIN TMAX OVERMIN OVERMAX POMIN "
      "POMAX]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // In the user's language, as the program starts.
  nivalor::texts::UseUserLanguage(application);
  QStringList args = QApplication::arguments().mid(1);
  if (args.isEmpty()) return Usage();
  const QString output = args.takeFirst();
  if (!args.isEmpty() && args.front() == QStringLiteral("--dark")) {
    args.removeFirst();
    QApplication::setPalette(nivalor::tools::DarkPalette());
  }
  const bool chart = !args.isEmpty() && args.front() == QStringLiteral("--chart");
  if (chart) args.removeFirst();
  const bool setup_check = args.size() >= 3 && args.front() == QStringLiteral("--setup-check");
  double gas = 0, flow = 0;
  if (setup_check) {
    gas = args.at(1).toDouble();
    flow = args.at(2).toDouble();
    args = args.mid(3);
  }
  std::vector<std::pair<QString, double>> fields;
  QStringList levels;
  while (setup_check && args.size() >= 2) {
    if (args.front() == QStringLiteral("--set") && args.size() >= 3) {
      fields.emplace_back(args.at(1), args.at(2).toDouble());
      args = args.mid(3);
    } else if (args.front() == QStringLiteral("--level")) {
      levels << args.at(1);
      args = args.mid(2);
    } else {
      break;
    }
  }
  QString tooltip_field;
  if (args.size() >= 2 && args.front() == QStringLiteral("--tooltip")) {
    tooltip_field = args.at(1);
    args = args.mid(2);
  }
  if (!args.isEmpty() && args.size() != 6) return Usage();

  nivalor::window::TForm1 form;
  form.show();
  form.activateWindow();
  // The start values appear on the first activation.
  if (!QTest::qWaitForWindowActive(&form)) {
    std::fprintf(stderr, "nivalor-screenshot: the window was never activated\n");
    return 1;
  }
  for (qsizetype i = 0; i < args.size(); ++i) {
    (form.*nivalor::window::kInputControls[i].slider.member).SetPosition(args.at(i).toInt());
  }
  const bool on_screen = QGuiApplication::platformName() != QStringLiteral("offscreen");
  if (on_screen && !tooltip_field.isEmpty()) {
    QWidget* field = form.findChild<QWidget*>(tooltip_field);
    if (field == nullptr) return Usage();
    // As the pointer resting on the field asks for it: the words are composed then.
    const QPoint below = field->rect().bottomLeft();
    QHelpEvent asked(QEvent::ToolTip, below, field->mapToGlobal(below));
    QApplication::sendEvent(field, &asked);
  }
  Settle(on_screen ? 1000 : 50);
  std::vector<QWidget*> shown = {&form};
  if (chart) {
    form.OpenChart();
    shown.push_back(form.Chart());
    Settle(on_screen ? 1000 : 50);
  }
  if (setup_check) {
    form.OpenSetupCheck();
    form.SetupCheck()->SetupBox(nivalor::mix::SetupField::kGas)->setValue(gas);
    form.SetupCheck()->SetupBox(nivalor::mix::SetupField::kFlow)->setValue(flow);
    for (const std::pair<QString, double>& given : fields) {
      // Named apart: a lambda cannot capture a structured binding in every compiler we use.
      const QString& option = given.first;
      const auto* field = std::find_if(
          nivalor::mix::kSetupFields.begin(), nivalor::mix::kSetupFields.end(),
          [&option](const nivalor::mix::SetupFieldDescription& f) { return option == f.option; });
      if (field == nivalor::mix::kSetupFields.end()) return Usage();
      form.SetupCheck()->SetupBox(field->id)->setValue(given.second);
    }
    nivalor::window::LevelTable& table = *form.SetupCheck()->Levels();
    for (const QString& level : levels) {
      const QStringList parts = level.split(u':');
      if (parts.size() != 2) return Usage();
      QTest::mouseClick(table.AddButton(), Qt::LeftButton);
      const int row = table.Table()->rowCount() - 1;
      table.Table()->item(row, 0)->setText(parts.at(0));
      table.Table()->item(row, 1)->setText(parts.at(1));
    }
    // Where the answers scroll, the levels are what the picture is for.
    if (!levels.isEmpty()) form.SetupCheck()->AnswersScroll()->ensureWidgetVisible(&table, 0, 0);
    shown = {form.SetupCheck()};
    Settle(on_screen ? 1000 : 50);
  }
  const QPixmap picture =
      on_screen ? FromScreen({shown.begin(), shown.end()}) : shown.front()->grab();
  if (!picture.save(output)) {
    std::fprintf(stderr, "nivalor-screenshot: cannot write %s\n", qPrintable(output));
    return 1;
  }
  return 0;
}
