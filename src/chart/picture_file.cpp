// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "chart/picture_file.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QPicture>
#include <QSvgGenerator>
#include <variant>

#include "files/regular_file.h"
#include "nivalor_version.h"

namespace nivalor::chart {

namespace {

constexpr double kPngPixelsPerPoint = 2.0;
constexpr double kPagePngDpi = 150.0;
constexpr double kPointsPerInch = 72.0;

std::optional<QByteArray> Draw(FileKind kind, QSizeF size, double png_scale,
                               const Painting& painting) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const QRectF area(QPointF(0, 0), size);
  bool painted = false;
  switch (kind) {
    case FileKind::kPdf: {
      QPdfWriter pdf(&buffer);
      pdf.setResolution(static_cast<int>(kPointsPerInch));
      pdf.setPageSize(QPageSize(size, QPageSize::Point));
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
  return Draw(kind, size, kPngPixelsPerPoint, painting);
}

namespace {

// The pages `painting` turns to, counted on a picture that records and shows nothing.
int PagesOf(const QSizeF& page, const PagedPainting& painting) {
  QPicture scratch;
  QPainter painter(&scratch);
  int pages = 1;
  painting(painter, QRectF(QPointF(0, 0), page), [&pages] { ++pages; });
  return pages;
}

// XMP for a PDF: its title, subject and the program that made it.
QByteArray Xmp(const DocumentInfo& info) {
  const auto escaped = [](const QString& text) { return text.toHtmlEscaped().toUtf8(); };
  return QByteArray(
             "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>"
             "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
             "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
             "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
             "xmlns:xmp='http://ns.adobe.com/xap/1.0/'>"
             "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>") +
         escaped(info.title) +
         "</rdf:li></rdf:Alt></dc:title><dc:description><rdf:Alt><rdf:li "
         "xml:lang='x-default'>" +
         escaped(info.subject) +
         "</rdf:li></rdf:Alt></dc:description><xmp:CreatorTool>Nivalor " NIVALOR_VERSION
         "</xmp:CreatorTool></rdf:Description></rdf:RDF></x:xmpmeta>"
         "<?xpacket end='w'?>";
}

}  // namespace

std::optional<QByteArray> DrawPages(FileKind kind, const QPageSize& page_size,
                                    const DocumentInfo& info, const PagedPainting& painting) {
  const QSizeF page = page_size.size(QPageSize::Point);
  if (kind == FileKind::kPdf) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(static_cast<int>(kPointsPerInch));
    pdf.setPageSize(page_size);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(info.title);
    pdf.setCreator(QStringLiteral("Nivalor " NIVALOR_VERSION));
    pdf.setDocumentXmpMetadata(Xmp(info));
    QPainter painter;
    if (!painter.begin(&pdf)) return std::nullopt;
    bool turned = true;
    painting(painter, QRectF(QPointF(0, 0), page),
             [&pdf, &turned] { turned = turned && pdf.newPage(); });
    if (!painter.end() || !turned || bytes.isEmpty()) return std::nullopt;
    return bytes;
  }
  // One picture with the pages one under the other.
  const int pages = PagesOf(page, painting);
  const QSizeF whole(page.width(), page.height() * pages);
  return Draw(kind, whole, kPagePngDpi / kPointsPerInch, [&](QPainter& painter, const QRectF&) {
    painting(painter, QRectF(QPointF(0, 0), page),
             [&painter, &page] { painter.translate(0, page.height()); });
  });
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
