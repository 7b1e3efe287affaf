// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The window and nivalor-calc write numbers with the same decimal mark under
// every locale Qt knows: both programs are started with LC_ALL set to it, as a
// user's session would start them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <deque>
#include <map>
#include <memory>

#include "locale/number_style.h"

namespace nivalor::locale {
namespace {

// Every locale Qt knows, by a name LC_ALL can carry: language, script where it
// is not the default, territory.
QStringList AllLocaleNames() {
  QSet<QString> names;
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    names.insert(locale.bcp47Name().replace(u'-', u'_'));
  }
  QStringList sorted(names.begin(), names.end());
  sorted.sort();
  return sorted;
}

// What one program shows under one locale.
struct ProgramRun {
  QString locale;
  bool window;
  std::unique_ptr<QProcess> process;
};

std::unique_ptr<QProcess> Start(const QString& program, const QStringList& arguments,
                                const QString& locale) {
  auto process = std::make_unique<QProcess>();
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("LC_NUMERIC"));
  environment.remove(QStringLiteral("LANG"));
  environment.insert(QStringLiteral("LC_ALL"), locale);
  // The language stays German, whatever the locale: the mark follows the locale
  // alone, and the report's line is found by its German caption.
  environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
  process->setProcessEnvironment(environment);
  process->start(program, arguments);
  return process;
}

// The decimal mark of "11,6" (window) or of the report line "Dosierung [l/min]: 11,6".
QChar MarkOf(const QString& output, bool window) {
  const QString before = window ? QStringLiteral("11") : QStringLiteral("Dosierung [l/min]: 11");
  const qsizetype at = output.indexOf(before);
  return at >= 0 && at + before.size() < output.size() ? output[at + before.size()] : QChar();
}

TEST(LocaleAgreement, WindowAndCalculatorWriteTheSameMarkUnderEveryLocale) {
  const QStringList names = AllLocaleNames();
  ASSERT_GT(names.size(), 500);
  std::deque<ProgramRun> pending;
  for (const QString& name : names) {
    pending.push_back({name, true, nullptr});
    pending.push_back({name, false, nullptr});
  }
  std::map<QString, QChar> window_marks, calc_marks;
  std::deque<ProgramRun> running;
  constexpr std::size_t kAtOnce = 4;
  while (!pending.empty() || !running.empty()) {
    while (running.size() < kAtOnce && !pending.empty()) {
      ProgramRun run = std::move(pending.front());
      pending.pop_front();
      run.process = run.window ? Start(QStringLiteral(NIVALOR_WINDOW_MARK_PROBE), {}, run.locale)
                               : Start(QStringLiteral(NIVALOR_CALC), {}, run.locale);
      running.push_back(std::move(run));
    }
    ProgramRun run = std::move(running.front());
    running.pop_front();
    ASSERT_TRUE(run.process->waitForFinished(30000)) << run.locale.toStdString();
    // The probe prints the window's texts; nivalor-calc's start plan has warnings (status 3).
    EXPECT_EQ(run.process->exitCode(), run.window ? 0 : 3) << run.locale.toStdString();
    const QString output = QString::fromUtf8(run.process->readAllStandardOutput());
    (run.window ? window_marks : calc_marks)[run.locale] = MarkOf(output, run.window);
  }
  int disagreements = 0;
  for (const QString& name : names) {
    const QChar window = window_marks[name], calc = calc_marks[name];
    EXPECT_TRUE(window == u',' || window == u'.') << name.toStdString();
    if (window != calc) ++disagreements;
    EXPECT_EQ(window, calc) << name.toStdString();
    // And both are what Qt says of that locale.
    EXPECT_EQ(window.toLatin1(), NumberStyleOf(QLocale(name)).decimal_mark) << name.toStdString();
  }
  EXPECT_EQ(disagreements, 0) << "of " << names.size() << " locales";
  RecordProperty("locales", static_cast<int>(names.size()));
}

}  // namespace
}  // namespace nivalor::locale
