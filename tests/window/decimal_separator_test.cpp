#include "window/decimal_separator.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace nivalor::window {
namespace {

TEST(DecimalSeparatorOf, TakesASingleAsciiMarkAndFallsBackToAPoint) {
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::German, QLocale::Germany)), ',');
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), '.');
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::German, QLocale::Switzerland)), '.');
  EXPECT_EQ(DecimalSeparatorOf(QLocale::c()), '.');
  // The Arabic decimal mark is not one byte.
  ASSERT_NE(QLocale(QLocale::Arabic, QLocale::Egypt).decimalPoint(), ".");
  EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::Arabic, QLocale::Egypt)), '.');
}

TEST(SystemDecimalSeparator, FollowsTheUserLocale) {
  // The test runs under LC_ALL=de_DE.UTF-8.
  EXPECT_EQ(SystemDecimalSeparator(), ',');
}

}  // namespace
}  // namespace nivalor::window
