// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

// Writes a picture of `size` points (a PNG at 2 pixels a point, sharp on a
// screen at scale 2) into `path`, whole or not at all: a new file takes the
// old one's place only once it is complete. Returns the reason it failed.
std::optional<std::string> WritePicture(const QString& path, FileKind kind, QSizeF size,
                                        const Painting& painting);

// The same for one page of `page_size`; a PNG at 150 dpi.
std::optional<std::string> WritePage(const QString& path, FileKind kind, const QPageSize& page_size,
                                     const Painting& painting);

// The user's paper: A5 where PAPERSIZE or /etc/papersize says so, else A4.
QPageSize UsersPaper();

}  // namespace nivalor::chart
