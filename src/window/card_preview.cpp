// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/card_preview.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "window/card_output.h"

namespace nivalor::window {

namespace {

// Qt's print preview, placed as PlacePreview says once it has drawn the card
// and laid itself out, just before it comes on the screen.
class CardPreviewDialog final : public QPrintPreviewDialog {
 public:
  CardPreviewDialog(QPrinter* printer, QWidget* parent) : QPrintPreviewDialog(printer, parent) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QPrintPreviewDialog::showEvent(event);
    if (placed_) return;
    placed_ = true;
    Place();
  }

 private:
  void Place() {
    // The preview's own widgets: its view of the pages, and the zoom box of its tool bar.
    auto* preview = findChild<QPrintPreviewWidget*>();
    auto* view = preview ? preview->findChild<QGraphicsView*>() : nullptr;
    auto* zoom = findChild<QComboBox*>();
    if (view == nullptr || zoom == nullptr || preview->pageCount() < 1) return;
    // The pages stand one under the other in the printer's pixels, each with its margin.
    const QRectF pages = view->sceneRect();
    const double to_screen = preview->logicalDpiY() / static_cast<double>(printer()->logicalDpiY());
    const QSizeF page(pages.width() * to_screen, pages.height() / preview->pageCount() * to_screen);
    // The frame the window manager adds: before it has framed this window, as it
    // framed the one it opens over.
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    QSize frame = frameGeometry().size() - size();
    if (frame.isNull() && over != nullptr) frame = over->frameGeometry().size() - over->size();
    const QSize chrome = size() - view->viewport()->size() + frame;
    const QScreen& on = over != nullptr ? *over->screen() : *screen();
    const PreviewPlace place =
        PlacePreview(page, chrome, style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view),
                     on.availableGeometry(), over ? over->frameGeometry() : on.availableGeometry());
    resize(place.frame.size() - frame);
    move(place.frame.topLeft());
    if (place.actual_size) {
      // As the user picks it: 100 % in the zoom box, which also leaves the fitting.
      for (int item = 0; item < zoom->count(); ++item) {
        if (zoom->itemText(item).remove(u'%').trimmed().toDouble() == 100) {
          zoom->setCurrentIndex(item);
          break;
        }
      }
      view->verticalScrollBar()->setValue(view->verticalScrollBar()->minimum());  // the page's top
    } else if (auto* fit_width = findChild<QAction*>(QStringLiteral("fitWidthAction"))) {
      fit_width->trigger();
    }
  }

  bool placed_ = false;
};

}  // namespace

PreviewPlace PlacePreview(QSizeF page, QSize chrome, int scroll_bar, const QRect& screen,
                          const QRect& over) {
  const QSize whole =
      QSize(static_cast<int>(std::ceil(page.width())), static_cast<int>(std::ceil(page.height()))) +
      chrome;
  QSize wanted = whole + QSize(whole.height() > screen.height() ? scroll_bar : 0, 0);
  const bool actual_size = wanted.width() <= screen.width();
  if (!actual_size) {
    const double scale =
        std::max(0.0, (screen.width() - chrome.width() - scroll_bar) / page.width());
    wanted =
        QSize(screen.width(), static_cast<int>(std::ceil(page.height() * scale)) + chrome.height());
  }
  const QSize size = wanted.boundedTo(screen.size());
  const QPoint centred = over.center() - QPoint(size.width() / 2, size.height() / 2);
  const QPoint top_left(std::clamp(centred.x(), screen.left(), screen.right() + 1 - size.width()),
                        std::clamp(centred.y(), screen.top(), screen.bottom() + 1 - size.height()));
  return {QRect(top_left, size), actual_size};
}

std::optional<std::string> PreviewCard(QWidget* parent,
                                       const std::function<chart::CardContent()>& card) {
  QPrinter printer(QPrinter::HighResolution);
  OnUsersPaper(printer);
  CardPreviewDialog dialog(&printer, parent);
  std::optional<std::string> failed;
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&card, &failed](QPrinter* shown) { failed = PrintTo(*shown, card()); });
  dialog.exec();
  return failed;
}

}  // namespace nivalor::window
