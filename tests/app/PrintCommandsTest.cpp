// The chart window's Print with the data sheet after it, and the data sheet's print preview,
// with the program's windows as start-up makes them and a real site table.
#include <QFile>
#include <QPrinter>
#include <QScrollBar>

#include "MainWindowFixture.h"
#include "PdfPrinting.h"
#include "app/PrintCommands.h"
#include "app/TForm3.h"
#include "diagrams/ChartState.h"
#include "diagrams/TForm2.h"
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
    form().Button4Click();  // the chart window opens with its chart on aqua
    printDialogs.pdfFile = QString::fromStdString(path("chart.pdf"));
  }
  ~ChartPrintTest() override { diagrams::resetChartState(); }

  diagrams::TForm2& chart() { return windows->form2(); }

  void expectRestored() {
    for (QPushButton* button : {chart().Button1, chart().Button2, chart().Button3})
      EXPECT_FALSE(button->isHidden()) << button->text().toStdString();
    for (QWidget* line : {chart().Label2, chart().DBText1, chart().Label3, chart().DBText2})
      EXPECT_TRUE(line->isHidden());
    EXPECT_EQ(diagrams::chartState().ChartColor, diagrams::kAqua);
    EXPECT_EQ(chart().Label1->palette().color(QPalette::Window), diagrams::kAqua);
    EXPECT_EQ(chart().scrollArea()->verticalScrollBar()->value(), 95);
  }

  // The picture stays white on screen until the next drawing, which is on aqua again.
  void expectWhiteUntilTheNextDrawing() {
    EXPECT_EQ(countColour(chart().picture(), diagrams::kAqua), 0);
    EXPECT_GT(countColour(chart().picture(), Qt::white), 100000);
    form().Button4Click();
    EXPECT_GT(countColour(chart().picture(), diagrams::kAqua), 100000);
  }

  testing_support::PdfPrintDialogs printDialogs;
};

TEST_F(ChartPrintTest, ConfirmedPrintsTheChartWithItsAddressLineOnWhiteThenTheDataSheet) {
  ASSERT_TRUE(chart().isVisible());
  ASSERT_GT(countColour(chart().picture(), diagrams::kAqua), 100000);
  printDialogs.answers.push_back(true);
  chart().Button3->click();
  EXPECT_TRUE(shownTexts().empty());
  ASSERT_EQ(printDialogs.parents.size(), 1u);
  EXPECT_EQ(printDialogs.parents[0], &chart());
  ASSERT_EQ(pdfPageCount(printDialogs.pdfFile), 2);

  const QSize client = chart().scrollArea()->viewport()->size();
  const QImage printed = testing_support::pdfWindowPixels(printDialogs.pdfFile, 1, client, 600);
  ASSERT_FALSE(printed.isNull());
  // The chart picture starts 8 pixels in; the window's own aqua shows left of it.
  const QRect chartArea(8, 0, client.width() - 8, client.height());
  EXPECT_EQ(testing_support::countNear(printed, diagrams::kAqua, chartArea), 0);
  EXPECT_GT(testing_support::countNear(printed, Qt::white, chartArea), client.width() * client.height() / 2);
  // Scrolled up to the address and date line (content top 64), kept 4 pixels below the edge.
  EXPECT_TRUE(hasInk(printed, {136, 4, 64, 16}));   // "Address = "
  EXPECT_TRUE(hasInk(printed, {200, 4, 225, 17}));  // the address
  // Where the buttons stand (content 232..547, 95..120) the page shows the chart picture.
  const QImage picture = chart().picture();
  int differing = 0, compared = 0;
  for (int y = 95 - 60; y < 120 - 60; ++y)
    for (int x = 232; x < 547 && x < client.width(); ++x, ++compared)
      if (!testing_support::isNear(printed.pixel(x, y), picture.pixel(x - 8, y + 60))) ++differing;
  EXPECT_LT(differing, compared / 50);

  const QImage sheet = pdfPage(printDialogs.pdfFile, 2, 96);
  ASSERT_FALSE(sheet.isNull());
  EXPECT_TRUE(hasInk(sheet, {342, 18, 116, 20}));  // "Kavintor Data"
  EXPECT_TRUE(hasInk(sheet, {88, 66, 209, 17}));   // the address

  expectRestored();
  expectWhiteUntilTheNextDrawing();
}

TEST_F(ChartPrintTest, CancelledPrintsNothingAndRestoresTheWindow) {
  printDialogs.answers.push_back(false);
  chart().Button3->click();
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
  form().Print1->trigger();
  const QImage previewed = testing_support::pdfWindowPixels(preview.pdfFile, 1, {800, 469}, 600);
  const QImage printed = testing_support::pdfWindowPixels(printDialogs.pdfFile, 1, {800, 469}, 600);
  ASSERT_FALSE(previewed.isNull());
  EXPECT_EQ(previewed, printed);
  EXPECT_TRUE(hasInk(previewed, {342, 18, 116, 20}));
}

}  // namespace
}  // namespace kavintor::app::testing
