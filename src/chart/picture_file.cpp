// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/picture_file.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace nivalor::chart {

namespace {

constexpr double kPngPixelsPerPoint = 2.0;
constexpr double kPagePngDpi = 150.0;
constexpr double kPointsPerInch = 72.0;

std::optional<std::string> Draw(const QString& path, FileKind kind, QSizeF size,
                                std::optional<QPageSize> page, double png_scale,
                                const Painting& painting) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString().toStdString();
  const QRectF area(QPointF(0, 0), size);
  bool painted = false;
  switch (kind) {
    case FileKind::kPdf: {
      QPdfWriter pdf(&file);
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
      svg.setOutputDevice(&file);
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
      painted = image.save(&file, "PNG");
      break;
    }
  }
  if (!painted || file.error() != QFileDevice::NoError) {
    const std::string reason = file.errorString().toStdString();
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString().toStdString();
  return std::nullopt;
}

}  // namespace

std::optional<FileKind> KindOfFile(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QStringLiteral("pdf")) return FileKind::kPdf;
  if (suffix == QStringLiteral("svg")) return FileKind::kSvg;
  if (suffix == QStringLiteral("png")) return FileKind::kPng;
  return std::nullopt;
}

std::optional<std::string> WritePicture(const QString& path, FileKind kind, QSizeF size,
                                        const Painting& painting) {
  return Draw(path, kind, size, std::nullopt, kPngPixelsPerPoint, painting);
}

std::optional<std::string> WritePage(const QString& path, FileKind kind, const QPageSize& page_size,
                                     const Painting& painting) {
  return Draw(path, kind, page_size.size(QPageSize::Point), page_size, kPagePngDpi / kPointsPerInch,
              painting);
}

QPageSize UsersPaper() {
  QString paper = qEnvironmentVariable("PAPERSIZE");
  if (paper.isEmpty()) {
    QFile file(QStringLiteral("/etc/papersize"));
    if (file.open(QIODevice::ReadOnly)) paper = QString::fromLatin1(file.readLine());
  }
  return paper.trimmed().compare(QStringLiteral("a5"), Qt::CaseInsensitive) == 0
             ? QPageSize(QPageSize::A5)
             : QPageSize(QPageSize::A4);
}

}  // namespace nivalor::chart
