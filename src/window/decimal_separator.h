#pragma once

#include <QLocale>

namespace nivalor::window {

// The decimal mark of `locale` as the number texts take it: "." when the
// locale's mark is not a single ASCII character (such as the Arabic "٫").
char DecimalSeparatorOf(const QLocale& locale);

// The decimal mark of the user's regional settings, read now.
char SystemDecimalSeparator();

}  // namespace nivalor::window
