// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/manual_page.h"

#include <QStringList>
#include <utility>

namespace nivalor::window {

namespace {

// The special characters the page names, and what they are.
constexpr std::pair<const char16_t*, const char16_t*> kNamed[] = {
    {u"(em", u"—"},  {u"(lq", u"“"}, {u"(rq", u"”"},     {u"(Bq", u"„"},
    {u"(dq", u"\""}, {u"(mu", u"×"}, {u"[u2026]", u"…"},
};

// A line's text with its escapes resolved, as HTML.
QString Text(QStringView line) {
  QString html;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (c != u'\\' || i + 1 == line.size()) {
      html += QString(c).toHtmlEscaped();
      continue;
    }
    const QStringView rest = line.mid(i + 1);
    bool named = false;
    for (const auto& [name, character] : kNamed) {
      const QStringView key(name);
      if (rest.startsWith(key)) {
        html += QString::fromUtf16(character).toHtmlEscaped();
        i += key.size();
        named = true;
        break;
      }
    }
    if (named) continue;
    ++i;
    switch (line[i].unicode()) {
      case u'-':
        html += u'-';
        break;
      case u'e':
        html += u'\\';
        break;
      case u'~':
        html += QChar(0x00a0);
        break;
      case u'&':
        break;
      default:
        html += QString(line[i]).toHtmlEscaped();
    }
  }
  return html;
}

// A macro's arguments: words, or quoted groups of them.
QStringList Arguments(QStringView rest) {
  QStringList arguments;
  QString current;
  bool quoted = false, any = false;
  for (const QChar c : rest) {
    if (c == u'"') {
      quoted = !quoted;
      any = true;
    } else if (c == u' ' && !quoted) {
      if (any) arguments << current;
      current.clear();
      any = false;
    } else {
      current += c;
      any = true;
    }
  }
  if (any) arguments << current;
  return arguments;
}

QString InFont(QChar font, const QString& html) {
  switch (font.unicode()) {
    case u'B':
      return QStringLiteral("<b>") + html + QStringLiteral("</b>");
    case u'I':
      return QStringLiteral("<i>") + html + QStringLiteral("</i>");
    default:
      return html;
  }
}

class Converter {
 public:
  QString Convert(QStringView roff) {
    for (const QStringView line : roff.split(u'\n')) Line(line);
    CloseBlock();
    while (indents_ > 0) {
      html_ += QStringLiteral("</div>");
      --indents_;
    }
    return html_;
  }

 private:
  void Line(QStringView line) {
    if (line.startsWith(u".\\\"") || line == u".") return;
    if (example_) {
      if (line == u".EE") {
        html_ += QStringLiteral("</pre>");
        example_ = false;
      } else {
        html_ += Text(line) + u'\n';
      }
      return;
    }
    if (!line.startsWith(u'.')) {
      Words(Text(line));
      return;
    }
    const qsizetype space = line.indexOf(u' ');
    const QStringView macro = line.mid(1, space < 0 ? -1 : space - 1);
    const QStringList arguments = Arguments(space < 0 ? QStringView() : line.mid(space + 1));
    if (macro == u"TH") {
      html_ += QStringLiteral("<h1>") + Text(arguments.value(0)) + u'(' + Text(arguments.value(1)) +
               QStringLiteral(")</h1><p><i>") + Text(arguments.value(3)) + QStringLiteral(", ") +
               Text(arguments.value(2)) + QStringLiteral("</i></p>");
    } else if (macro == u"SH" || macro == u"SS") {
      CloseBlock();
      const QString level = macro == u"SH" ? QStringLiteral("h2") : QStringLiteral("h3");
      html_ +=
          u'<' + level + u'>' + Text(arguments.join(u' ')) + QStringLiteral("</") + level + u'>';
    } else if (macro == u"PP" || macro == u"P" || macro == u"LP") {
      CloseBlock();
    } else if (macro == u"TP") {
      CloseBlock();
      term_next_ = true;
    } else if (macro == u"br") {
      html_ += QStringLiteral("<br>");
    } else if (macro == u"RS") {
      CloseBlock();
      html_ += QStringLiteral("<div style=\"margin-left: 2em\">");
      ++indents_;
    } else if (macro == u"RE") {
      CloseBlock();
      if (indents_ > 0) {
        html_ += QStringLiteral("</div>");
        --indents_;
      }
    } else if (macro == u"EX") {
      CloseBlock();
      html_ += QStringLiteral("<pre>");
      example_ = true;
    } else if (macro == u"B" || macro == u"I") {
      Words(InFont(macro[0], Text(arguments.join(u' '))));
    } else if (macro.size() == 2 && QStringLiteral("BIR").contains(macro[0]) &&
               QStringLiteral("BIR").contains(macro[1])) {
      // Alternating fonts, the arguments joined without a blank.
      QString html;
      for (qsizetype i = 0; i < arguments.size(); ++i) {
        html += InFont(macro[i % 2], Text(arguments[i]));
      }
      Words(html);
    }
  }

  // Words into the open paragraph or term, opening one where none is.
  void Words(const QString& html) {
    if (term_next_) {
      html_ += QStringLiteral("<dl><dt>") + html + QStringLiteral("</dt><dd>");
      term_next_ = false;
      block_ = Block::kTerm;
      fresh_ = true;
      return;
    }
    if (block_ == Block::kNone) {
      html_ += QStringLiteral("<p>");
      block_ = Block::kParagraph;
      fresh_ = true;
    }
    if (!fresh_) html_ += u' ';
    html_ += html;
    fresh_ = false;
  }

  void CloseBlock() {
    if (block_ == Block::kParagraph) html_ += QStringLiteral("</p>");
    if (block_ == Block::kTerm) html_ += QStringLiteral("</dd></dl>");
    block_ = Block::kNone;
  }

  enum class Block { kNone, kParagraph, kTerm };
  QString html_;
  Block block_ = Block::kNone;
  bool fresh_ = true;
  bool term_next_ = false;
  bool example_ = false;
  int indents_ = 0;
};

}  // namespace

QString ManualHtml(QStringView roff) { return Converter().Convert(roff); }

}  // namespace nivalor::window
