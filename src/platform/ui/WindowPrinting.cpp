// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/WindowPrinting.h"

#include <QFontInfo>
#include <QLabel>
#include <QPdfWriter>
#include <QPrinter>
#include <QScrollArea>
#include <QWidget>
#include <algorithm>

#include "platform/ui/OutputFile.h"

namespace kavintor::platform {
namespace {

// a * b / c rounded to the nearest whole number, as the platform's MulDiv does for sizes.
int mulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  return static_cast<int>((product + c / 2) / c);
}

QRect printedRect(const QImage& image, const QWidget& window, int printerDpi) {
  return QRect(QPoint(0, 0), printedSize(image.size(), window.logicalDpiX(), printerDpi));
}

bool printsToPdfFile(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// The PDF the printer would write, on `file`: the same engine, page, resolution and names.
std::unique_ptr<QPdfWriter> pdfLike(const QPrinter& printer, OutputFile& file) {
  auto pdf = std::make_unique<QPdfWriter>(&file);
  pdf->setResolution(printer.resolution());
  pdf->setPageLayout(printer.pageLayout());
  pdf->setTitle(printer.docName());
  pdf->setCreator(printer.creator());
  pdf->setPdfVersion(printer.pdfVersion());
  return pdf;
}

}  // namespace

QWidget& clientArea(QWidget& window) {
  const auto* scroll = window.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
  return scroll ? *scroll->viewport() : window;
}

QImage paintWindow(QWidget& window) {
  window.ensurePolished();
  QImage image(window.size(), QImage::Format_RGB32);
  image.fill(window.palette().color(window.backgroundRole()));
  // render() paints a hidden window too, with its children, as it would look on the screen.
  window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
  return image;
}

void paintControl(QPainter& painter, QWidget& control, QPoint at) {
  control.render(&painter, at, QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

void paintLabel(QPainter& painter, const QLabel& label, QPoint at) {
  const QRect box(at, label.size());
  painter.save();
  painter.setClipRect(box);
  if (label.autoFillBackground())
    painter.fillRect(box, label.palette().color(label.backgroundRole()));
  // In the window's pixels, which the painter scales: a font in points would otherwise be sized
  // for the printer's own resolution on top of that.
  QFont font = label.font();
  font.setPixelSize(QFontInfo(label.font()).pixelSize());
  painter.setFont(font);
  painter.setPen(label.palette().color(label.foregroundRole()));
  const int wrap = label.wordWrap() ? Qt::TextWordWrap : 0;
  painter.drawText(box.marginsRemoved(label.contentsMargins()),
                   static_cast<int>(label.alignment()) | wrap, label.text());
  painter.restore();
}

void paintLabels(QPainter& painter, QWidget& window) {
  window.ensurePolished();
  painter.fillRect(QRect(QPoint(0, 0), window.size()),
                   window.palette().color(window.backgroundRole()));
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label->isVisibleTo(&window))
      paintLabel(painter, *label, label->mapTo(&window, QPoint(0, 0)));
}

QSize printedSize(QSize windowPixels, int windowDpi, int printerDpi) {
  return QSize(mulDiv(windowPixels.width(), printerDpi, windowDpi),
               mulDiv(windowPixels.height(), printerDpi, windowDpi));
}

PrintJob::PrintJob(QPrinter& printer) : device_(&printer), resolution_(printer.resolution()) {
  if (!printer.isValid()) throw PrintError("Printer selected is not valid");
  if (printsToPdfFile(printer)) {
    file_ = std::make_unique<OutputFile>(printer.outputFileName().toStdString());
    pdf_ = pdfLike(printer, *file_);
    device_ = pdf_.get();
  }
  if (!painter_.begin(device_)) throw PrintError("Printer selected is not valid");
  // A window's text and one-pixel lines would blur under lossy compression, which a PDF
  // printer otherwise picks when it makes the image smaller.
  painter_.setRenderHint(QPainter::LosslessImageRendering);
}

PrintJob::~PrintJob() {
  if (painter_.isActive()) painter_.end();
}

void PrintJob::printWindow(QWidget& window) {
  QWidget& client = clientArea(window);
  const QImage image = paintWindow(client);
  startPage();
  // At the page's origin (the printable area's corner); what lies beyond it is cut off. The
  // engine keeps the image at window resolution and stretches it dot for dot.
  painter_.drawImage(printedRect(image, client, resolution_), image);
  ++pages_;
}

void PrintJob::printAcrossPage(const QImage& picture) {
  startPage();
  const int width = device_->width();
  const int height = mulDiv(picture.height(), width, std::max(picture.width(), 1));
  painter_.drawImage(QRect(0, 0, width, height), picture);
  ++pages_;
}

void PrintJob::paintPage(qreal dotsPerPixel, const std::function<void(QPainter&)>& paint) {
  startPage();
  painter_.save();
  painter_.scale(dotsPerPixel, dotsPerPixel);
  paint(painter_);
  painter_.restore();
  ++pages_;
}

qreal PrintJob::acrossPage(int widthPx) const {
  return qreal(device_->width()) / std::max(widthPx, 1);
}

void PrintJob::printLabels(QWidget& window) {
  paintPage(atOwnSize(window.logicalDpiX()),
            [&window](QPainter& painter) { paintLabels(painter, window); });
}

void PrintJob::startPage() {
  if (pages_ > 0 && !device_->newPage()) throw PrintError("Printing failed");
}

void PrintJob::finish() {
  const bool ended = painter_.end();
  if (file_) {
    // The file's own failure names the cause (a full disk); the painter's only says it failed.
    file_->check(ended);
    file_->commit();
  } else if (!ended) {
    throw PrintError("Printing failed");
  }
}

void printWindow(QWidget& window, QPrinter& printer) {
  PrintJob job(printer);
  job.printWindow(window);
  job.finish();
}

void printLabels(QWidget& window, QPrinter& printer) {
  PrintJob job(printer);
  job.printLabels(window);
  job.finish();
}

QImage labelsPageImage(QWidget& window, int printerDpi, QSize pageDots) {
  // At the window's own resolution the dots are the window's pixels, exactly as it shows them.
  if (printerDpi == window.logicalDpiX()) return pageImage(window, printerDpi, pageDots);
  QImage page(pageDots, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const qreal scale = qreal(printerDpi) / window.logicalDpiX();
  painter.scale(scale, scale);
  paintLabels(painter, window);
  return page;
}

QImage pageImage(QWidget& window, int printerDpi, QSize pageDots) {
  QWidget& client = clientArea(window);
  const QImage image = paintWindow(client);
  const QRect target = printedRect(image, client, printerDpi);
  // Only the dots the page holds; a stretched window smaller than the page leaves it white.
  QImage page(pageDots, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  if (target.width() < image.width() || target.height() < image.height()) {
    // Fewer dots than pixels: each dot averages the pixels it covers. Taking one pixel per dot
    // would drop whole rows and columns, and with them a thin stroke such as a minus sign.
    painter.drawImage(target.topLeft(),
                      image.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  } else {
    painter.drawImage(target, image);  // dot for dot, each pixel a block of dots
  }
  return page;
}

}  // namespace kavintor::platform
