// SPDX-License-Identifier: Apache-2.0
// Pixels of whole charts: grid, bearing lines, texts, discs, and the drawing's fixed points.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QSvgGenerator>
#include <string>
#include <vector>

#include "ChartRecords.h"
#include "diagrams/ChartGeometry.h"
#include "diagrams/SunPath.h"
#include "diagrams/SunPathChart.h"
#include "platform/ui/Canvas.h"
#include "solar/Calendar.h"

namespace kavintor::diagrams {
namespace {

using chart_records::Site;
using chart_records::siteRecord;

const QRgb kBlackPx = qRgb(0, 0, 0);
const QRgb kAquaPx = qRgb(0, 255, 255);
const QRgb kRedPx = qRgb(255, 0, 0);
const QRgb kYellowPx = qRgb(255, 255, 0);

// Columns of the bearing lines at zoom 0.25: 0, +-10 ... +-60 degrees.
const std::vector<int> kBearingColumns = {500, 456, 544, 409, 591, 356, 644,
                                          290, 710, 202, 798, 67,  933};
// Rows of the grid lines for 0 to 90 degrees at zoom 0.25.
const std::vector<int> kGridRows = {480, 459, 438, 417, 396, 375, 354, 333, 312, 292};

QImage chartOf(const Site& site, const ChartState& chart = ChartState{}) {
  return drawSunPathChart(siteRecord(site), chart);
}

Site polarNight() {
  Site site;
  site.latitude = 80;
  return site;
}

bool isBearingColumn(int x) {
  return std::find(kBearingColumns.begin(), kBearingColumns.end(), x) != kBearingColumns.end();
}

// Whether the text drawn alone on aqua matches the chart's pixels at (x, y), leaving out the
// columns that a bearing line crosses afterwards.
bool textStandsAt(const QImage& chart, int x, int y, const QString& text) {
  QImage alone = platform::Canvas::createBitmap(200, 30);
  {
    platform::Canvas canvas(alone);
    canvas.setBrushColor(QColor(kAquaPx));
    canvas.textOut(0, 0, text);
    for (int row = 0; row < alone.height(); ++row)
      for (int column = 0; column < alone.width(); ++column)
        if (column >= canvas.textWidth(text) || row >= canvas.textHeight())
          alone.setPixel(column, row, kAquaPx);
  }
  for (int row = 0; row < alone.height(); ++row)
    for (int column = 0; column < alone.width(); ++column) {
      if (isBearingColumn(x + column) || x + column >= chart.width()) continue;
      if (alone.pixel(column, row) == kAquaPx) continue;  // only the ink must be there
      if (chart.pixel(x + column, y + row) != alone.pixel(column, row)) return false;
    }
  return true;
}

TEST(SunPathChart, GridRowsRunFromTheirNumbersToTheRightEdge) {
  const QImage chart = chartOf(polarNight());
  ASSERT_EQ(chart.size(), QSize(1000, 500));
  for (int row : kGridRows) {
    for (int x = 26; x < 1000; ++x) ASSERT_EQ(chart.pixel(x, row), kBlackPx) << row << " " << x;
    EXPECT_NE(chart.pixel(25, row), kBlackPx) << row;
    EXPECT_EQ(chart.pixel(700, row - 1), kAquaPx) << row;
    if (row != 480) {
      EXPECT_EQ(chart.pixel(700, row + 1), kAquaPx) << row;
    }
  }
  EXPECT_TRUE(textStandsAt(chart, 10, 472, "0"));
  EXPECT_TRUE(textStandsAt(chart, 10, 284, "90"));
  EXPECT_TRUE(textStandsAt(chart, 10, 236, "Elevation"));
  EXPECT_TRUE(textStandsAt(chart, 10, 252, "angle"));
  EXPECT_TRUE(textStandsAt(chart, 10, 268, "degrees"));
  EXPECT_FALSE(textStandsAt(chart, 10, 240, "Elevation"));  // the comparison can fail
}

// Bearing lines run from row 475 up to row 1: a line leaves out its last point, row 0.
TEST(SunPathChart, BearingLinesStandAtTheTangentOfTheirAngle) {
  const QImage chart = chartOf(polarNight());
  for (int x : kBearingColumns) {
    for (int y = 1; y <= 475; ++y) ASSERT_EQ(chart.pixel(x, y), kBlackPx) << x << " " << y;
    EXPECT_EQ(chart.pixel(x, 0), kAquaPx) << x;
    EXPECT_EQ(chart.pixel(x, 476), kAquaPx) << x;
  }
  int columnsDown = 0;
  for (int x = 0; x < 1000; ++x) columnsDown += chart.pixel(x, 100) == kBlackPx;
  EXPECT_EQ(columnsDown, static_cast<int>(kBearingColumns.size()));  // +-70 and +-80 fall outside
  EXPECT_TRUE(textStandsAt(chart, 495, 485, "0"));
  EXPECT_TRUE(textStandsAt(chart, 62, 485, "-60"));
  EXPECT_TRUE(textStandsAt(chart, 928, 485, "60"));
}

TEST(SunPathChart, PolarNightHasNoPathAndAZoomedGrid) {
  const QImage chart = chartOf(polarNight());
  for (int y = 0; y < 500; ++y)
    for (int x = 0; x < 1000; ++x) {
      ASSERT_NE(chart.pixel(x, y), kRedPx);
      ASSERT_NE(chart.pixel(x, y), kYellowPx);
    }
  ChartState zoomed;
  zoomed.ChartZoomUsed = true;
  zoomed.ChartZoom = 0.5f;
  const QImage large = chartOf(polarNight(), zoomed);
  EXPECT_EQ(large.pixel(700, 438), kBlackPx);       // 10 degrees: 480 - round(240 x 0.1745)
  EXPECT_EQ(large.pixel(500 + 88, 100), kBlackPx);  // 10 degrees across: round(500 tan 10)
}

// Bounding box of the pixels of one colour within 7 pixels of a point.
QRect colourBox(const QImage& image, QPoint at, QRgb colour) {
  QRect box;
  for (int y = at.y() - 7; y <= at.y() + 7; ++y)
    for (int x = at.x() - 7; x <= at.x() + 7; ++x)
      if (image.pixel(x, y) == colour) box = box.united(QRect(x, y, 1, 1));
  return box;
}

// The discs' boxes run from 5 (or 3) pixels before the sun's pixel to 5 (or 3) after, the far
// edges excluded; their outlines take the outermost pixels, so the fill is 8 (or 4) wide.
TEST(SunPathChart, DiscsStandAtTheSunsPixels) {
  const Site site;  // 40 N, 22 December, wall facing south
  const QImage chart = chartOf(site);
  // 12:00 at (502, 424) and 12:15 at (519, 425), as spherical astronomy places them.
  EXPECT_EQ(colourBox(chart, {502, 424}, kRedPx), QRect(QPoint(498, 420), QPoint(505, 427)));
  EXPECT_EQ(chart.pixel(497, 424), kBlackPx);  // the outline
  EXPECT_EQ(colourBox(chart, {519, 425}, kYellowPx), QRect(QPoint(517, 423), QPoint(520, 426)));

  const auto path = computeSunPathChart(siteRecord(site), ChartState{}).path;
  for (size_t i = 1; i < path.size(); ++i) {
    const QPoint at = path[i].at;
    if (path[i].mark == StepMark::Hour) {
      const QRect box = colourBox(chart, at, kRedPx);
      EXPECT_EQ(box.left(), at.x() - 4) << path[i].hour;
      EXPECT_EQ(box.top(), at.y() - 4) << path[i].hour;
      EXPECT_EQ(box.bottom(), at.y() + 3) << path[i].hour;
    } else {
      const QRect box = colourBox(chart, at, kYellowPx);
      EXPECT_EQ(box.left(), at.x() - 2) << path[i].hour << ":" << path[i].quarter;
      EXPECT_EQ(box.top(), at.y() - 2) << path[i].hour << ":" << path[i].quarter;
    }
    if (path[i].numberAt) {
      EXPECT_TRUE(textStandsAt(chart, path[i].numberAt->x(), path[i].numberAt->y(),
                               QString::number(path[i].hour)))
          << path[i].hour;
    }
  }
}

// A wall facing 242 degrees: the path starts at 12:00 without disc or number.
TEST(SunPathChart, FirstDrawnStepHasNoMark) {
  Site site;
  site.wallBearing = 242;
  const QImage chart = chartOf(site);
  const QPoint start(40, 424);  // 12:00 (SunPathTest)
  EXPECT_TRUE(colourBox(chart, start, kRedPx).isNull());
  EXPECT_TRUE(colourBox(chart, start, kYellowPx).isNull());
  EXPECT_FALSE(textStandsAt(chart, start.x() - 10, start.y() - 20, "12"));
  EXPECT_FALSE(textStandsAt(chart, start.x(), start.y() - 20, "12"));
}

TEST(SunPathChart, DaylightSavingChangesOnlyTheNumbers) {
  Site site;
  const QImage standard = chartOf(site);
  site.daylightSaving = true;
  const QImage saving = chartOf(site);
  // 12:00 standard time is numbered 13 with daylight saving.
  EXPECT_TRUE(textStandsAt(standard, 492, 404, "12"));
  EXPECT_TRUE(textStandsAt(saving, 492, 404, "13"));
  EXPECT_EQ(colourBox(standard, {502, 424}, kRedPx), colourBox(saving, {502, 424}, kRedPx));
}

TEST(SunPathChart, WhiteChartForPrinting) {
  ChartState printing;
  printing.ChartColor = kWhite;
  const QImage chart = chartOf(Site{}, printing);
  EXPECT_EQ(chart.pixel(700, 100), qRgb(255, 255, 255));
  EXPECT_EQ(chart.pixel(10, 10), qRgb(255, 255, 255));
}

TEST(SunPathChart, PaintsTheSamePrimitivesAsVectors) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(1000, 500));
  {
    platform::Canvas canvas(svg);
    paintSunPathChart(canvas, computeSunPathChart(siteRecord(Site{}), ChartState{}), ChartState{});
  }
  const QString text = QString::fromUtf8(buffer.data());
  EXPECT_TRUE(text.contains("Elevation"));
  EXPECT_TRUE(text.contains("#ff0000"));  // the hour discs
  EXPECT_TRUE(text.contains("#ffff00"));  // the quarter discs
}

}  // namespace
}  // namespace kavintor::diagrams
