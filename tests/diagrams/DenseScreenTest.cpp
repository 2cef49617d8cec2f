// SPDX-License-Identifier: Apache-2.0
// The drawings on a screen of twice the density (QT_SCALE_FACTOR=2, set before the test main
// makes the application): each is drawn with the screen's pixels, two to each logical pixel,
// in the same layout, not a picture of logical pixels scaled up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

#include "ChartRecords.h"
#include "PlainSiteRecord.h"
#include "PlanTestSite.h"
#include "diagrams/ChartWindow.h"
#include "diagrams/PlanCommand.h"
#include "diagrams/PlanWindow.h"
#include "diagrams/SunPathChart.h"
#include "records/SiteReading.h"

namespace kavintor::diagrams {
namespace {

const bool kDenseScreen = qputenv("QT_SCALE_FACTOR", "2");

// Whether some 2 by 2 block of device pixels holds more than one colour: detail finer than a
// logical pixel, which a scaled-up picture never has.
bool hasFinerDetail(const QImage& image) {
  for (int y = 0; y + 1 < image.height(); y += 2)
    for (int x = 0; x + 1 < image.width(); x += 2) {
      const QRgb corner = image.pixel(x, y);
      if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
          image.pixel(x + 1, y + 1) != corner)
        return true;
    }
  return false;
}

TEST(DenseScreenTest, TheChartIsDrawnWithTheScreensPixelsInTheSameLayout) {
  ASSERT_TRUE(kDenseScreen);
  ChartWindow window{chartState()};
  window.show();
  QApplication::processEvents();
  ASSERT_EQ(window.devicePixelRatioF(), 2.0);
  ChartState chart;
  const auto record = chart_records::siteRecord({});
  const SunPathChartValues values = computeSunPathChart(record, chart);
  window.setDrawing(sunPathChartPainting(values, chart));
  const QImage shown = window.picture();
  EXPECT_EQ(shown.size(), QSize(2000, 1000));
  EXPECT_EQ(shown.devicePixelRatio(), 2.0);
  EXPECT_EQ(window.image->size(), QSize(1000, 500));
  EXPECT_TRUE(hasFinerDetail(shown));
  // The same layout: the horizon line on logical row 480 is device rows 960 and 961.
  const QImage logical = drawSunPathChart(values, chart);
  EXPECT_EQ(QColor(logical.pixel(700, 480)), QColor(Qt::black));
  EXPECT_EQ(QColor(shown.pixel(1400, 960)), QColor(Qt::black));
  EXPECT_EQ(QColor(shown.pixel(1400, 961)), QColor(Qt::black));
}

TEST(DenseScreenTest, ThePlanIsDrawnWithTheScreensPixelsInTheSameLayout) {
  records::PlainSiteRecord record;
  record.set("X1", 4.0);
  record.set("Y1", -3.0);
  record.set("Z1", 3.0);
  setMorningSiteSouth(record);
  PlanWindow window{planState()};
  solar::SolarState sun;
  drawShadowDiagram(record, window, [&] {
    calculateInto(record, sun);
    return sun;
  });
  QApplication::processEvents();
  ASSERT_EQ(window.devicePixelRatioF(), 2.0);
  const QImage shown = window.image->pixmap().toImage();
  EXPECT_EQ(shown.devicePixelRatio(), 2.0);
  EXPECT_EQ(shown.size(), window.painting().sizePx * 2);
  EXPECT_EQ(window.painting().sizePx.height(), window.clientSize().height());
  EXPECT_TRUE(hasFinerDetail(shown));
}

}  // namespace
}  // namespace kavintor::diagrams
