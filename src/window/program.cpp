#include "window/program.h"

#include <QIcon>
#include <QSize>

#include "nivalor_version.h"

namespace nivalor::window {

void IdentifyApplication(QApplication& application) {
  application.setApplicationName(QStringLiteral("Nivalor"));
  application.setApplicationDisplayName(QStringLiteral("Nivalor"));
  application.setApplicationVersion(QStringLiteral(NIVALOR_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(NIVALOR_APP_ID));
  QIcon bundled;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    bundled.addFile(QStringLiteral(":/icons/%1x%1/nivalor.png").arg(size), QSize(size, size));
  }
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral(NIVALOR_APP_ID), bundled));
}

int RunPlanner(QApplication& application, const std::function<void(TForm1&)>& shown) {
  IdentifyApplication(application);

  TForm1 form;
  form.show();
  // Without a window manager nothing activates the window by itself, and the
  // start values wait for the first activation.
  form.activateWindow();
  if (shown) shown(form);
  return QApplication::exec();
}

}  // namespace nivalor::window
