// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/program.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <span>
#include <string_view>

#include "nivalor_version.h"
#include "settings/setup_store.h"
#include "texts/language.h"
#include "window/window_memory.h"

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

bool LoadQtTranslations(QApplication& application, const QLocale& locale) {
  auto* translator = new QTranslator(&application);
  // "qt" gathers the catalogues of Qt's modules (qtbase, ...).
  if (translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return QCoreApplication::installTranslator(translator);
  }
  delete translator;
  return false;
}

namespace {

// Qt's own options, which its application object takes from the arguments:
// those that take a value (as the next argument or after "="), and switches.
constexpr std::string_view kQtValueOptions[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger"};
constexpr std::string_view kQtSwitches[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

bool Listed(std::string_view name, std::span<const std::string_view> list) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

StartArguments ReadStartArguments(const std::vector<std::string>& arguments) {
  StartArguments start;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    if (arg == "--check") {
      start.options.setup_check = true;
    } else if (arg == "--chart") {
      start.options.chart = true;
    } else if (arg == "--help" || arg == "-h") {
      start.help = true;
    } else if (arg == "--version") {
      start.version = true;
    } else {
      // Qt takes its options with one dash or two.
      std::string_view name(arg);
      if (name.starts_with("--")) name.remove_prefix(1);
      if (!name.starts_with("-")) {
        if (!start.unknown) start.unknown = arg;
        continue;
      }
      name.remove_prefix(1);
      const std::size_t equals = name.find('=');
      const std::string_view plain = name.substr(0, equals);
      if (Listed(plain, kQtValueOptions)) {
        start.platform_given = start.platform_given || plain == "platform";
        if (equals == std::string_view::npos) ++i;  // its value follows
      } else if (!Listed(plain, kQtSwitches) && !start.unknown) {
        start.unknown = arg;
      }
    }
  }
  return start;
}

int RunPlanner(QApplication& application, const StartOptions& options,
               const std::function<void(TForm1&)>& shown) {
  IdentifyApplication(application);
  // Our texts and Qt's dialogs in one language: the user's where Nivalor speaks it.
  LoadQtTranslations(application, QLocale(texts::UseUserLanguage(application)));

  TForm1 form;
  // Where the windows were and the card's folder, in the user's settings file.
  WindowMemory memory(form, settings::SetupStore(settings::SetupStore::DefaultPath()));
  memory.Keep(form, WindowMemory::Keeps::kPlace);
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
