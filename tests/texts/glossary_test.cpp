// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The English catalogue uses one English term for each German one, as the
// glossary beside it lists them: the catalogue and the glossary are read as
// they are in the source tree.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

namespace nivalor::texts {
namespace {

// One message of the .ts file: its German source and its English forms (one,
// or one per plural form), each with its blanks and line breaks as single blanks.
struct Message {
  QString context;
  QString source;
  QStringList translations;
};

QString Simplified(const QString& text) { return text.simplified(); }

// Every finished translation of the .ts file; one not yet translated is the
// business of the test that the translations are whole.
std::vector<Message> ReadCatalogue(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  std::vector<Message> messages;
  QString context;
  Message message;
  bool plural = false;
  bool finished = true;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && xml.name() == u"message" && finished) messages.push_back(message);
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      message = Message{context, {}, {}};
      plural = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
    } else if (xml.name() == u"source") {
      message.source = Simplified(xml.readElementText());
    } else if (xml.name() == u"translation") {
      finished = xml.attributes().value(QStringLiteral("type")).isEmpty();
      // A plural's forms come as <numerusform> children, read next.
      if (!plural) message.translations << Simplified(xml.readElementText());
    } else if (xml.name() == u"numerusform") {
      message.translations << Simplified(xml.readElementText());
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

// One line of the glossary.
struct Concept {
  QStringList german;  // its spellings
  QString english;
  QStringList not_english;  // words not to use for it
};

std::vector<Concept> ReadGlossary(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
  std::vector<Concept> glossary;
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  for (const QString& line : lines) {
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QStringList columns = line.split(u'\t');
    EXPECT_EQ(columns.size(), 3) << "a glossary line has three columns: " << line.toStdString();
    if (columns.size() != 3) continue;
    const auto list = [](const QString& column) {
      QStringList items = column.split(u';', Qt::SkipEmptyParts);
      for (QString& item : items) item = item.trimmed();
      return items;
    };
    glossary.push_back({list(columns[0]), columns[1].trimmed(), list(columns[2])});
  }
  return glossary;
}

bool HoldsAny(const QString& text, const QStringList& spellings) {
  for (const QString& spelling : spellings) {
    if (text.contains(spelling, Qt::CaseInsensitive)) return true;
  }
  return false;
}

// `word` as a whole word, or its plural.
QRegularExpression WholeWord(const QString& word) {
  return QRegularExpression(QStringLiteral("\\b%1(s|es)?\\b").arg(QRegularExpression::escape(word)),
                            QRegularExpression::CaseInsensitiveOption);
}

std::string Named(const Message& message, const QString& translation) {
  return "[" + message.context.toStdString() + "] " + message.source.toStdString() + "\n  -> " +
         translation.toStdString();
}

TEST(Glossary, TheEnglishCatalogueUsesTheGlossarysTermForEachGermanOne) {
  const std::vector<Message> catalogue = ReadCatalogue(QStringLiteral(NIVALOR_TRANSLATION_EN));
  const std::vector<Concept> glossary = ReadGlossary(QStringLiteral(NIVALOR_GLOSSARY));
  ASSERT_GT(catalogue.size(), 300u) << "the whole catalogue is read";
  ASSERT_GE(glossary.size(), 10u) << "the whole glossary is read";
  for (const Concept& entry : glossary) {
    SCOPED_TRACE(entry.german.join(u'/').toStdString() + " = " + entry.english.toStdString());
    ASSERT_FALSE(entry.german.isEmpty());
    ASSERT_FALSE(entry.english.isEmpty());
    std::vector<QRegularExpression> not_english;
    for (const QString& word : entry.not_english) not_english.push_back(WholeWord(word));
    int sources = 0;
    for (const Message& message : catalogue) {
      if (HoldsAny(message.source, entry.german)) {
        ++sources;
        for (const QString& translation : message.translations) {
          EXPECT_TRUE(translation.contains(entry.english, Qt::CaseInsensitive))
              << Named(message, translation);
        }
      }
      for (const QRegularExpression& word : not_english) {
        for (const QString& translation : message.translations) {
          EXPECT_FALSE(translation.contains(word))
              << word.pattern().toStdString() << " in " << Named(message, translation);
        }
      }
    }
    // A German term that no source holds is misspelt or gone from the catalogue.
    EXPECT_GT(sources, 0);
  }
}

}  // namespace
}  // namespace nivalor::texts
