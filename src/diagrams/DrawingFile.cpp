// SPDX-License-Identifier: Apache-2.0
#include "diagrams/DrawingFile.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "platform/ui/Canvas.h"

namespace kavintor::diagrams {
namespace {

// Turns a Drawing into the bytes of a PNG, SVG or PDF, built in memory. The file name's ending
// picks the kind; PNG saves the drawing's own bitmap, while the two vector writers set up their
// device and hand it to one shared painting routine. A failure to paint or encode throws, so the
// caller gets no partial bytes.
constexpr int kVectorDpi = 96;
// A PDF point is 1/72 inch, so one pixel is 0.75 point: a 1000 by 500 drawing gets a page of 750
// by 375 points.
constexpr double kPointsPerPixel = 72.0 / kVectorDpi;

void paintVectors(QPaintDevice& device, const Drawing& drawing) {
  platform::Canvas canvas(device);
  if (!canvas.isActive()) throw DrawingFileError("Cannot draw " + drawing.title.toStdString());
  drawing.paint(canvas);
  // Ended here rather than left to the destructor, so a failure to finish the page is thrown
  // before the bytes are returned.
  if (!canvas.end()) throw DrawingFileError("Cannot draw " + drawing.title.toStdString());
}

void writeSvg(QIODevice& device, const Drawing& drawing) {
  QSvgGenerator svg;
  svg.setOutputDevice(&device);
  svg.setSize(drawing.sizePx);
  svg.setViewBox(QRect(QPoint(0, 0), drawing.sizePx));
  svg.setResolution(kVectorDpi);
  svg.setTitle(drawing.title);
  paintVectors(svg, drawing);
}

void writePdf(QIODevice& device, const Drawing& drawing) {
  QPdfWriter pdf(&device);
  pdf.setResolution(kVectorDpi);
  // ExactMatch keeps the page at the drawing's own size instead of snapping it to a standard paper
  // size close to it.
  pdf.setPageSize(QPageSize(QSizeF(drawing.sizePx) * kPointsPerPixel, QPageSize::Point, QString(),
                            QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(drawing.title);
  paintVectors(pdf, drawing);
}

}  // namespace

std::optional<DrawingFileKind> drawingFileKind(const std::string& path) {
  const QString name = QString::fromStdString(path).toLower();
  if (name.endsWith(".png")) return DrawingFileKind::Png;
  if (name.endsWith(".svg")) return DrawingFileKind::Svg;
  if (name.endsWith(".pdf")) return DrawingFileKind::Pdf;
  return std::nullopt;
}

DrawingFileKind requireDrawingFileKind(const std::string& path) {
  const auto kind = drawingFileKind(path);
  if (!kind) throw DrawingFileError("The chart file name must end in .png, .svg or .pdf: " + path);
  return *kind;
}

QByteArray drawingFileBytes(DrawingFileKind kind, const Drawing& drawing) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  switch (kind) {
    case DrawingFileKind::Png:
      if (!drawing.bitmap().save(&buffer, "PNG"))
        throw DrawingFileError("Cannot draw " + drawing.title.toStdString());
      break;
    case DrawingFileKind::Svg: writeSvg(buffer, drawing); break;
    case DrawingFileKind::Pdf: writePdf(buffer, drawing); break;
  }
  return bytes;
}

}  // namespace kavintor::diagrams
