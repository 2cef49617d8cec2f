// SPDX-License-Identifier: Apache-2.0
// The data sheet "Kavintor data": its layout, and File, Print onto a PDF printer read back
// with poppler-utils.
#include <QFile>
#include <QRegularExpression>

#include "MainWindowFixture.h"
#include "PdfPrinting.h"
#include "diagrams/DataSheet.h"
#include "platform/ui/WindowPrinting.h"

namespace kavintor::app::testing {
namespace {

using testing_support::hasInk;
using testing_support::pdfImages;
using testing_support::pdfPage;
using testing_support::pdfPageCount;

class DataSheetTest : public MainWindowTest {
 protected:
  diagrams::DataSheet& sheet() { return windows->dataSheet(); }

  // File, Print confirmed onto a PDF file; the page read back at the sheet's own resolution.
  QImage printSheet() {
    printDialogs.pdfFile = QString::fromStdString(path("sheet.pdf"));
    printDialogs.answers.push_back(true);
    form().printItem->trigger();
    return pdfPage(printDialogs.pdfFile, 1, sheet().logicalDpiX());
  }

  const QLabel* captionAt(int left, int top) {
    for (const QLabel* label : sheet().captions)
      if (label->x() == left && label->y() == top) return label;
    return nullptr;
  }

  testing_support::PdfPrintDialogs printDialogs;
};

struct PairRow {
  const char* name;
  int top;
  int captionLeft;
  const char* caption;
  const char* column;
  int valueLeft;
  int valueWidth;
};

class DataSheetLayoutTest : public DataSheetTest, public ::testing::WithParamInterface<PairRow> {};

TEST_P(DataSheetLayoutTest, CaptionAndValueStandWhereLaidOut) {
  const PairRow& row = GetParam();
  const QLabel* caption = captionAt(row.captionLeft, row.top);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), QString::fromLatin1(row.caption));
  EXPECT_EQ(caption->height(), 16);
  const platform::DBText* value = sheet().textOf(row.column);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->geometry(), QRect(row.valueLeft, row.top, row.valueWidth, 17));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DataSheetLayoutTest,
    ::testing::Values(PairRow{"Address", 66, 24, "Address = ", "Address", 88, 209},
                      PairRow{"ReferenceLong", 98, 576, "Reference Long = ", "Reference Long.", 688,
                              49},
                      PairRow{"DaylightSavingTwoBlanks", 130, 392,
                              "Daylight saving? =  ", "Daylight saving?", 512, 33},
                      PairRow{"EorWVar", 162, 576, "E or W Var. = ", "E or W Var.", 656, 65},
                      PairRow{"X1", 194, 24, "X1 = ", "X1", 56, 65},
                      PairRow{"Z5", 322, 392, "Z5 = ", "Z5", 424, 65},
                      PairRow{"Y7", 386, 208, "Y7 = ", "Y7", 240, 65},
                      PairRow{"Y8WithoutBlank", 418, 208, "Y8 =", "Y8", 240, 65},
                      PairRow{"Z8", 418, 392, "Z8 = ", "Z8", 424, 65}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataSheetTest, IsAnUnscaledWhitePageWithATextForEveryColumn) {
  EXPECT_EQ(sheet().size(), QSize(800, 469));
  EXPECT_EQ(sheet().windowTitle(), "Kavintor data");
  EXPECT_FALSE(sheet().isVisible());
  EXPECT_EQ(sheet().title->text(), "Kavintor Data");
  EXPECT_EQ(sheet().title->geometry(), QRect(342, 18, 116, 20));
  ASSERT_EQ(sheet().valueTexts.size(), 38u);
  ASSERT_EQ(sheet().captions.size(), 38u);
  for (const auto& field : form().siteTable().dataSet.fields())
    EXPECT_NE(sheet().textOf(field->fieldName()), nullptr) << field->fieldName();
  // Each caption is as wide as its text and ends before its value begins.
  for (size_t i = 0; i < sheet().captions.size(); ++i)
    EXPECT_LE(sheet().captions[i]->geometry().right(), sheet().valueTexts[i]->x() + 2)
        << sheet().captions[i]->text().toStdString();
}

// The sheet is painted onto the printer at its 600 dpi, not stretched from a picture of the
// window: the page holds no image, its words are text, and every label stands where the sheet
// lays it out, 6.25 dots to each of the window's pixels from the page's corner.
TEST_F(DataSheetTest, PrintsTheSheetAsTextAtThePrinterResolution) {
  ASSERT_EQ(sheet().logicalDpiX(), 96);
  form().openTable(siteTable("sites.db", {kSydney}));
  printSheet();
  EXPECT_TRUE(shownTexts().empty());
  ASSERT_EQ(pdfPageCount(printDialogs.pdfFile), 1);
  EXPECT_TRUE(pdfImages(printDialogs.pdfFile).empty());
  const QString text = testing_support::runTool(QStringLiteral("pdftotext"),
                                                {printDialogs.pdfFile, QStringLiteral("-")});
  const QString address = sheet().textOf("Address")->text();
  ASSERT_FALSE(address.isEmpty());
  EXPECT_TRUE(text.contains(address)) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Kavintor Data"))) << text.toStdString();

  const QImage page =
      testing_support::pdfWindowPixels(printDialogs.pdfFile, 1, sheet().size(), 600);
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(hasInk(page, {342, 18, 116, 20}));  // "Kavintor Data"
  EXPECT_TRUE(hasInk(page, {24, 66, 60, 16}));    // "Address = "
  EXPECT_TRUE(hasInk(page, {88, 66, 209, 17}));   // the address
  EXPECT_TRUE(hasInk(page, {208, 418, 30, 16}));  // "Y8 ="
  EXPECT_FALSE(hasInk(page, {0, 0, 20, 469}));    // left of every caption
  EXPECT_FALSE(hasInk(page, {0, 440, 793, 29}));  // below the last row
  // A value too long for its box is cut at the box's right edge, as on the screen.
  const QRect addressBox = sheet().textOf("Address")->geometry();
  EXPECT_FALSE(hasInk(page, {addressBox.right() + 2, 66, 392 - addressBox.right() - 3, 17}));
}

// Values stand in their boxes as their columns do in the grid: numbers at the right edge, texts
// at the left; a number too wide for its box starts at the left all the same, so that only its
// last figures are cut off.
TEST_F(DataSheetTest, ValuesAreAlignedAsTheirColumnsAreInTheGrid) {
  form().openTable(siteTable("sites.db", {kSydney}));
  const QImage page = printSheet();
  ASSERT_FALSE(page.isNull());
  int rightAligned = 0;
  for (const platform::DBText* value : sheet().valueTexts) {
    if (value->text().isEmpty()) continue;
    const QRect box = value->geometry();
    const bool fits = value->fontMetrics().horizontalAdvance(value->text()) <= box.width();
    const bool right = form().siteTable().dataSet.fieldByName(value->dataField()).alignment() ==
                       platform::Alignment::Right;
    const QRect leftEnd(box.left(), box.top(), 3, box.height());
    const QRect rightEnd(box.right() - 3, box.top(), 4, box.height());
    if (right && fits) {
      ++rightAligned;
      EXPECT_TRUE(hasInk(page, rightEnd))
          << value->dataField() << " \"" << value->text().toStdString() << '"';
      EXPECT_FALSE(hasInk(page, leftEnd)) << value->dataField();
    } else {
      EXPECT_TRUE(hasInk(page, leftEnd))
          << value->dataField() << " \"" << value->text().toStdString() << '"';
    }
  }
  EXPECT_GE(rightAligned, 1);  // "Reference Long." 150 at the least
}

TEST_F(DataSheetTest, CancelledDialogPrintsNothing) {
  printDialogs.pdfFile = QString::fromStdString(path("never.pdf"));
  printDialogs.answers.push_back(false);
  form().printItem->trigger();
  ASSERT_EQ(printDialogs.parents.size(), 1u);
  EXPECT_FALSE(QFile::exists(printDialogs.pdfFile));
  EXPECT_TRUE(shownTexts().empty());
}

TEST_F(DataSheetTest, WithNoTableOpenTheLabelsPrintWithEveryValueEmpty) {
  const QImage page = printSheet();
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(hasInk(page, {24, 66, 60, 16}));
  EXPECT_TRUE(hasInk(page, {24, 418, 30, 16}));
  for (const platform::DBText* value : sheet().valueTexts) {
    EXPECT_TRUE(value->text().isEmpty());
    EXPECT_FALSE(hasInk(page, value->geometry())) << value->dataField();
  }
}

TEST_F(DataSheetTest, ALongAddressIsCutOffAtTheRightEdgeOfItsText) {
  Site site = kSydney;
  site.address = std::string(30, 'W');  // the column's 30 characters, far wider than 209 pixels
  form().openTable(siteTable("sites.db", {site}));
  const QImage page = printSheet();
  ASSERT_FALSE(page.isNull());
  EXPECT_TRUE(hasInk(page, {280, 66, 17, 17}));   // runs up to its edge
  EXPECT_FALSE(hasInk(page, {297, 60, 95, 30}));  // and no further
}

// The calculation puts its display formats on the angles; the sheet shows them that way.
TEST_F(DataSheetTest, AfterACalculationTheAnglesShowInTheirDisplayFormats) {
  form().openTable(siteTable("sites.db", {kSydney}));
  form().calculateSunPosition();
  const QRegularExpression twoDecimalsAtMost(QStringLiteral("^-?\\d+(\\.\\d{1,2})?$"));
  for (const char* column : {"Azimuth angle", "Elevation angle"}) {
    const QString text = sheet().textOf(column)->text();
    EXPECT_TRUE(twoDecimalsAtMost.match(text).hasMatch()) << column << ": " << text.toStdString();
    EXPECT_EQ(text.toStdString(), form().siteTable().dataSet.fieldByName(column).displayText());
  }
  const QImage page = printSheet();
  EXPECT_TRUE(hasInk(page, sheet().textOf("Azimuth angle")->geometry()));
}

}  // namespace
}  // namespace kavintor::app::testing
