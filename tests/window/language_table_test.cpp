// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// Both programs speak German to a user whose first language that Nivalor speaks
// is German, and English to everyone else: each is started as a user's session
// would start it, with that user's LANGUAGE, LC_ALL and LANG, and what it says
// is read from its window and its output.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

namespace nivalor::window {
namespace {

// What a program said.
struct Said {
  int status = -1;
  std::string out;
  std::string err;
};

Said RunProgram(const QString& program, const QStringList& arguments,
                const QProcessEnvironment& environment, const QString& output_file = {}) {
  QProcess process;
  process.setProcessEnvironment(environment);
  if (!output_file.isEmpty()) process.setStandardOutputFile(output_file);
  process.start(program, arguments);
  EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

// The words each program says in one language.
struct Words {
  const char* window;      // the main window's heading, its two buttons and the manual's title
  const char* manual;      // a section heading of the manual
  const char* usage;       // the start of nivalor --help
  const char* unknown;     // nivalor --bogus
  const char* no_session;  // the start of the line where no graphical session answers
  const char* lost;        // the start of the line where --version cannot be written
  const char* calc_usage;  // the start of nivalor-calc --help
};
constexpr Words kGerman{"Nivalor für aktive SCR\nStartwerte\nBeenden\nHandbuch\n",
                        "\nBESCHREIBUNG\n",
                        "Aufruf: nivalor [--check]",
                        "nivalor: unbekannte Option '--bogus'\n",
                        "nivalor: Nivalor braucht eine grafische Sitzung",
                        "nivalor: Schreibfehler bei der Ausgabe: ",
                        "Aufruf: nivalor-calc [--t-min M]"};
constexpr Words kEnglish{"Nivalor for active SCR\nReset\nQuit\nManual\n",
                         "\nDESCRIPTION\n",
                         "Usage: nivalor [--check]",
                         "nivalor: unknown option '--bogus'\n",
                         "nivalor: Nivalor needs a graphical session",
                         "nivalor: write error on the output: ",
                         "Usage: nivalor-calc [--t-min M]"};

TEST(Languages, BothProgramsSpeakGermanToGermanSpeakersAndEnglishToEveryoneElse) {
  const struct {
    std::vector<std::pair<QString, QString>> environment;  // beside no other language setting
    const Words& words;
  } cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, kGerman},
      {{{"LANG", "de_AT.UTF-8"}}, kGerman},
      {{{"LANG", "en_US.UTF-8"}}, kEnglish},
      {{{"LANG", "fr_FR.UTF-8"}}, kEnglish},
      {{{"LANG", "C"}}, kEnglish},
      {{{"LC_ALL", "C.UTF-8"}}, kEnglish},
      {{{"LANG", "POSIX"}}, kEnglish},
      {{}, kEnglish},
      {{{"LANGUAGE", "fr:de"}, {"LANG", "fr_FR.UTF-8"}}, kGerman},
      {{{"LANGUAGE", "en"}, {"LC_ALL", "de_DE.UTF-8"}}, kEnglish},
      {{{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, kEnglish},
  };
  // No Wayland compositor in an empty runtime folder.
  const QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  for (const auto& c : cases) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      environment.remove(QString::fromLatin1(name));
    }
    QStringList settings;
    for (const auto& [variable, value] : c.environment) {
      environment.insert(variable, value);
      settings << variable + u'=' + value;
    }
    SCOPED_TRACE(settings.isEmpty() ? "no language setting" : settings.join(u' ').toStdString());
    const Words& words = c.words;

    // The window, as the program starts it, and its manual.
    const Said window = RunProgram(QStringLiteral(NIVALOR_WINDOW_LANGUAGE_PROBE), {}, environment);
    EXPECT_EQ(window.status, 0) << window.err;
    EXPECT_TRUE(window.out.starts_with(words.window)) << window.out.substr(0, 200);
    EXPECT_NE(window.out.find(words.manual), std::string::npos) << window.out.substr(0, 400);

    // nivalor's words before any window.
    const Said help = RunProgram(QStringLiteral(NIVALOR), {QStringLiteral("--help")}, environment);
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with(words.usage)) << help.out;
    const Said unknown =
        RunProgram(QStringLiteral(NIVALOR), {QStringLiteral("--bogus")}, environment);
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, words.unknown);
    const Said lost = RunProgram(QStringLiteral(NIVALOR), {QStringLiteral("--version")},
                                 environment, QStringLiteral("/dev/full"));
    EXPECT_EQ(lost.status, 1);
    EXPECT_TRUE(lost.err.starts_with(words.lost)) << lost.err;

    // Where no graphical session answers, and where Qt cannot start the platform
    // it is told to use.
    QProcessEnvironment no_display = environment;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      no_display.remove(QString::fromLatin1(variable));
    }
    no_display.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    const Said alone = RunProgram(QStringLiteral(NIVALOR), {}, no_display);
    EXPECT_EQ(alone.status, 1);
    EXPECT_TRUE(alone.err.starts_with(words.no_session)) << alone.err;
    no_display.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nosuch"));
    const Said failed = RunProgram(QStringLiteral(NIVALOR), {}, no_display);
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(failed.err.starts_with(words.no_session)) << failed.err;

    // nivalor-calc.
    const Said calc =
        RunProgram(QStringLiteral(NIVALOR_CALC), {QStringLiteral("--help")}, environment);
    EXPECT_EQ(calc.status, 0);
    EXPECT_TRUE(calc.out.starts_with(words.calc_usage)) << calc.out.substr(0, 200);
  }
}

}  // namespace
}  // namespace nivalor::window
