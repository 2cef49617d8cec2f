// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <string>

#include "platform/ui/WindowPrinting.h"

namespace kavintor::platform {
namespace {

TEST(WindowPrintingTest, StretchesByPrinterOverWindowResolutionToTheNearestDot) {
  EXPECT_EQ(printedSize(QSize(800, 469), 96, 600), QSize(5000, 2931));
  EXPECT_EQ(printedSize(QSize(800, 469), 120, 600), QSize(4000, 2345));
  EXPECT_EQ(printedSize(QSize(3, 5), 96, 100), QSize(3, 5));  // 3.125 and 5.208 round down
  EXPECT_EQ(printedSize(QSize(1000, 500), 96, 96), QSize(1000, 500));
}

// A widget filled with one colour.
void fill(QWidget& widget, const QColor& colour) {
  widget.setAutoFillBackground(true);
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  widget.setPalette(palette);
}

TEST(WindowPrintingTest, PaintsAHiddenWindowWithItsControls) {
  QWidget window;
  window.resize(200, 100);
  fill(window, Qt::white);
  auto* block = new QWidget(&window);
  block->setGeometry(20, 30, 40, 10);
  fill(*block, Qt::red);
  ASSERT_FALSE(window.isVisible());

  const QImage image = paintWindow(window);
  ASSERT_EQ(image.size(), QSize(200, 100));
  EXPECT_EQ(QColor(image.pixel(25, 35)), QColor(Qt::red));
  EXPECT_EQ(QColor(image.pixel(5, 5)), QColor(Qt::white));
  EXPECT_EQ(QColor(image.pixel(61, 35)), QColor(Qt::white));
}

// A one-pixel stroke across the window, at any height or place: a printer with fewer dots than
// the window has pixels still prints it (a minus sign, a decimal point), if fainter.
TEST(WindowPrintingTest, APrinterWithFewerDotsKeepsEveryThinStroke) {
  for (const bool across : {true, false}) {
    for (int at = 0; at < 48; ++at) {
      SCOPED_TRACE(std::string(across ? "row " : "column ") + std::to_string(at));
      QWidget window;
      window.resize(48, 48);
      fill(window, Qt::white);
      auto* stroke = new QWidget(&window);
      stroke->setGeometry(across ? QRect(0, at, 48, 1) : QRect(at, 0, 1, 48));
      fill(*stroke, Qt::black);
      ASSERT_EQ(window.logicalDpiX(), 96);

      const QImage page = pageImage(window, 72, QSize(36, 36));
      int darkest = 255;
      for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) darkest = std::min(darkest, qGray(page.pixel(x, y)));
      EXPECT_LT(darkest, 160);
    }
  }
}

// A PDF file is a printer too: the page holds the window at the stretched size, at the corner.
TEST(WindowPrintingTest, PrintsOnePageWithTheWindowAtItsCorner) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("window.pdf");
  QWidget window;
  window.resize(192, 96);  // two inches by one at 96 dpi
  fill(window, Qt::black);
  ASSERT_EQ(window.logicalDpiX(), 96);

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setFullPage(true);
  printer.setPageMargins(QMarginsF(0, 0, 0, 0));
  printWindow(window, printer);

  // Rendered at 50 dpi the black area is 100 by 50 pixels from the page's corner.
  QProcess render;
  render.start("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf, dir.filePath("page")});
  ASSERT_TRUE(render.waitForFinished(30000));
  const QImage page(dir.filePath("page.png"));
  ASSERT_FALSE(page.isNull());
  EXPECT_EQ(QColor(page.pixel(2, 2)), QColor(Qt::black));
  EXPECT_EQ(QColor(page.pixel(97, 47)), QColor(Qt::black));
  EXPECT_EQ(QColor(page.pixel(103, 25)), QColor(Qt::white));
  EXPECT_EQ(QColor(page.pixel(50, 53)), QColor(Qt::white));
}

}  // namespace
}  // namespace kavintor::platform
