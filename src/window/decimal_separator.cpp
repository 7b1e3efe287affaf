#include "window/decimal_separator.h"

#include <QString>

namespace nivalor::window {

char DecimalSeparatorOf(const QLocale& locale) {
  const QString mark = locale.decimalPoint();
  if (mark.size() != 1 || mark[0].unicode() >= 0x80) return '.';
  return static_cast<char>(mark[0].unicode());
}

char SystemDecimalSeparator() { return DecimalSeparatorOf(QLocale::system()); }

}  // namespace nivalor::window
