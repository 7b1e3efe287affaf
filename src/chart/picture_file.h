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
// Turns to a new page of a document.
using NextPage = std::function<void()>;
// Draws pages of the size it is given, turning to each next one with `next_page`.
using PagedPainting =
    std::function<void(QPainter& painter, const QRectF& page, const NextPage& next_page)>;
// What a document file says of itself.
struct DocumentInfo {
  QString title;
  QString subject;
};

// A picture of `size` points as the bytes of its file (a PNG at 2 pixels a
// point, sharp on a screen at scale 2); none where it could not be drawn. The
// caller writes the bytes whole (files::WriteWhole).
std::optional<QByteArray> DrawPicture(FileKind kind, QSizeF size, const Painting& painting);

// The same for pages of `page_size`, as many as `painting` turns to: a PDF of
// that many pages; an SVG or a PNG (at 150 dpi) with the pages one under the other.
std::optional<QByteArray> DrawPages(FileKind kind, const QPageSize& page_size,
                                    const DocumentInfo& info, const PagedPainting& painting);

// The user's paper: A5 where PAPERSIZE, or else the first line of
// /etc/papersize that is no comment, says so; A4 otherwise.
QPageSize UsersPaper();

// The paper that the text of /etc/papersize names, by the same rule.
QPageSize PaperOf(const std::string& papersize);

}  // namespace nivalor::chart
