// SPDX-License-Identifier: Apache-2.0
// The chart window's print command on its own: the window is restored however the command ends.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>
#include <vector>

#include "ChartRecords.h"
#include "PdfPrinting.h"
#include "diagrams/ChartPrint.h"
#include "diagrams/ChartState.h"
#include "diagrams/ChartWindow.h"
#include "diagrams/SunPathChart.h"
#include "records/SiteReading.h"

namespace kavintor::diagrams {
namespace {

class ChartPrintCommandTest : public ::testing::Test {
 protected:
  ChartPrintCommandTest() {
    resetChartState();
    dialogs.pdfFile = dir.filePath("chart.pdf");
  }
  ~ChartPrintCommandTest() override { resetChartState(); }

  void expectRestored() {
    for (QWidget* button : {window.closeButton, window.zoomButton, window.printButton})
      EXPECT_FALSE(button->isHidden());
    for (QWidget* line :
         {window.addressCaption, window.addressText, window.dateCaption, window.dateText})
      EXPECT_TRUE(line->isHidden());
    EXPECT_EQ(chartState().ChartColor, kAqua);
    EXPECT_EQ(window.bearingLabel->palette().color(QPalette::Window), kAqua);
  }

  QTemporaryDir dir;
  testing_support::PdfPrintDialogs dialogs;
  ChartWindow window{chartState()};
};

// The redraw sees the print layout: white, buttons hidden, the address line shown; it draws on
// white through its own copy of the chart state, leaving the program's alone.
TEST_F(ChartPrintCommandTest, TheRedrawRunsInThePrintLayout) {
  bool sawPrintLayout = false;
  chartState().ChartZoom = 0.3535f;
  chartState().ChartZoomUsed = true;
  printChartWindow(
      window,
      [&](const ChartState& chart) {
        sawPrintLayout = chart.ChartColor == kWhite && chart.ChartZoomUsed &&
                         chart.ChartZoom == 0.3535f && chartState().ChartColor == kAqua &&
                         window.printButton->isHidden() && !window.addressCaption->isHidden() &&
                         window.bearingLabel->palette().color(QPalette::Window) == kWhite;
      },
      nullptr);
  EXPECT_TRUE(sawPrintLayout);
  expectRestored();
}

TEST_F(ChartPrintCommandTest, AFailedRedrawAbandonsThePrintAndRestoresTheWindow) {
  dialogs.answers.push_back(true);
  EXPECT_THROW(printChartWindow(
                   window, [](const ChartState&) { throw std::runtime_error("Table is not open"); },
                   nullptr),
               std::runtime_error);
  EXPECT_TRUE(dialogs.parents.empty());
  EXPECT_FALSE(QFile::exists(dialogs.pdfFile));
  expectRestored();
}

// A page after the chart that fails: the chart window is back as it was all the same.
TEST_F(ChartPrintCommandTest, AFailedFollowingPageStillLeavesTheWindowRestored) {
  dialogs.answers.push_back(true);
  bool chartWasRestoredFirst = false;
  EXPECT_THROW(printChartWindow(window, nullptr,
                                [&](platform::PrintJob& job) {
                                  chartWasRestoredFirst = !window.printButton->isHidden();
                                  EXPECT_EQ(job.pageCount(), 1);
                                  throw platform::PrintError("Printing failed");
                                }),
               platform::PrintError);
  EXPECT_TRUE(chartWasRestoredFirst);
  expectRestored();
}

// The dark runs down one column of dots of a page rendered at `dpi` without smoothing: each
// run's length in dots.
std::vector<int> darkRunsDown(const QString& pdf, int dpi, int column) {
  const QString stem = pdf + QStringLiteral(".column");
  testing_support::runTool(
      QStringLiteral("pdftoppm"),
      {"-r", QString::number(dpi), "-aa", "no", "-aaVector", "no", "-x", QString::number(column),
       "-y", "0", "-W", "1", "-H", "99999", "-gray", "-png", "-singlefile", pdf, stem});
  const QImage dots(stem + ".png");
  std::vector<int> runs;
  int run = 0;
  for (int y = 0; y <= dots.height(); ++y) {
    if (y < dots.height() && qGray(dots.pixel(0, y)) < 128) {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  return runs;
}

// The chart goes to the printer as what it is drawn of, at the printer's resolution: no picture
// in the PDF, the address and date line as text, and a 1-pixel line of the screen one dot of
// the 600 dpi printer wide (a stretched picture made each some five dots).
TEST_F(ChartPrintCommandTest, PrintsTheChartAsLinesAndTextAtThePrinterResolution) {
  // A north wall in a northern December: the sun never comes in front, so down a column between
  // the elevation title and the first bearing line only the grid's lines cross.
  const auto record = chart_records::siteRecord({.latitude = 40, .wallBearing = 0});
  ChartState onPaper = chartState();
  onPaper.ChartColor = kWhite;
  window.setDrawing(sunPathChartPainting(computeSunPathChart(record, onPaper), onPaper));
  window.bindRecordTexts([](std::string_view column) {
    return column == "Address" ? QString("Polar Station") : QString("22 Dec 2023");
  });
  dialogs.answers.push_back(true);
  printChartWindow(window, nullptr, nullptr);
  ASSERT_EQ(testing_support::pdfPageCount(dialogs.pdfFile), 1);
  EXPECT_TRUE(testing_support::pdfImages(dialogs.pdfFile).empty());
  const QString text =
      testing_support::runTool(QStringLiteral("pdftotext"), {dialogs.pdfFile, "-"});
  EXPECT_TRUE(text.contains("Polar Station")) << text.toStdString();
  EXPECT_TRUE(text.contains("Relative Bearing")) << text.toStdString();

  // 1000 pixels across an A4 page's 4961 dots: pixel 120 is dot 595.
  const std::vector<int> runs = darkRunsDown(dialogs.pdfFile, 600, 595);
  ASSERT_EQ(runs.size(), 10u);  // the lines of 0 to 90 degrees
  for (const int width : runs) EXPECT_EQ(width, 1);
}

}  // namespace
}  // namespace kavintor::diagrams
