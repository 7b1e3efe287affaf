// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/manual_window.h"

#include <QFile>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "window/manual_page.h"
#include "window/window_keys.h"

namespace nivalor::window {

QString ManualSource(const QString& language) {
  QFile page(language == u"de" ? QStringLiteral(":/manual/de/nivalor.1")
                               : QStringLiteral(":/manual/nivalor.1"));
  // Built in: it opens.
  page.open(QIODevice::ReadOnly);
  return QString::fromUtf8(page.readAll());
}

ManualWindow::ManualWindow(const QString& title, const QString& language, QWidget* parent)
    : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("Manual"));
  setWindowTitle(title);
  browser_->setAccessibleName(title);
  browser_->setOpenExternalLinks(false);
  browser_->document()->setDocumentMargin(12);
  browser_->setHtml(ManualHtml(ManualSource(language)));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  CloseByKeys(*this);
  resize(640, 560);
}

}  // namespace nivalor::window
