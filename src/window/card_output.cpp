// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/card_output.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <stdexcept>

#include "chart/picture_file.h"
#include "files/whole_file.h"
#include "texts/catalogue.h"
#include "window/card_preview.h"
#include "window/controls/error_report.h"

namespace nivalor::window {

namespace {

// Draws a card for paper or file and offers printing, preview and saving as actions of a window.
// Each action asks its callback for the card's content, and both a saved file and a print into a
// PDF end in the same file writer. Failures travel upwards as an optional text, where an empty
// optional means done or cancelled. The actions turn such a text into an exception, thrown inside
// GuardUserEvent.
const texts::Catalogue& Texts() { return texts::Texts(); }

constexpr double kPointsPerInch = 72.0;

// The card drawn on one page and written whole into `file`, or what went wrong.
std::optional<std::string> WriteCard(const QString& file, chart::FileKind kind,
                                     const QPageSize& paper, const chart::CardContent& card) {
  const std::optional<QByteArray> drawn = chart::DrawPages(
      kind, paper, {QString::fromStdString(card.title), QString::fromStdString(card.subject)},
      [&card](QPainter& painter, const QRectF& page, const chart::NextPage& next_page) {
        chart::DrawCard(painter, page, card, next_page);
      });
  if (!drawn) return Texts().PrintFailed();
  // The pages are complete in memory before the file is touched, so a failed drawing leaves a file
  // already there as it was.
  if (const auto error =
          files::WriteWhole(QFile::encodeName(file).toStdString(), drawn->toStdString())) {
    return Texts().FileNotWritten(file.toStdString(), Texts().FileFaultText(*error));
  }
  return std::nullopt;
}

}  // namespace

void OnUsersPaper(QPrinter& printer) {
  printer.setPageSize(chart::UsersPaper());
  printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

std::optional<std::string> PrintCard(QWidget* parent, const chart::CardContent& card) {
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog opens, so that it starts from this paper; what the user changes there
  // stays in the printer for PrintTo.
  OnUsersPaper(printer);
  QPrintDialog dialog(&printer, parent);
  // Cancelling is no failure: the caller gets the same empty result as after a successful print.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return PrintTo(printer, card);
}

std::optional<std::string> PrintTo(QPrinter& printer, const chart::CardContent& card) {
  // Printing into a file goes through the same whole-or-nothing writer as saving:
  // Qt's printer would write it in place and say nothing of a full disk.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    // The paper comes from the printer, not from UsersPaper, since the dialog may have changed it.
    return WriteCard(printer.outputFileName(), chart::FileKind::kPdf,
                     printer.pageLayout().pageSize(), card);
  }
  printer.setDocName(QString::fromStdString(card.title));
  QPainter painter;
  if (!painter.begin(&printer)) return Texts().PrintFailed();
  // Lets the card be drawn in points whatever the resolution: at 600 dots per inch the scale is
  // 600 / 72, about 8.33 dots to a point.
  const double scale = printer.resolution() / kPointsPerInch;
  painter.scale(scale, scale);
  // Remembers a failed page turn, as the callback returns nothing to DrawCard. Once false it stays
  // false, and newPage() isn't called again.
  bool turned = true;
  chart::DrawCard(painter, QRectF(QPointF(0, 0), printer.pageLayout().paintRectPoints().size()),
                  card, [&printer, &turned] { turned = turned && printer.newPage(); });
  // end() comes first, so the painter is finished even when a page turn failed.
  if (!painter.end() || !turned) return Texts().PrintFailed();
  return std::nullopt;
}

CardFileDialog::CardFileDialog(QWidget* parent, const QString& folder, const QString& name)
    : QFileDialog(parent, QString::fromStdString(Texts().MenuItem(texts::MenuText::kSaveCard))) {
  setAcceptMode(QFileDialog::AcceptSave);
  // Qt's own dialog: its accept() is where a wrong ending is caught.
  setOption(QFileDialog::DontUseNativeDialog);
  setNameFilters(QString::fromStdString(Texts().ChartWord(texts::ChartText::kCardFileFilter))
                     .split(QStringLiteral(";;")));
  // Qt appends this only to a name typed without an ending; another ending stays and is judged in
  // accept().
  setDefaultSuffix(QStringLiteral("pdf"));
  setDirectory(folder);
  selectFile(name + QStringLiteral(".pdf"));
  // The ending of the format picked: "(*.svg)" gives "svg".
  connect(this, &QFileDialog::filterSelected, this, [this](const QString& filter) {
    const qsizetype dot = filter.lastIndexOf(u'.');
    // For "(*.svg)" mid() leaves "svg)" and chopped(1) drops the bracket, so a filter has to end
    // with its pattern and one bracket.
    if (dot >= 0) setDefaultSuffix(filter.mid(dot + 1).chopped(1));
  });
}

void CardFileDialog::accept() {
  const QStringList files = selectedFiles();
  // An empty selection is left to the base class.
  if (!files.isEmpty() && !chart::KindOfFile(files.front())) {
    QMessageBox::warning(
        this, windowTitle(),
        QString::fromStdString(Texts().ChartWord(texts::ChartText::kUnknownFileKind)));
    return;  // the dialog stays, with the name as typed
  }
  QFileDialog::accept();
}

std::optional<QString> AskCardFile(QWidget* parent, const QString& folder, const QString& name) {
  CardFileDialog dialog(parent, folder, name);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

std::optional<std::string> SaveCard(const QString& file, const chart::CardContent& card) {
  const std::optional<chart::FileKind> kind = chart::KindOfFile(file);
  if (!kind) {
    return Texts().FileNotWritten(file.toStdString(),
                                  Texts().ChartWord(texts::ChartText::kUnknownFileKind));
  }
  return WriteCard(file, *kind, chart::UsersPaper(), card);
}

// `card` is called when an action runs, not here, so the output shows the content of that moment.
// The window owns the returned actions and must outlive their runs, since they hold it by
// reference.
std::vector<QAction*> AddCardActions(QWidget& window, std::function<chart::CardContent()> card) {
  const auto print = [&window, card] {
    if (const std::optional<std::string> failed = PrintCard(&window, card())) {
      throw std::runtime_error(*failed);
    }
  };
  const auto preview = [&window, card] {
    if (const std::optional<std::string> failed = PreviewCard(&window, card)) {
      throw std::runtime_error(*failed);
    }
  };
  const auto save = [&window, card] {
    // Taken once before the dialog, so the suggested name and the saved content belong together.
    const chart::CardContent content = card();
    WindowMemory* memory = WindowMemory::Of(window);
    const std::optional<QString> file =
        AskCardFile(&window, memory ? memory->CardFolder() : CardStartFolder({}),
                    QString::fromStdString(content.file_name));
    if (!file) return;
    if (const std::optional<std::string> failed = SaveCard(*file, content)) {
      throw std::runtime_error(*failed);
    }
    // Reached only after a successful write; a cancelled or failed save isn't recorded.
    if (memory) memory->CardSaved(*file);
  };
  struct Entry {
    texts::MenuText text;
    QKeySequence shortcut;
    std::function<void()> run;
  };
  std::vector<QAction*> actions;
  for (const Entry& entry :
       {Entry{texts::MenuText::kPrint, QKeySequence(Qt::CTRL | Qt::Key_P), print},
        Entry{texts::MenuText::kPrintPreview, QKeySequence(), preview},
        Entry{texts::MenuText::kSaveCard, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), save}}) {
    auto* action = new QAction(QString::fromStdString(Texts().MarkedMenuItem(entry.text)), &window);
    action->setShortcut(entry.shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, &window,
                     [run = entry.run] { controls::GuardUserEvent(run); });
    // Makes the shortcuts work in the window even when no menu holding the actions is open.
    window.addAction(action);
    actions.push_back(action);
  }
  return actions;
}

}  // namespace nivalor::window
