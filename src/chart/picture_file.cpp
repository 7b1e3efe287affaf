// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/picture_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <variant>

#include "files/regular_file.h"

namespace nivalor::chart {

namespace {

constexpr double kPngPixelsPerPoint = 2.0;
constexpr double kPagePngDpi = 150.0;
constexpr double kPointsPerInch = 72.0;

std::optional<QByteArray> Draw(FileKind kind, QSizeF size, std::optional<QPageSize> page,
                               double png_scale, const Painting& painting) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QRectF area(QPointF(0, 0), size);
  bool painted = false;
  switch (kind) {
    case FileKind::kPdf: {
      QPdfWriter pdf(&buffer);
      pdf.setResolution(static_cast<int>(kPointsPerInch));
      pdf.setPageSize(page ? *page : QPageSize(size, QPageSize::Point));
      pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
      pdf.setCreator(QStringLiteral("Nivalor"));
      QPainter painter;
      painted = painter.begin(&pdf);
      if (painted) painting(painter, area);
      break;
    }
    case FileKind::kSvg: {
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(size.toSize());
      svg.setViewBox(area);
      svg.setResolution(static_cast<int>(kPointsPerInch));
      svg.setTitle(QStringLiteral("Nivalor"));
      QPainter painter;
      painted = painter.begin(&svg);
      if (painted) painting(painter, area);
      break;
    }
    case FileKind::kPng: {
      QImage image((size * png_scale).toSize(), QImage::Format_RGB32);
      image.fill(Qt::white);
      {
        QPainter painter(&image);
        painter.scale(png_scale, png_scale);
        painting(painter, area);
      }
      painted = image.save(&buffer, "PNG");
      break;
    }
  }
  if (!painted || bytes.isEmpty()) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<FileKind> KindOfFile(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QStringLiteral("pdf")) return FileKind::kPdf;
  if (suffix == QStringLiteral("svg")) return FileKind::kSvg;
  if (suffix == QStringLiteral("png")) return FileKind::kPng;
  return std::nullopt;
}

std::optional<QByteArray> DrawPicture(FileKind kind, QSizeF size, const Painting& painting) {
  return Draw(kind, size, std::nullopt, kPngPixelsPerPoint, painting);
}

std::optional<QByteArray> DrawPage(FileKind kind, const QPageSize& page_size,
                                   const Painting& painting) {
  return Draw(kind, page_size.size(QPageSize::Point), page_size, kPagePngDpi / kPointsPerInch,
              painting);
}

QPageSize PaperOf(const std::string& papersize) {
  for (const QString& line : QString::fromStdString(papersize).split(u'\n')) {
    const QString paper = line.trimmed();
    if (paper.isEmpty() || paper.startsWith(u'#')) continue;
    return paper.compare(QStringLiteral("a5"), Qt::CaseInsensitive) == 0 ? QPageSize(QPageSize::A5)
                                                                         : QPageSize(QPageSize::A4);
  }
  return QPageSize(QPageSize::A4);
}

QPageSize UsersPaper() {
  const QByteArray paper = qgetenv("PAPERSIZE");
  if (!paper.isEmpty()) return PaperOf(paper.toStdString());
  // Read only where it is a regular file: a pipe in its place must not hang a print.
  const auto file = files::ReadRegularFile("/etc/papersize", 4096);
  if (const auto* text = std::get_if<std::string>(&file)) return PaperOf(*text);
  return QPageSize(QPageSize::A4);
}

}  // namespace nivalor::chart
