// SPDX-License-Identifier: Apache-2.0
// The chart window's Print with the data sheet after it, and the data sheet's print preview,
// with the program's windows as start-up makes them and a real site table.
#include <QFile>
#include <QPrinter>
#include <QScrollBar>
#include <limits>

#include "MainWindowFixture.h"
#include "PdfPrinting.h"
#include "StoredNumbers.h"
#include "app/PrintCommands.h"
#include "diagrams/ChartState.h"
#include "diagrams/ChartWindow.h"
#include "diagrams/DataSheet.h"
#include "platform/paradox/Table.h"
#include "platform/ui/PrintPreview.h"

namespace kavintor::app::testing {
namespace {

using testing_support::hasInk;
using testing_support::pdfPage;
using testing_support::pdfPageCount;

int countColour(const QImage& image, const QColor& colour) {
  return testing_support::countNear(image, colour);
}

class ChartPrintTest : public MainWindowTest {
 protected:
  ChartPrintTest() {
    diagrams::resetChartState();
    form().openTable(siteTable("sites.db", {kSydney}));
    form().plotSunPath();  // the chart window opens with its chart on aqua
    printDialogs.pdfFile = QString::fromStdString(path("chart.pdf"));
  }
  ~ChartPrintTest() override { diagrams::resetChartState(); }

  diagrams::ChartWindow& chart() { return windows->chartWindow(); }

  void expectRestored() {
    for (QPushButton* button : {chart().closeButton, chart().zoomButton, chart().printButton})
      EXPECT_FALSE(button->isHidden()) << button->text().toStdString();
    for (QWidget* line :
         {chart().addressCaption, chart().addressText, chart().dateCaption, chart().dateText})
      EXPECT_TRUE(line->isHidden());
    EXPECT_EQ(diagrams::chartState().ChartColor, diagrams::kAqua);
    EXPECT_EQ(chart().bearingLabel->palette().color(QPalette::Window), diagrams::kAqua);
    EXPECT_EQ(chart().scrollArea()->verticalScrollBar()->value(), 95);
  }

  // The picture stays white on screen until the next drawing, which is on aqua again.
  void expectWhiteUntilTheNextDrawing() {
    EXPECT_EQ(countColour(chart().picture(), diagrams::kAqua), 0);
    EXPECT_GT(countColour(chart().picture(), Qt::white), 100000);
    form().plotSunPath();
    EXPECT_GT(countColour(chart().picture(), diagrams::kAqua), 100000);
  }

  testing_support::PdfPrintDialogs printDialogs;
};

// The page holds the whole chart across its width, whatever the window shows: its lowest
// elevations, the bearing numbers and the right half, under the address and date line.
TEST_F(ChartPrintTest, ConfirmedPrintsTheWholeChartUnderItsAddressLineOnWhiteThenTheDataSheet) {
  ASSERT_TRUE(chart().isVisible());
  ASSERT_LT(chart().scrollArea()->viewport()->width(), 1000);  // the window shows a part only
  ASSERT_GT(countColour(chart().picture(), diagrams::kAqua), 100000);
  printDialogs.answers.push_back(true);
  chart().printButton->click();
  EXPECT_TRUE(shownTexts().empty());
  ASSERT_EQ(printDialogs.parents.size(), 1u);
  EXPECT_EQ(printDialogs.parents[0], &chart());
  ASSERT_EQ(pdfPageCount(printDialogs.pdfFile), 2);

  const QImage picture = chart().picture();  // white until the next drawing: the printed one
  ASSERT_EQ(picture.size(), QSize(1000, 500));
  const QImage page = testing_support::pdfPageAcross(printDialogs.pdfFile, 1, picture.width());
  ASSERT_FALSE(page.isNull());
  const int top = testing_support::rowHolding(page, picture, 60);
  ASSERT_GE(top, chart().addressText->height()) << "the chart picture is not on the page whole";
  EXPECT_EQ(testing_support::countNear(page, diagrams::kAqua), 0);
  EXPECT_TRUE(hasInk(page, {0, top + 480, 1000, 20}));   // the bearing numbers
  EXPECT_TRUE(hasInk(page, {600, top, 400, 480}));       // the right half of the chart
  EXPECT_FALSE(hasInk(page, {0, top + 500, 1000, 40}));  // nothing below it
  // The address and date line above the picture, where the window lays it out over it.
  const auto lineArea = [&](const QWidget* part, int width) {
    return QRect(part->x() - chart().image->x(), 0, width, top);
  };
  EXPECT_TRUE(hasInk(
      page, lineArea(chart().addressCaption, chart().addressCaption->width())));  // "Address = "
  EXPECT_TRUE(hasInk(page, lineArea(chart().addressText, 20)));                   // the address
  EXPECT_TRUE(
      hasInk(page, lineArea(chart().dateCaption, chart().dateCaption->width())));  // "Date = "
  // The date's last figures, which a text box of the designed 65 pixels cut off.
  const QLabel* date = chart().dateText;
  const int dateEnd =
      date->x() - chart().image->x() + date->fontMetrics().horizontalAdvance(date->text());
  EXPECT_TRUE(hasInk(page, {dateEnd - 6, 0, 6, top})) << date->text().toStdString();

  const QImage sheet = pdfPage(printDialogs.pdfFile, 2, 96);
  ASSERT_FALSE(sheet.isNull());
  EXPECT_TRUE(hasInk(sheet, {342, 18, 116, 20}));  // "Kavintor Data"
  EXPECT_TRUE(hasInk(sheet, {88, 66, 209, 17}));   // the address

  expectRestored();
  expectWhiteUntilTheNextDrawing();
}

// Scrolled to its far corner, the window prints the same page.
TEST_F(ChartPrintTest, ThePageDoesNotDependOnTheScroll) {
  printDialogs.answers = {true, true};
  chart().printButton->click();
  const QString first = printDialogs.pdfFile;
  chart().scrollArea()->horizontalScrollBar()->setValue(
      chart().scrollArea()->horizontalScrollBar()->maximum());
  chart().scrollArea()->verticalScrollBar()->setValue(0);
  printDialogs.pdfFile = QString::fromStdString(path("scrolled.pdf"));
  chart().printButton->click();
  const QImage before = testing_support::pdfPageAcross(first, 1, 1000);
  const QImage after = testing_support::pdfPageAcross(printDialogs.pdfFile, 1, 1000);
  ASSERT_FALSE(before.isNull());
  EXPECT_TRUE(before == after) << "the scrolled window printed another page";
}

TEST_F(ChartPrintTest, CancelledPrintsNothingAndRestoresTheWindow) {
  printDialogs.answers.push_back(false);
  chart().printButton->click();
  EXPECT_EQ(printDialogs.parents.size(), 1u);
  EXPECT_FALSE(QFile::exists(printDialogs.pdfFile));
  EXPECT_TRUE(shownTexts().empty());
  expectRestored();
  expectWhiteUntilTheNextDrawing();
}

// A preview that prints what it is shown into a PDF file, as its Print button would.
class PdfPreview : public platform::PrintPreview {
 public:
  PdfPreview() : previous_(platform::installPrintPreview(this)) {}
  ~PdfPreview() override { platform::installPrintPreview(previous_); }
  void preview(QWidget*, QPrinter& printer, const platform::PrintPages& pages) override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfFile);
    printer.setResolution(600);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    pages(printer);
  }
  QString pdfFile;

 private:
  platform::PrintPreview* previous_;
};

TEST_F(MainWindowTest, PrintPreviewShowsTheDataSheetAsFilePrintPrintsIt) {
  form().openTable(siteTable("sites.db", {kSydney}));
  PdfPreview preview;
  preview.pdfFile = QString::fromStdString(path("preview.pdf"));
  QAction* item = form().findChild<QAction*>(QStringLiteral("PrintPreview1"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  testing_support::PdfPrintDialogs printDialogs;
  printDialogs.pdfFile = QString::fromStdString(path("print.pdf"));
  printDialogs.answers.push_back(true);
  form().printItem->trigger();
  const QImage previewed = testing_support::pdfWindowPixels(preview.pdfFile, 1, {800, 469}, 600);
  const QImage printed = testing_support::pdfWindowPixels(printDialogs.pdfFile, 1, {800, 469}, 600);
  ASSERT_FALSE(previewed.isNull());
  EXPECT_EQ(previewed, printed);
  EXPECT_TRUE(hasInk(previewed, {342, 18, 116, 20}));
}

// A sheet showing "NAN" would pass for a result: File, Print refuses such a record, naming the
// column, as kavintor-cli sheet does, before any dialog.
TEST_F(MainWindowTest, FilePrintRefusesANumberThatIsNotFinite) {
  const std::string file = siteTable("sites.db", {kSydney});
  constexpr double kMarker = 12345.6789;  // stored the ordinary way, then its bytes replaced
  {
    auto table = paradox::Table::open(file);
    auto record = table.read(0);
    record[static_cast<std::size_t>(*table.fieldIndex("Latitude"))] = kMarker;
    table.update(0, record);
  }
  testing_support::replaceStoredNumber(file, kMarker, std::numeric_limits<double>::quiet_NaN());
  form().openTable(file);
  testing_support::PdfPrintDialogs printDialogs;
  printDialogs.pdfFile = QString::fromStdString(path("print.pdf"));
  printDialogs.answers.push_back(true);
  form().printItem->trigger();
  EXPECT_EQ(shownTexts(),
            std::vector<std::string>{"Field 'Latitude' does not hold a finite number."});
  EXPECT_TRUE(printDialogs.parents.empty());
  EXPECT_FALSE(QFile::exists(printDialogs.pdfFile));
}

}  // namespace
}  // namespace kavintor::app::testing
