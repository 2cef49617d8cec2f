// The plan window's Print: the client area as it looks, only the part of the plan scrolled
// into view, onto a PDF printer read back with poppler-utils.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include "PdfPrinting.h"
#include "RecordingMessages.h"
#include "diagrams/TForm4.h"

namespace kavintor::diagrams {
namespace {

using testing_support::hasInk;
using testing_support::isNear;
using testing_support::pdfImages;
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
  TForm4 window;
};

TEST_F(PlanPrintTest, PrintsOnlyThePartScrolledIntoView) {
  const QSize client = window.clientSize();
  ASSERT_LT(client.width(), 800);  // the red bar lies beyond the unscrolled view
  horizontal().setValue(400);
  dialogs.answers.push_back(true);
  window.Button2->click();
  EXPECT_TRUE(messages.shown.empty());
  ASSERT_EQ(dialogs.parents.size(), 1u);
  EXPECT_EQ(dialogs.parents[0], &window);
  ASSERT_EQ(pdfPageCount(dialogs.pdfFile), 1);
  const auto images = pdfImages(dialogs.pdfFile);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0][3].toInt(), client.width());  // the view, not the whole plan
  EXPECT_EQ(images[0][4].toInt(), client.height());

  const QImage page = pdfPage(dialogs.pdfFile, 1, window.logicalDpiX());
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(isNear(page.pixel(420, 200), Qt::red));    // plan x 820
  EXPECT_TRUE(isNear(page.pixel(395, 200), Qt::white));  // plan x 795
  // The buttons print over the plan where they stand in view, "Print" with its caption.
  const QWidget* viewport = window.findChild<QScrollArea*>()->viewport();
  const QRect button(window.Button2->mapTo(viewport, QPoint(0, 0)), window.Button2->size());
  ASSERT_TRUE(QRect(QPoint(), client).contains(button));
  EXPECT_TRUE(hasInk(page, button));
}

TEST_F(PlanPrintTest, CancelledDialogPrintsNothing) {
  dialogs.answers.push_back(false);
  window.Button2->click();
  EXPECT_EQ(dialogs.parents.size(), 1u);
  EXPECT_FALSE(QFile::exists(dialogs.pdfFile));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PlanPrintTest, APrinterThatFailsGoesToTheErrorBox) {
  dialogs.pdfFile = dir.filePath("no-such-folder/plan.pdf");
  dialogs.answers.push_back(true);
  window.Button2->click();
  ASSERT_EQ(messages.shown.size(), 1u);
  // The error box names the file and the system's reason.
  EXPECT_EQ(messages.shown[0].text,
            "Cannot write " + dialogs.pdfFile.toStdString() + ": No such file or directory.");
}

}  // namespace
}  // namespace kavintor::diagrams
