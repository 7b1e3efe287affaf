#include "window/program.h"

namespace nivalor::window {

int RunPlanner(QApplication& application, const std::function<void(TForm1&)>& shown) {
  application.setApplicationName(QStringLiteral("Nivalor"));
  application.setApplicationDisplayName(QStringLiteral("Nivalor"));

  TForm1 form;
  form.show();
  // Without a window manager nothing activates the window by itself, and the
  // start values wait for the first activation.
  form.activateWindow();
  if (shown) shown(form);
  return QApplication::exec();
}

}  // namespace nivalor::window
