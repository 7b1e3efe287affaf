// Saves a picture of the window, for the README and for checking the layout by
// eye: nivalor-screenshot OUTPUT.png [TMIN TMAX OVERMIN OVERMAX POMIN POMAX]
// The optional slider positions (metres, tenths) are set after the start
// values, as if the user had moved the sliders there; the tooltip of the
// dosing-flow field is then shown too. On a real display (e.g. xvfb-run) the
// picture is taken from the screen, so that the tooltip is in it.
#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QToolTip>
#include <cstdio>
#include <cstdlib>

#include "window/form1.h"

namespace {

void Settle(int milliseconds) {
  const QDeadlineTimer deadline(milliseconds);
  while (!deadline.hasExpired()) QApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc != 2 && argc != 8) {
    std::fprintf(stderr,
                 "usage: nivalor-screenshot OUTPUT.png [TMIN TMAX OVERMIN OVERMAX POMIN POMAX]\n");
    return 2;
  }
  nivalor::window::TForm1 form;
  form.show();
  form.activateWindow();
  // The start values appear on the first activation.
  if (!QTest::qWaitForWindowActive(&form)) {
    std::fprintf(stderr, "nivalor-screenshot: the window was never activated\n");
    return 1;
  }
  const bool on_screen = QGuiApplication::platformName() != QStringLiteral("offscreen");
  if (argc == 8) {
    nivalor::window::Slider* sliders[] = {&form.Tmin,    &form.Tmax,  &form.overmin,
                                          &form.overmax, &form.pomin, &form.pomax};
    for (int i = 0; i < 6; ++i) sliders[i]->SetPosition(std::atoi(argv[2 + i]));
    if (on_screen) {
      QWidget* field = form.Edit13.Widget();
      QToolTip::showText(field->mapToGlobal(field->rect().bottomLeft()), field->toolTip(), field);
    }
  }
  Settle(on_screen ? 1000 : 50);
  const QPixmap picture =
      on_screen ? form.screen()->grabWindow(0, form.x(), form.y(), form.frameGeometry().width(),
                                            form.frameGeometry().height())
                : form.grab();
  if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "nivalor-screenshot: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
