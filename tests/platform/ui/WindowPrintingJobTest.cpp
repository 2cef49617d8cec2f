// SPDX-License-Identifier: Apache-2.0
// Print jobs of several windows, printers that fail, windows that scroll, raster pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdint>

#include "PdfPrinting.h"
#include "SmallDisk.h"
#include "platform/ui/OutputFile.h"
#include "platform/ui/WindowPrinting.h"

namespace kavintor::platform {
namespace {

using testing_support::isNear;
using testing_support::pdfImages;
using testing_support::pdfPage;
using testing_support::pdfPageCount;

void paintBackground(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

void pointAtPdf(QPrinter& printer, const QString& file, int dpi) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(file);
  printer.setResolution(dpi);
  printer.setFullPage(true);
}

TEST(WindowPrintingJobTest, EachWindowOfAJobGoesOnAPageOfItsOwn) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("two.pdf");
  QWidget first, second;
  first.resize(96, 48);
  second.resize(48, 96);
  paintBackground(first, Qt::red);
  paintBackground(second, Qt::blue);
  QPrinter printer(QPrinter::HighResolution);
  pointAtPdf(printer, pdf, 600);
  {
    PrintJob job(printer);
    job.printWindow(first);
    job.printWindow(second);
    EXPECT_EQ(job.pageCount(), 2);
    job.finish();
  }
  ASSERT_EQ(pdfPageCount(pdf), 2);
  const QImage page1 = pdfPage(pdf, 1, 96), page2 = pdfPage(pdf, 2, 96);
  ASSERT_FALSE(page1.isNull());
  ASSERT_FALSE(page2.isNull());
  EXPECT_TRUE(isNear(page1.pixel(90, 40), Qt::red));
  EXPECT_TRUE(isNear(page1.pixel(40, 90), Qt::white));
  EXPECT_TRUE(isNear(page2.pixel(40, 90), Qt::blue));
  EXPECT_TRUE(isNear(page2.pixel(90, 40), Qt::white));
}

// Printing to a file in a folder that does not exist names the file and the system's reason,
// for the error box.
TEST(WindowPrintingJobTest, APrintIntoAMissingFolderNamesItAndTheReason) {
  QWidget window;
  window.resize(10, 10);
  QPrinter printer(QPrinter::HighResolution);
  pointAtPdf(printer, QStringLiteral("/nonexistent-folder/for/sure/out.pdf"), 600);
  try {
    printWindow(window, printer);
    FAIL() << "printed into a folder that does not exist";
  } catch (const OutputFileError& error) {
    EXPECT_STREQ(error.what(),
                 "Cannot write /nonexistent-folder/for/sure/out.pdf: No such file or directory");
  }
}

// Print to file on a full disk: the failure with its reason, and no empty or cut file.
TEST(WindowPrintingJobTest, PrintToFileOnAFullDiskLeavesNoFile) {
  for (const std::size_t room : {std::size_t{0}, std::size_t{4096}}) {
    SCOPED_TRACE(room);
    testing_support::SmallDisk disk(64);
    SMALL_DISK_OR_SKIP(disk);
    disk.fill(room);
    // Noise does not compress: the page is far larger than the room left.
    QImage noise(400, 300, QImage::Format_RGB32);
    std::uint32_t seed = 12345;
    for (int y = 0; y < noise.height(); ++y)
      for (int x = 0; x < noise.width(); ++x)
        noise.setPixel(x, y, (seed = seed * 1664525u + 1013904223u) >> 8);
    QLabel window;
    window.setPixmap(QPixmap::fromImage(noise));
    window.resize(noise.size());
    QPrinter printer(QPrinter::HighResolution);
    pointAtPdf(printer, QString::fromStdString(disk.path("sheet.pdf")), 600);
    try {
      printWindow(window, printer);
      ADD_FAILURE() << "reported success";
    } catch (const OutputFileError& error) {
      EXPECT_EQ(std::string(error.what()),
                "Cannot write " + disk.path("sheet.pdf") + ": No space left on device");
    }
    EXPECT_TRUE(disk.names().empty());
  }
}

// A link planted at the file's name is replaced by the printed file, not written through.
TEST(WindowPrintingJobTest, PrintToFileReplacesALinkAtItsName) {
  QTemporaryDir dir;
  const QString victim = dir.filePath("victim.txt"), pdf = dir.filePath("linked.pdf");
  QFile file(victim);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("precious");
  file.close();
  ASSERT_TRUE(QFile::link(victim, pdf));
  QWidget window;
  window.resize(96, 48);
  paintBackground(window, Qt::red);
  QPrinter printer(QPrinter::HighResolution);
  pointAtPdf(printer, pdf, 600);
  printWindow(window, printer);
  EXPECT_FALSE(QFileInfo(pdf).isSymLink());
  EXPECT_EQ(pdfPageCount(pdf), 1);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "precious");
}

// A window whose content scrolls prints what is scrolled into view, without its scroll bars,
// as a window whose scroll bars lie outside its client area would.
TEST(WindowPrintingJobTest, AScrolledWindowPrintsOnlyItsVisiblePart) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("scrolled.pdf");
  QWidget window;
  auto* scroll = new QScrollArea(&window);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget;
  content->setFixedSize(1000, 300);
  paintBackground(*content, Qt::white);
  auto* block = new QWidget(content);
  block->setGeometry(700, 20, 50, 50);
  paintBackground(*block, Qt::red);
  scroll->setWidget(content);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  window.resize(400, 300);
  window.show();
  QApplication::processEvents();
  scroll->horizontalScrollBar()->setValue(600);
  const QSize viewport = scroll->viewport()->size();
  ASSERT_LT(viewport.height(), 300);  // the horizontal scroll bar takes its share

  QPrinter printer(QPrinter::HighResolution);
  pointAtPdf(printer, pdf, 600);
  printWindow(window, printer);

  const auto images = pdfImages(pdf);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0][3].toInt(), viewport.width());
  EXPECT_EQ(images[0][4].toInt(), viewport.height());
  const QImage page = pdfPage(pdf, 1, 96);
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(isNear(page.pixel(125, 45), Qt::red));                       // content x 725
  EXPECT_TRUE(isNear(page.pixel(50, 45), Qt::white));                      // content x 650
  EXPECT_TRUE(isNear(page.pixel(200, viewport.height() - 2), Qt::white));  // no bar
}

// A raster page holds the stretched window dot for dot up to the page's edge, white beyond.
TEST(WindowPrintingJobTest, ARasterPageHoldsOnlyWhatFitsOnThePage) {
  QWidget window;
  window.resize(800, 469);
  paintBackground(window, Qt::black);
  auto* mark = new QWidget(&window);
  mark->setGeometry(1, 1, 1, 1);
  paintBackground(*mark, Qt::red);

  const QImage page = pageImage(window, 600, QSize(4961, 7016));  // A4 at 600 dpi
  ASSERT_EQ(page.size(), QSize(4961, 7016));
  EXPECT_EQ(QColor(page.pixel(4960, 2930)), QColor(Qt::black));
  EXPECT_EQ(QColor(page.pixel(4960, 2931)), QColor(Qt::white));
  // The pixel at 1,1 covers dots 6.25 to 12.5 of each direction: the dots whose centres lie
  // there, 6 to 11, are red, and no dot is blurred.
  EXPECT_EQ(QColor(page.pixel(6, 6)), QColor(Qt::red));
  EXPECT_EQ(QColor(page.pixel(11, 11)), QColor(Qt::red));
  EXPECT_EQ(QColor(page.pixel(12, 12)), QColor(Qt::black));
  EXPECT_EQ(QColor(page.pixel(5, 5)), QColor(Qt::black));
}

}  // namespace
}  // namespace kavintor::platform
