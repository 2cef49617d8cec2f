// SPDX-License-Identifier: Apache-2.0
// The chart window's print command on its own: the window is restored however the command ends.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "PdfPrinting.h"
#include "diagrams/ChartPrint.h"
#include "diagrams/ChartState.h"
#include "diagrams/ChartWindow.h"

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

}  // namespace
}  // namespace kavintor::diagrams
