// Saves a picture of the window at its start values, for the README and for
// checking the layout by eye: nivalor-screenshot OUTPUT.png
#include <QApplication>
#include <QDeadlineTimer>
#include <QPixmap>
#include <QString>
#include <cstdio>

#include "window/form1.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: nivalor-screenshot OUTPUT.png\n");
    return 2;
  }
  nivalor::window::TForm1 form;
  form.show();
  form.activateWindow();
  // The start values appear on the first activation.
  const QDeadlineTimer deadline(5000);
  while (!form.isActiveWindow() && !deadline.hasExpired()) QApplication::processEvents();
  QApplication::processEvents();
  if (!form.isActiveWindow() || !form.grab().save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "nivalor-screenshot: no picture taken\n");
    return 1;
  }
  return 0;
}
