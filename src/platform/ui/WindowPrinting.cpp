#include "platform/ui/WindowPrinting.h"

#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace kavintor::platform {
namespace {

// a * b / c rounded to the nearest whole number, as the platform's MulDiv does for sizes.
int mulDiv(int a, int b, int c) {
  const long long product = static_cast<long long>(a) * b;
  return static_cast<int>((product + c / 2) / c);
}

}  // namespace

QImage paintWindow(QWidget& window) {
  window.ensurePolished();
  QImage image(window.size(), QImage::Format_RGB32);
  image.fill(window.palette().color(window.backgroundRole()));
  // render() paints a hidden window too, with its children, as it would look on the screen.
  window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
  return image;
}

QSize printedSize(QSize windowPixels, int windowDpi, int printerDpi) {
  return QSize(mulDiv(windowPixels.width(), printerDpi, windowDpi),
               mulDiv(windowPixels.height(), printerDpi, windowDpi));
}

void printWindow(QWidget& window, QPrinter& printer) {
  const QImage image = paintWindow(window);
  QPainter painter;
  if (!printer.isValid() || !painter.begin(&printer))
    throw PrintError("Printer selected is not valid");
  // At the page's origin (the printable area's corner); what lies beyond it is cut off.
  const QSize target = printedSize(image.size(), window.logicalDpiX(), printer.resolution());
  painter.drawImage(QRect(QPoint(0, 0), target), image);
  if (!painter.end()) throw PrintError("Printing failed");
}

}  // namespace kavintor::platform
