// SPDX-License-Identifier: Apache-2.0
// The year plot: received hours filled, the loss shaded above them, the possible hours as a
// line, the dates marked; the same drawing as PNG, SVG and PDF bytes.
#include <gtest/gtest.h>

#include "diagrams/YearPlot.h"
#include "solar/Calendar.h"

namespace kavintor::diagrams {
namespace {

// Every day of 2023 with 10 hours possible and 4 received: the scale runs to 10 hours over the
// 320 rows from 360 up to 40, two pixels per day from column 50.
shading::YearHours flatYear() {
  shading::YearHours year;
  year.year = 2023;
  const int first = static_cast<int>(solar::encodeDate(2023, 1, 1));
  for (int n = first; n < first + 365; ++n) {
    const auto date = solar::decodeDate(n);
    year.days.push_back({n, date.month, date.day, 4, 10});
  }
  return year;
}

int rowOf(double hours) { return 360 - static_cast<int>(hours * 32); }

TEST(YearPlotTest, ReceivedHoursFillTheLossIsShadedAndDatesAreMarked) {
  const auto year = flatYear();
  const int june21 = static_cast<int>(solar::encodeDate(2023, 6, 21));
  const QImage image = drawYearPlot(year, {june21, std::nullopt, ""});
  ASSERT_EQ(image.size(), QSize(kYearPlotWidthPx, kYearPlotHeightPx));
  const int jan20 = 50 + 19 * 2;
  EXPECT_EQ(image.pixelColor(jan20, rowOf(2)), QColor(255, 200, 0));     // received
  EXPECT_EQ(image.pixelColor(jan20, rowOf(7)), QColor(190, 190, 190));   // lost
  EXPECT_EQ(image.pixelColor(jan20, rowOf(10)), QColor(200, 0, 0));      // possible
  EXPECT_EQ(image.pixelColor(jan20, rowOf(11) - 1), QColor(Qt::white));  // above the scale
  const int mark = 50 + (june21 - year.days.front().dayNumber) * 2 + 1;
  EXPECT_EQ(image.pixelColor(mark, rowOf(7)), QColor(0, 0, 200));
  EXPECT_NE(image.pixelColor(mark + 6, rowOf(7)), QColor(0, 0, 200));
}

TEST(YearPlotTest, WritesPngSvgAndPdf) {
  const auto year = flatYear();
  const QByteArray png = yearPlotFile(DrawingFileKind::Png, year, {});
  EXPECT_EQ(png.mid(1, 3), "PNG");
  EXPECT_EQ(QImage::fromData(png).size(), QSize(kYearPlotWidthPx, kYearPlotHeightPx));
  const QByteArray svg = yearPlotFile(DrawingFileKind::Svg, year, {});
  EXPECT_TRUE(svg.contains("<svg"));
  EXPECT_TRUE(svg.contains("Hours of sun in 2023"));
  EXPECT_TRUE(yearPlotFile(DrawingFileKind::Pdf, year, {}).startsWith("%PDF-"));
}

}  // namespace
}  // namespace kavintor::diagrams
