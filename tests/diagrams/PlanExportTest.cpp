// SPDX-License-Identifier: Apache-2.0
// The plan written to PNG, SVG and PDF: the PNG holds the window's bitmap, the vector files the
// same drawing on a page of the picture's size, and a record without "X1" makes no file at all.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <numbers>

#include "PlainSiteRecord.h"
#include "PlanTestSite.h"
#include "RecordingMessages.h"
#include "diagrams/PlanExport.h"

namespace kavintor::diagrams {
namespace {

const QSize kClient(607, 375);

class PlanExportTest : public ::testing::Test {
 protected:
  PlanExportTest() {
    setMorningSiteSouth(record);
    record.set("Wall Bearing", 30.0);
    record.set("X1", 4.0), record.set("Y1", -3.0), record.set("Z1", 3.0);
    record.set("X2", 4.0), record.set("Y2", 3.0), record.set("Z2", 3.0);
  }

  // The same sun for every drawing, counted.
  CalculateSun sun() {
    return [this] {
      ++calculations;
      solar::SolarState sun;
      sun.ElevationRad = static_cast<float>(49 * std::numbers::pi / 180);
      sun.AzimuthRad = static_cast<float>(86 * std::numbers::pi / 180);
      return sun;
    };
  }

  records::PlainSiteRecord record;
  int calculations = 0;
};

TEST_F(PlanExportTest, PngHoldsTheWindowsBitmap) {
  const auto png = planFileBytes(DrawingFileKind::Png, record, PlanState{}, kClient, sun(),
                                 solar::SunModel::Classic);
  ASSERT_TRUE(png);
  const auto window = drawPlan(record, PlanState{}, kClient, sun());
  ASSERT_TRUE(window);
  EXPECT_EQ(QImage::fromData(*png).convertToFormat(window->format()), *window);
  EXPECT_EQ(calculations, 2);
}

TEST_F(PlanExportTest, SvgAndPdfDrawTheSamePlanAsVectors) {
  const auto window = drawPlan(record, PlanState{}, kClient, sun());
  ASSERT_TRUE(window);
  const auto svg = planFileBytes(DrawingFileKind::Svg, record, PlanState{}, kClient, sun(),
                                 solar::SunModel::Classic);
  ASSERT_TRUE(svg);
  QSvgRenderer renderer(*svg);
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 1000, 375));
  QImage rendered(1000, 375, QImage::Format_RGB32);
  rendered.fill(Qt::black);  // the page's own white must cover it
  {
    QPainter painter(&rendered);
    renderer.render(&painter);
  }
  // Away from anti-aliased edges the vectors give the bitmap's pixels: white page, black ink.
  int compared = 0, differing = 0;
  for (int y = 0; y < 375; y += 5)
    for (int x = 0; x < 1000; x += 5) {
      const bool plain =
          rendered.pixel(x, y) == qRgb(255, 255, 255) || rendered.pixel(x, y) == qRgb(0, 0, 0);
      if (!plain) continue;
      ++compared;
      if (rendered.pixel(x, y) != window->pixel(x, y)) ++differing;
    }
  EXPECT_GT(compared, 10000);
  EXPECT_LT(differing, compared / 100) << differing << " of " << compared;

  const auto pdf = planFileBytes(DrawingFileKind::Pdf, record, PlanState{}, kClient, sun(),
                                 solar::SunModel::Classic);
  ASSERT_TRUE(pdf);
  EXPECT_TRUE(pdf->startsWith("%PDF-"));
  EXPECT_TRUE(
      pdf->contains("/MediaBox [0 0 750.000000 281.000000]"));  // 1000 by 375 pixels at 96 dpi
}

TEST_F(PlanExportTest, ARecordWithoutX1GivesItsNoticeAndNoFile) {
  testing_support::RecordingMessages messages;
  record.clear("X1");
  for (const auto kind : {DrawingFileKind::Png, DrawingFileKind::Svg, DrawingFileKind::Pdf}) {
    messages.shown.clear();
    EXPECT_FALSE(
        planFileBytes(kind, record, PlanState{}, kClient, sun(), solar::SunModel::Classic));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, kMissingPointsNotice);
  }
  EXPECT_EQ(calculations, 0);
}

}  // namespace
}  // namespace kavintor::diagrams
