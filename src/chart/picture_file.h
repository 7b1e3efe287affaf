// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <string>

namespace nivalor::chart {

enum class FileKind { kPdf, kSvg, kPng };

// The format a file name asks for by its ending (".pdf", ".svg", ".png", in any case).
std::optional<FileKind> KindOfFile(const QString& path);

// Draws into the area it is given, in points.
using Painting = std::function<void(QPainter& painter, const QRectF& area)>;

// A picture of `size` points as the bytes of its file (a PNG at 2 pixels a
// point, sharp on a screen at scale 2); none where it could not be drawn. The
// caller writes the bytes whole (files::WriteWhole).
std::optional<QByteArray> DrawPicture(FileKind kind, QSizeF size, const Painting& painting);

// The same for one page of `page_size`; a PNG at 150 dpi.
std::optional<QByteArray> DrawPage(FileKind kind, const QPageSize& page_size,
                                   const Painting& painting);

// The user's paper: A5 where PAPERSIZE, or else the first line of
// /etc/papersize that is no comment, says so; A4 otherwise.
QPageSize UsersPaper();

// The paper that the text of /etc/papersize names, by the same rule.
QPageSize PaperOf(const std::string& papersize);

}  // namespace nivalor::chart
