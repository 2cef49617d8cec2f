// SPDX-License-Identifier: Apache-2.0
// The plan window's Print: the plan with its texts across the page, onto a PDF printer read
// back with poppler-utils.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include "PdfPrinting.h"
#include "PlainSiteRecord.h"
#include "PlanTestSite.h"
#include "RecordingMessages.h"
#include "diagrams/PlanCommand.h"
#include "diagrams/PlanWindow.h"

namespace kavintor::diagrams {
namespace {

using testing_support::hasInk;
using testing_support::isNear;
using testing_support::pdfPage;
using testing_support::pdfPageCount;

class PlanPrintTest : public ::testing::Test {
 protected:
  PlanPrintTest() {
    // A plan picture of the window's width, white with a red bar at x 800 to 849.
    QImage picture(1000, 375, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 150; y < 250; ++y)
      for (int x = 800; x < 850; ++x) picture.setPixel(x, y, qRgb(255, 0, 0));
    window.showPlan(picture);
    QApplication::processEvents();
    dialogs.pdfFile = dir.filePath("plan.pdf");
  }

  QScrollBar& horizontal() { return *window.findChild<QScrollArea*>()->horizontalScrollBar(); }

  QTemporaryDir dir;
  testing_support::RecordingMessages messages;
  testing_support::PdfPrintDialogs dialogs;
  PlanWindow window{planState()};
};

// Scrolled or not, the page holds the whole plan with its labels and record texts over it, as
// wide as the page, and none of the buttons.
TEST_F(PlanPrintTest, PrintsTheWholePlanWithItsTextsButNotItsButtons) {
  const QSize client = window.clientSize();
  ASSERT_LT(client.width(), 800);  // the red bar lies beyond the unscrolled view
  window.bindRecordTexts([](std::string_view column) {
    return column == "Address" ? QString("Polar Station") : QString("21 Dec 2020");
  });
  horizontal().setValue(100);
  dialogs.answers.push_back(true);
  window.printButton->click();
  EXPECT_TRUE(messages.shown.empty());
  ASSERT_EQ(dialogs.parents.size(), 1u);
  EXPECT_EQ(dialogs.parents[0], &window);
  ASSERT_EQ(pdfPageCount(dialogs.pdfFile), 1);

  const QWidget& content = *window.findChild<QScrollArea*>()->widget();
  ASSERT_EQ(content.width(), 1000);
  const QImage page = testing_support::pdfPageAcross(dialogs.pdfFile, 1, content.width());
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(isNear(page.pixel(820, 200), Qt::red));  // the bar, out of view on screen
  EXPECT_TRUE(isNear(page.pixel(795, 200), Qt::white));
  for (const QLabel* text : {window.addressCaption, window.dateCaption, window.timeCaption,
                             window.addressText, window.dateText})
    EXPECT_TRUE(hasInk(page, text->geometry())) << text->text().toStdString();
  for (const QPushButton* button : {window.moveButton, window.printButton, window.closeButton})
    EXPECT_FALSE(hasInk(page, button->geometry())) << button->text().toStdString();
  EXPECT_FALSE(hasInk(page, {0, content.height(), 1000, 40}));  // nothing below the plan
}

TEST_F(PlanPrintTest, CancelledDialogPrintsNothing) {
  dialogs.answers.push_back(false);
  window.printButton->click();
  EXPECT_EQ(dialogs.parents.size(), 1u);
  EXPECT_FALSE(QFile::exists(dialogs.pdfFile));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PlanPrintTest, APrinterThatFailsGoesToTheErrorBox) {
  dialogs.pdfFile = dir.filePath("no-such-folder/plan.pdf");
  dialogs.answers.push_back(true);
  window.printButton->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  // The error box names the file and the system's reason.
  EXPECT_EQ(messages.shown[0].text,
            "Cannot write " + dialogs.pdfFile.toStdString() + ": No such file or directory.");
}

// A plan drawn by the command prints as what it is drawn of: no picture in the PDF, its numbers
// and the record's texts as text, and nothing of the window beyond the drawing.
TEST_F(PlanPrintTest, APlanPrintsAsLinesAndTextWithNothingBeyondTheDrawing) {
  records::PlainSiteRecord record;
  record.set("X1", 4.0);
  record.set("Y1", -3.0);
  record.set("Z1", 3.0);
  record.set("X2", 4.0);
  record.set("Y2", 3.0);
  record.set("Z2", 3.0);
  setMorningSiteSouth(record);
  window.bindRecordTexts([](std::string_view column) {
    return column == "Address" ? QString("Polar Station") : QString("21 Dec 2020");
  });
  window.resize(1200, 500);  // wider than the plan's least width
  QApplication::processEvents();
  solar::SolarState sun;
  drawShadowDiagram(record, window, [&] {
    calculateInto(record, sun);
    return sun;
  });
  QApplication::processEvents();
  dialogs.answers.push_back(true);
  window.printButton->click();
  EXPECT_TRUE(messages.shown.empty());
  ASSERT_EQ(pdfPageCount(dialogs.pdfFile), 1);
  EXPECT_TRUE(testing_support::pdfImages(dialogs.pdfFile).empty());
  const QString text =
      testing_support::runTool(QStringLiteral("pdftotext"), {dialogs.pdfFile, "-"});
  for (const char* words : {"Polar Station", "0,0 Observer", "+X axis"})
    EXPECT_TRUE(text.contains(words)) << words << " not in " << text.toStdString();
  // The page is the drawing: as wide as the client, as tall as the client, nothing below.
  const QSize drawing = window.painting().sizePx;
  EXPECT_EQ(drawing, window.clientSize());
  const QImage page = testing_support::pdfPageAcross(dialogs.pdfFile, 1, drawing.width());
  ASSERT_FALSE(page.isNull());
  EXPECT_FALSE(hasInk(page, {0, drawing.height() + 2, drawing.width(), 40}));
}

}  // namespace
}  // namespace kavintor::diagrams
