// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/program.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QIcon>

#include "nivalor_version.h"

namespace nivalor::window {

void IdentifyApplication(QApplication& application) {
  application.setApplicationName(QStringLiteral("Nivalor"));
  application.setApplicationVersion(QStringLiteral(NIVALOR_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(NIVALOR_APP_ID));
  // The desktop theme's icon when installed; else the built-in one, a single
  // size that Qt scales (every file added here is decoded at once, so a small one).
  QIcon icon = QIcon::fromTheme(QStringLiteral(NIVALOR_APP_ID));
  if (icon.isNull()) icon = QIcon(QStringLiteral(":/icons/64x64/nivalor.png"));
  QApplication::setWindowIcon(icon);
}

std::optional<StartOptions> ReadStartOptions(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption check(QStringLiteral("check"));
  const QCommandLineOption chart(QStringLiteral("chart"));
  parser.addOptions({check, chart});
  if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) return std::nullopt;
  return StartOptions{parser.isSet(check), parser.isSet(chart)};
}

int RunPlanner(QApplication& application, const StartOptions& options,
               const std::function<void(TForm1&)>& shown) {
  IdentifyApplication(application);

  TForm1 form;
  form.AfterFirstActivation([&form, options] {
    if (options.chart) form.OpenChart();
    if (options.setup_check) form.OpenSetupCheck();
  });
  form.show();
  // Without a window manager nothing activates the window by itself, and the
  // start values wait for the first activation.
  form.activateWindow();
  if (shown) shown(form);
  return QApplication::exec();
}

}  // namespace nivalor::window
