// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/manual_page.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextDocument>

#include "window/manual_window.h"

namespace nivalor::window {
namespace {

struct RoffCase {
  const char* roff;
  const char* html;
};

TEST(ManualHtml, RendersTheMacrosAndCharactersOurPagesUse) {
  const RoffCase cases[] = {
      {".SH BESCHREIBUNG", "<h2>BESCHREIBUNG</h2>"},
      {".SS Dateien", "<h3>Dateien</h3>"},
      {".B nivalor", "<p><b>nivalor</b></p>"},
      {".BR \\-\\-check , \\-\\-chart", "<p><b>--check</b>,<b>--chart</b></p>"},
      {".IR L \" |\"", "<p><i>L</i> |</p>"},
      {"\\(Bqx\\(lq \\(em \\[u2026] 2\\(mu3 \\(dq\\e", "<p>„x“ — … 2×3 &quot;\\</p>"},
      {"a < b & c", "<p>a &lt; b &amp; c</p>"},
      {"a\\~b", "<p>a\u00a0b</p>"},
      {"one\ntwo\n.PP\nthree", "<p>one two</p><p>three</p>"},
      {".TP\n.BI \\-\\-t\\-min \" M\"\nDepth.",
       "<dl><dt><b>--t-min</b><i> M</i></dt><dd>Depth.</dd></dl>"},
      {".EX\nnivalor \\-\\-check\n.EE", "<pre>nivalor --check\n</pre>"},
      {".RS\nin\n.RE\nout", "<div style=\"margin-left: 2em\"><p>in</p></div><p>out</p>"},
      {".\\\" a comment\n.fchar \\[u2026] ...\n.", ""},
  };
  for (const RoffCase& c : cases) {
    EXPECT_EQ(ManualHtml(QString::fromUtf8(c.roff)), QString::fromUtf8(c.html)) << c.roff;
  }
}

// Both built-in pages, as a reader sees them: every section heading, and not a
// trace of roff.
TEST(ManualHtml, TheBuiltInPagesReadAsText) {
  for (const QString& language : {QStringLiteral("de"), QStringLiteral("en")}) {
    const QString source = ManualSource(language);
    SCOPED_TRACE(language.toStdString());
    ASSERT_TRUE(source.contains(QStringLiteral(".TH NIVALOR 1")));
    QTextDocument page;
    page.setHtml(ManualHtml(source));
    const QString text = page.toPlainText();
    EXPECT_FALSE(text.contains(u'\\'));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("(^|\\n)\\.[A-Za-z]"))));
    EXPECT_FALSE(text.contains(u'@')) << "every placeholder configured";
    const QRegularExpression section(QStringLiteral("^\\.SH (.+)$"),
                                     QRegularExpression::MultilineOption);
    int sections = 0;
    for (const QRegularExpressionMatch& heading : section.globalMatch(source)) {
      EXPECT_TRUE(text.contains(
          heading.captured(1).remove(u'"').replace(QStringLiteral("\\-"), QStringLiteral("-"))))
          << heading.captured(1).toStdString();
      ++sections;
    }
    EXPECT_GE(sections, 5);
  }
  EXPECT_TRUE(ManualSource(QStringLiteral("de")).contains(QStringLiteral("BESCHREIBUNG")));
  EXPECT_TRUE(ManualSource(QStringLiteral("en")).contains(QStringLiteral("DESCRIPTION")));
}

}  // namespace
}  // namespace nivalor::window
