// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/card_output.h"

#include <QAction>
#include <QFileDialog>
#include <QKeySequence>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <stdexcept>

#include "chart/picture_file.h"
#include "texts/catalogue.h"
#include "window/controls/error_report.h"

namespace nivalor::window {

namespace {

const texts::Catalogue& Texts() { return texts::German(); }

constexpr double kPointsPerInch = 72.0;

}  // namespace

void PrintCard(QWidget* parent, const chart::CardContent& card) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(chart::UsersPaper());
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter painter(&printer);
  const double scale = printer.resolution() / kPointsPerInch;
  painter.scale(scale, scale);
  chart::DrawCard(painter, QRectF(QPointF(0, 0), printer.pageLayout().paintRectPoints().size()),
                  card);
}

std::optional<QString> AskCardFile(QWidget* parent) {
  const QString file = QFileDialog::getSaveFileName(
      parent, QString::fromStdString(Texts().MenuItem(texts::MenuText::kSaveCard)),
      QStringLiteral("Nivalor.pdf"),
      QString::fromStdString(Texts().ChartWord(texts::ChartText::kCardFileFilter)));
  if (file.isEmpty()) return std::nullopt;
  return file;
}

std::optional<std::string> SaveCard(const QString& file, const chart::CardContent& card) {
  const std::optional<chart::FileKind> kind = chart::KindOfFile(file);
  if (!kind) {
    return Texts().FileNotWritten(file.toStdString(),
                                  Texts().ChartWord(texts::ChartText::kUnknownFileKind));
  }
  const std::optional<std::string> failed = chart::WritePage(
      file, *kind, chart::UsersPaper(),
      [&card](QPainter& painter, const QRectF& page) { chart::DrawCard(painter, page, card); });
  if (failed) return Texts().FileNotWritten(file.toStdString(), *failed);
  return std::nullopt;
}

std::vector<QAction*> AddCardActions(QWidget& window, std::function<chart::CardContent()> card) {
  const auto print = [&window, card] { PrintCard(&window, card()); };
  const auto save = [&window, card] {
    const std::optional<QString> file = AskCardFile(&window);
    if (!file) return;
    if (const std::optional<std::string> failed = SaveCard(*file, card())) {
      throw std::runtime_error(*failed);
    }
  };
  struct Entry {
    texts::MenuText text;
    QKeySequence shortcut;
    std::function<void()> run;
  };
  std::vector<QAction*> actions;
  for (const Entry& entry :
       {Entry{texts::MenuText::kPrint, QKeySequence(Qt::CTRL | Qt::Key_P), print},
        Entry{texts::MenuText::kSaveCard, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), save}}) {
    auto* action = new QAction(QString::fromStdString(Texts().MenuItem(entry.text)), &window);
    action->setShortcut(entry.shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window,
                     [run = entry.run] { controls::GuardUserEvent(run); });
    window.addAction(action);
    actions.push_back(action);
  }
  return actions;
}

}  // namespace nivalor::window
