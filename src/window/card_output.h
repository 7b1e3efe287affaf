// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "chart/plan_card.h"
#include "window/window_memory.h"

class QAction;
class QPrinter;
class QWidget;

namespace nivalor::window {

// `printer` on the user's paper, without margins: the card keeps its own.
void OnUsersPaper(QPrinter& printer);

// The plan card on paper, through the system's print dialog, on the user's paper
// size unless the dialog chooses another. Returns what went wrong, in the user's words.
std::optional<std::string> PrintCard(QWidget* parent, const chart::CardContent& card);

// The card on `printer` as the print dialog left it: printed to a PDF file, it is
// written whole or not at all, as "Als PDF speichern…" writes it.
std::optional<std::string> PrintTo(QPrinter& printer, const chart::CardContent& card);

// The save dialog of the card: a filter for each format, the format's ending
// added where the name has none, and a name with another ending refused inside
// the dialog, which keeps it for the user to mend. It opens in `folder`,
// proposing `name` as a PDF file.
class CardFileDialog final : public QFileDialog {
 public:
  explicit CardFileDialog(QWidget* parent, const QString& folder = CardStartFolder({}),
                          const QString& name = QStringLiteral("Nivalor"));
  void accept() override;
};

// The file name the user picks in the card's save dialog, or none.
std::optional<QString> AskCardFile(QWidget* parent, const QString& folder, const QString& name);

// "Drucken…" (Ctrl+P), "Druckvorschau…" and "Als PDF speichern…" (Ctrl+Shift+S) on
// `window`, in this order,
// for the card that `card` gives when one of them is triggered; a failure reaches the user as
// an error report. The actions are the window's, for its context menu too. The
// save dialog starts in the folder the window's memory gives (WindowMemory),
// which keeps the folder of each card saved.
std::vector<QAction*> AddCardActions(QWidget& window, std::function<chart::CardContent()> card);

// Writes the card into `file` as PDF, SVG or PNG by its ending, whole or not at
// all. Returns what went wrong, in the user's words.
std::optional<std::string> SaveCard(const QString& file, const chart::CardContent& card);

}  // namespace nivalor::window
