// SPDX-License-Identifier: Apache-2.0
#include "diagrams/ShadowSheetFiles.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>
#include <cmath>

namespace kavintor::diagrams {
namespace {

// Fine enough that a line's position on the page is exact to far less than a tenth of a
// millimetre.
constexpr int kPdfDpi = 1200;
// Brings a set of sheets to PDF, SVG, PNG, a bitmap or a printer, all through paintShadowSheet,
// which draws in sheet units of a tenth of a millimetre. What differs is how each output maps
// those units to its own dots. PDF and printer share paintPages, and the PNG is the preview's
// bitmap encoded. Making a file's bytes reports failure by throwing DrawingFileError, printing by
// returning false.
constexpr double kMmPerInch = 25.4;

QPageLayout pageLayout(const SheetLayout& layout) {
  return QPageLayout(QPageSize(layout.paper == Paper::A3 ? QPageSize::A3 : QPageSize::A4),
                     QPageLayout::Landscape, QMarginsF(0, 0, 0, 0));
}

QString titleOf(const ShadowSheets& sheets) {
  return QStringLiteral("Shadow diagrams: ") + QString::fromStdString(sheets.address);
}

// Paints every page on a paged device whose painter's unit is one dot of `dpi`.
bool paintPages(QPagedPaintDevice& device, const ShadowSheets& sheets, double dpi) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // Dots per sheet unit: at 1200 dpi, 1200 / 25.4 / 10 is about 4.72.
  const double scale = dpi / kMmPerInch / kSheetUnitsPerMm;
  for (std::size_t page = 0; page < sheets.pages.size(); ++page) {
    // begin has already opened the first page, so a new one is asked for only between sheets;
    // asking before the first would leave a blank page.
    if (page > 0 && !device.newPage()) return false;
    // Saved and restored for each page, since scale multiplies into the current transform and the
    // second sheet would otherwise be scaled twice.
    painter.save();
    painter.scale(scale, scale);
    paintShadowSheet(painter, sheets, page);
    painter.restore();
  }
  return painter.end();
}

}  // namespace

QByteArray shadowSheetsPdf(const ShadowSheets& sheets) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) throw DrawingFileError("Cannot make the sheets");
  QPdfWriter pdf(&buffer);
  // Has to equal the dpi given to paintPages below, or the drawing would not be at true scale on
  // the paper.
  pdf.setResolution(kPdfDpi);
  pdf.setTitle(titleOf(sheets));
  pdf.setCreator(QStringLiteral("Kavintor"));
  pdf.setPageLayout(pageLayout(sheets.layout));
  // paintPages ends the painter, which completes the document, so the bytes are whole when they
  // are returned.
  if (!paintPages(pdf, sheets, kPdfDpi)) throw DrawingFileError("Cannot make the sheets");
  buffer.close();
  return bytes;
}

QByteArray shadowSheetSvg(const ShadowSheets& sheets, std::size_t page) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) throw DrawingFileError("Cannot make the sheets");
  const SheetLayout& l = sheets.layout;
  // One unit of the drawing is a tenth of a millimetre: 254 units to the inch.
  const QSize size(static_cast<int>(std::lround(l.paperWidthMm * kSheetUnitsPerMm)),
                   static_cast<int>(std::lround(l.paperHeightMm * kSheetUnitsPerMm)));
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  // A view box as large as the size makes one painter unit one sheet unit, so nothing is scaled
  // here. A4 landscape is 2970 by 2100.
  svg.setViewBox(QRect(QPoint(0, 0), size));
  // With 254 units to the inch, Qt writes the width of 2970 units as 297 mm.
  svg.setResolution(static_cast<int>(kMmPerInch * kSheetUnitsPerMm));
  svg.setTitle(titleOf(sheets));
  QPainter painter;
  if (!painter.begin(&svg)) throw DrawingFileError("Cannot make the sheets");
  paintShadowSheet(painter, sheets, page);
  if (!painter.end()) throw DrawingFileError("Cannot make the sheets");
  buffer.close();
  return bytes;
}

QImage shadowSheetImage(const ShadowSheets& sheets, std::size_t page, int dpi) {
  const SheetLayout& l = sheets.layout;
  const double dotsPerMm = dpi / kMmPerInch;
  // Rounded to whole dots: A4 at 150 dpi is 1754 by 1240.
  QImage image(static_cast<int>(std::lround(l.paperWidthMm * dotsPerMm)),
               static_cast<int>(std::lround(l.paperHeightMm * dotsPerMm)), QImage::Format_RGB32);
  // A new QImage has undefined contents, so the paper is painted first.
  image.fill(Qt::white);
  const int dotsPerMetre = static_cast<int>(std::lround(dotsPerMm * 1000));
  // Stored with the picture, so a PNG carries its printed size: 150 dpi is 5906 dots per metre.
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  QPainter painter(&image);
  painter.scale(dotsPerMm / kSheetUnitsPerMm, dotsPerMm / kSheetUnitsPerMm);
  paintShadowSheet(painter, sheets, page);
  painter.end();
  return image;
}

QByteArray shadowSheetPng(const ShadowSheets& sheets, std::size_t page, int dpi) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!shadowSheetImage(sheets, page, dpi).save(&buffer, "PNG"))
    throw DrawingFileError("Cannot make the sheets");
  return bytes;
}

bool printShadowSheets(QPrinter& printer, const ShadowSheets& sheets) {
  printer.setFullPage(true);
  printer.setPageLayout(pageLayout(sheets.layout));
  // The printer's own resolution is used, because its painter works in its dots.
  return paintPages(printer, sheets, printer.resolution());
}

std::string numberedSheetPath(const std::string& path, std::size_t page, std::size_t count) {
  const std::size_t dot = path.find_last_of('.');
  const std::size_t slash = path.find_last_of('/');
  // A dot counts only after the last slash: "out.d/plans" has no ending and becomes
  // "out.d/plans-1".
  const bool hasEnding = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  std::string number = std::to_string(page + 1);
  const std::size_t width = std::to_string(count).size();
  // Padded to the length of the count, so names sort in page order: of 12 sheets the first is
  // "plans-01.svg".
  if (number.size() < width) number.insert(0, width - number.size(), '0');
  return hasEnding ? path.substr(0, dot) + "-" + number + path.substr(dot) : path + "-" + number;
}

}  // namespace kavintor::diagrams
