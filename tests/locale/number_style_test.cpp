// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "locale/number_style.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace nivalor::locale {
namespace {

TEST(NumberStyleOf, TakesASingleAsciiMarkAndFallsBackToAPoint) {
  EXPECT_EQ(NumberStyleOf(QLocale(QLocale::German, QLocale::Germany)).decimal_mark, ',');
  EXPECT_EQ(NumberStyleOf(QLocale(QLocale::English, QLocale::UnitedStates)).decimal_mark, '.');
  EXPECT_EQ(NumberStyleOf(QLocale(QLocale::German, QLocale::Switzerland)).decimal_mark, '.');
  EXPECT_EQ(NumberStyleOf(QLocale::c()).decimal_mark, '.');
  // The Arabic decimal mark is not one byte.
  ASSERT_NE(QLocale(QLocale::Arabic, QLocale::Egypt).decimalPoint(), ".");
  EXPECT_EQ(NumberStyleOf(QLocale(QLocale::Arabic, QLocale::Egypt)).decimal_mark, '.');
}

TEST(SystemNumberStyle, FollowsTheUserLocale) {
  // The test runs under LC_ALL=de_DE.UTF-8.
  EXPECT_EQ(SystemNumberStyle().decimal_mark, ',');
}

}  // namespace
}  // namespace nivalor::locale
