#include <QApplication>

#include "window/form1.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Nivalor"));
  QApplication::setApplicationDisplayName(QStringLiteral("Nivalor"));

  nivalor::window::TForm1 form;
  form.show();
  // Without a window manager nothing activates the window by itself, and the
  // start values wait for the first activation.
  form.activateWindow();
  return QApplication::exec();
}
