// SPDX-License-Identifier: Apache-2.0
// Printing in tests: print dialogs answered by the test that point the printer at a PDF file,
// and the printed pages read back through poppler-utils (pdftoppm, pdfinfo, pdfimages).
#pragma once

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <deque>
#include <vector>

#include "platform/ui/Dialogs.h"

namespace kavintor::testing_support {

// Print dialogs that confirm (printing into `pdfFile` at `dpi`) or cancel as queued; nothing
// queued: cancelled. Other dialogs are cancelled.
class PdfPrintDialogs : public platform::Dialogs {
 public:
  PdfPrintDialogs() : previous_(platform::installDialogs(this)) {}
  ~PdfPrintDialogs() override { platform::installDialogs(previous_); }

  std::optional<std::string> openFile(QWidget*, const platform::FileDialogOptions&) override {
    return {};
  }
  std::optional<std::string> saveFile(QWidget*, const platform::FileDialogOptions&) override {
    return {};
  }
  bool print(QWidget* parent, QPrinter& printer) override {
    parents.push_back(parent);
    if (answers.empty()) return false;
    const bool confirm = answers.front();
    answers.pop_front();
    if (!confirm) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile);
    printer.setResolution(dpi);
    // A printer that prints to the paper's edge: the page's corner is the printable area's.
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    return true;
  }

  QString pdfFile;
  int dpi = 600;
  std::deque<bool> answers;
  std::vector<QWidget*> parents;

 private:
  platform::Dialogs* previous_;
};

inline QString runTool(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  if (!tool.waitForFinished(60000) || tool.exitCode() != 0) return {};
  return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

// One page of a PDF file rendered at `dpi` (first page is 1); null when it cannot be read.
inline QImage pdfPage(const QString& pdf, int page, int dpi) {
  const QString stem = pdf + QStringLiteral(".page%1-%2").arg(page).arg(dpi);
  const QString number = QString::number(page);
  runTool(QStringLiteral("pdftoppm"), {"-r", QString::number(dpi), "-f", number, "-l", number,
                                       "-png", "-singlefile", pdf, stem});
  return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

// One page of a PDF file rendered `width` pixels across, its height in proportion: a picture
// printed across the page's width comes back at its own pixels when `width` is the picture's.
inline QImage pdfPageAcross(const QString& pdf, int page, int width) {
  const QString stem = pdf + QStringLiteral(".across%1-%2").arg(page).arg(width);
  const QString number = QString::number(page);
  runTool(QStringLiteral("pdftoppm"),
          {"-scale-to-x", QString::number(width), "-scale-to-y", "-1", "-f", number, "-l", number,
           "-png", "-singlefile", pdf, stem});
  return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

// The top-left part of a page printed at `printerDpi` that a window of `pixels` at 96 pixels per
// inch covers, read back at the printer's resolution and sampled at the centre of each window
// pixel's dots: the window again, pixel for pixel, wherever the stretch put every pixel right.
// Pixels beyond the page stay black.
inline QImage pdfWindowPixels(const QString& pdf, int page, QSize pixels, int printerDpi) {
  const QString stem = pdf + QStringLiteral(".dots%1").arg(page);
  const QString number = QString::number(page);
  const int width = (pixels.width() * printerDpi + 48) / 96,
            height = (pixels.height() * printerDpi + 48) / 96;
  runTool(
      QStringLiteral("pdftoppm"),
      {"-r", QString::number(printerDpi), "-f", number, "-l", number, "-x", "0", "-y", "0", "-W",
       QString::number(width), "-H", QString::number(height), "-png", "-singlefile", pdf, stem});
  const QImage dots = QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
  QImage sampled(pixels, QImage::Format_RGB32);
  sampled.fill(Qt::black);
  if (dots.isNull()) return QImage();
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x) {
      const QPoint dot((2 * x + 1) * printerDpi / 192, (2 * y + 1) * printerDpi / 192);
      if (dots.rect().contains(dot)) sampled.setPixel(x, y, dots.pixel(dot));
    }
  return sampled;
}

inline int pdfPageCount(const QString& pdf) {
  for (const QString& line : runTool(QStringLiteral("pdfinfo"), {pdf}).split('\n'))
    if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
  return 0;
}

// The rows of `pdfimages -list` after its two heading lines, each split at blanks: page, num,
// type, width, height, color, comp, bpc, enc, interp, object, ID, x-ppi, y-ppi, ...
inline std::vector<QStringList> pdfImages(const QString& pdf) {
  std::vector<QStringList> rows;
  const QStringList lines = runTool(QStringLiteral("pdfimages"), {"-list", pdf}).split('\n');
  for (int i = 2; i < lines.size(); ++i)
    if (!lines[i].trimmed().isEmpty()) rows.push_back(lines[i].split(' ', Qt::SkipEmptyParts));
  return rows;
}

// Colours read back from a PDF may be a step off (colour conversion): 255 can come back 254.
inline bool isNear(QRgb pixel, const QColor& colour, int tolerance = 3) {
  return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
         std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
         std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// The row of `page` from which `picture` stands in it at column 0 best, with all but one pixel
// in fifty alike; -1 when no row up to `lastTop` holds it so. The best, since a picture with
// evenly spaced lines matches itself shifted by their spacing nearly as well.
inline int rowHolding(const QImage& page, const QImage& picture, int lastTop) {
  if (page.width() < picture.width()) return -1;
  int best = -1;
  int fewest = picture.width() * picture.height() / 50 + 1;
  for (int top = 0; top <= lastTop && top + picture.height() <= page.height(); ++top) {
    int differing = 0;
    for (int y = 0; y < picture.height() && differing < fewest; ++y)
      for (int x = 0; x < picture.width(); ++x)
        if (!isNear(page.pixel(x, top + y), QColor(picture.pixel(x, y)), 24)) ++differing;
    if (differing < fewest) {
      fewest = differing;
      best = top;
    }
  }
  return best;
}

// Pixels of `image` within `area` near `colour`.
inline int countNear(const QImage& image, const QColor& colour, QRect area = {}) {
  const QRect inside = area.isNull() ? image.rect() : area.intersected(image.rect());
  int count = 0;
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (isNear(image.pixel(x, y), colour)) ++count;
  return count;
}

// Whether any pixel in `area` is darker than mid-grey (text, lines).
inline bool hasInk(const QImage& image, const QRect& area) {
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) return true;
  return false;
}

}  // namespace kavintor::testing_support
