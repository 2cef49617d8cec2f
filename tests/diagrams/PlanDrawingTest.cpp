// SPDX-License-Identifier: Apache-2.0
// The shadow plan drawing on its bitmap: the notice and the errors that stop it before the sun is
// calculated, where the polylines end, the shadow labels, and the wall bearing it uses.
#include <gtest/gtest.h>

#include <QImage>
#include <numbers>

#include "PlainSiteRecord.h"
#include "PlanTestSite.h"
#include "RecordingMessages.h"
#include "diagrams/PlanDrawing.h"
#include "platform/ui/Canvas.h"
#include "solar/SunPosition.h"

namespace kavintor::diagrams {
namespace {

using records::PlainSiteRecord;

const QSize kWorkedClient(607, 375);  // HalfHeight 187, OriginX 303

bool inkNear(const QImage& image, int col, int row, int radius = 1) {
  for (int y = row - radius; y <= row + radius; ++y)
    for (int x = col - radius; x <= col + radius; ++x)
      if (image.valid(x, y) && image.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

bool inkInRect(const QImage& image, const QRect& rect) {
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

// A column inked on every row from 60 to 180: a vertical axis (labels may cover other rows).
bool hasVerticalAxis(const QImage& image, int col) {
  for (int row = 60; row <= 180; ++row)
    if (image.pixel(col, row) == qRgb(255, 255, 255)) return false;
  return true;
}

void setPoint(PlainSiteRecord& record, int n, double x, double y, double z) {
  record.set("X" + std::to_string(n), x);
  record.set("Y" + std::to_string(n), y);
  record.set("Z" + std::to_string(n), z);
}

class PlanDrawingTest : public ::testing::Test {
 protected:
  // A sun whose direction the test chooses, standing in for the record's calculation.
  CalculateSun fixedSun(double elevationDeg, double azimuthDeg) {
    return [this, elevationDeg, azimuthDeg] {
      ++calculations;
      sun.ElevationRad = static_cast<float>(elevationDeg * std::numbers::pi / 180);
      sun.AzimuthRad = static_cast<float>(azimuthDeg * std::numbers::pi / 180);
      return sun;
    };
  }

  // The record's own calculation, at the morning site.
  CalculateSun realSun(PlainSiteRecord& record) {
    setMorningSiteSouth(record);
    return [this, &record] {
      ++calculations;
      calculateInto(record, sun);
      return sun;
    };
  }

  QImage draw(const PlainSiteRecord& record, const CalculateSun& calculate,
              PlanState plan = PlanState{}) {
    const auto image = drawPlan(record, plan, kWorkedClient, calculate);
    EXPECT_TRUE(image.has_value());
    return image.value_or(QImage());
  }

  testing_support::RecordingMessages messages;
  solar::SolarState sun;
  int calculations = 0;
};

TEST_F(PlanDrawingTest, EmptyX1GivesTheNoticeAndNothingElse) {
  PlainSiteRecord record;
  setPoint(record, 2, 5, 1, 2);
  const CalculateSun calculate = realSun(record);
  EXPECT_FALSE(drawPlan(record, PlanState{}, kWorkedClient, calculate).has_value());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Error");
  EXPECT_EQ(messages.shown[0].text, "To draw a shadow diagram you must enter X1, Y1, Z1 etc.");
  EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Error);
  EXPECT_EQ(calculations, 0);
  EXPECT_EQ(sun.SinElevation, 0);  // the record's sun was never worked out
}

struct StopCase {
  const char* name;
  double x1, y1, x2;
  const char* message;
};

class PlanDrawingStops : public PlanDrawingTest, public ::testing::WithParamInterface<StopCase> {};

// Both stop before the record is calculated, so neither the record nor the solar state changes.
TEST_P(PlanDrawingStops, BeforeTheCalculationWithTheErrorBoxMessage) {
  PlainSiteRecord record;
  setPoint(record, 1, GetParam().x1, GetParam().y1, 1);
  setPoint(record, 2, GetParam().x2, 0, 1);
  const CalculateSun calculate = realSun(record);
  try {
    drawPlan(record, PlanState{}, kWorkedClient, calculate);
    FAIL() << "no error";
  } catch (const PlanArithmeticError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
  EXPECT_EQ(calculations, 0);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(sun.SinElevation, 0);  // the record's sun was never worked out
}

INSTANTIATE_TEST_SUITE_P(
    Errors, PlanDrawingStops,
    ::testing::ValuesIn(std::vector<StopCase>{
        {"LargestXOfZero", 0, 1, -2, "Floating point division by zero"},
        // A scale of 187e30 pixels per unit puts the outline's first corner beyond any pixel.
        {"PixelBeyondTheIntegerRange", 1e-30, 1, 0, "Invalid floating point operation"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// The worked plan: 607 by 375, largest X 10. A single corner on the ground draws no line and no
// label, so the picture holds the axes and their six labels, each over its own white box.
TEST_F(PlanDrawingTest, WorkedExampleWritesTheAxisLabelTableInTheRegularFont) {
  PlainSiteRecord record;
  setPoint(record, 1, 10, -15, 0);
  const QImage image = draw(record, fixedSun(45, 0));
  const struct {
    const char* text;
    int col, row;
  } labels[] = {{"0,0 Observer", 308, 192}, {"10, 0", 308, 5},    {"+X axis", 293, 30},
                {"+Y axis", 453, 182},      {"0, -16.2", 1, 192}, {"0, 37.3", 950, 192}};
  for (const auto& label : labels) {
    QImage expected = platform::Canvas::createBitmap(image.width(), image.height());
    QRect box;
    {
      platform::Canvas canvas(expected);
      const QString text = QString::fromLatin1(label.text);
      canvas.textOut(label.col, label.row, text);
      box = QRect(label.col, label.row, canvas.textWidth(text), canvas.textHeight());
    }
    EXPECT_EQ(image.copy(box), expected.copy(box)) << label.text;
  }
  EXPECT_TRUE(hasVerticalAxis(image, 303));
}

// Corner 1 at X 8, Y 8, Z 2 alone, sun 45 degrees up along the wall bearing: the shadow reaches
// 2 units further down the plan, to (490, 46.75) at 23.375 pixels a unit.
TEST_F(PlanDrawingTest, ShadowLabelIsBoldAndSitsUpAndLeftOfTheShadowPoint) {
  PlainSiteRecord record;
  setPoint(record, 1, 8, 8, 2);
  const QImage image = draw(record, fixedSun(45, 0));
  EXPECT_EQ(calculations, 1);

  QImage bold = platform::Canvas::createBitmap(image.width(), image.height());
  QImage regular = bold;
  QRect box;
  {
    platform::Canvas canvas(bold);
    canvas.setBold(true);
    canvas.textOut(440, 30, QStringLiteral("6.0,8.0"));
    box = QRect(440, 30, canvas.textWidth(QStringLiteral("6.0,8.0")), canvas.textHeight());
  }
  {
    platform::Canvas canvas(regular);
    canvas.textOut(440, 30, QStringLiteral("6.0,8.0"));
  }
  ASSERT_NE(bold.copy(box), regular.copy(box));
  EXPECT_EQ(image.copy(box), bold.copy(box));
  EXPECT_FALSE(inkNear(image, 490, 47, 3)) << "a lone shadow point is only where the pen starts";
}

// Corners 1 (8, 8, 2) and 2 (2, 2, 0), then X3 0 and X4 10: the largest X is 10 (18.7 pixels a
// unit); sun 45 degrees up, a quarter turn right of the wall, so shadows fall toward -Y.
class PlanPolylineTest : public PlanDrawingTest {
 protected:
  PlainSiteRecord twoCornersThenAStop() {
    PlainSiteRecord record;
    setPoint(record, 1, 8, 8, 2);
    setPoint(record, 2, 2, 2, 0);
    setPoint(record, 3, 0, 5, 5);
    setPoint(record, 4, 10, -4, 3);
    setPoint(record, 5, 9, 1, 1);
    return record;
  }
};

TEST_F(PlanPolylineTest, ShadowLineStartsAtTheLabelledPointNotAtTheLabelsEnd) {
  const QImage image = draw(twoCornersThenAStop(), fixedSun(45, 90));
  // Shadow 1 at (415.2, 37.4), shadow 2 at (340.4, 149.6); its label ends near (410, 20).
  EXPECT_TRUE(inkNear(image, 400, 60));
  EXPECT_FALSE(inkNear(image, 389, 60)) << "line drawn from where the label text ended";
}

TEST_F(PlanPolylineTest, CornerOnTheGroundGetsNoLabel) {
  const QImage image = draw(twoCornersThenAStop(), fixedSun(45, 90));
  // Corner 2's label would stand from (290, 133); keep right of the vertical axis.
  EXPECT_FALSE(inkInRect(image, QRect(306, 133, 30, 16)));
}

TEST_F(PlanPolylineTest, XOfZeroEndsBothPolylinesButLaterPointsSetTheScale) {
  const PlainSiteRecord record = twoCornersThenAStop();
  const QImage image = draw(record, fixedSun(45, 90));
  PlainSiteRecord laterPointsMoved = record;
  setPoint(laterPointsMoved, 4, 10, 7, 9);
  setPoint(laterPointsMoved, 5, 9, -6, 4);
  EXPECT_EQ(draw(laterPointsMoved, fixedSun(45, 90)), image);
  PlainSiteRecord largestXLower = record;
  setPoint(largestXLower, 4, 9, -4, 3);
  EXPECT_NE(draw(largestXLower, fixedSun(45, 90)), image);
  PlainSiteRecord noStop = record;
  setPoint(noStop, 3, 1, 5, 5);
  EXPECT_NE(draw(noStop, fixedSun(45, 90)), image);
}

// All eight: an empty X reads as 0, which would be the largest.
TEST_F(PlanDrawingTest, EveryXNegativeDrawsAxesOnlyButStillCalculates) {
  PlainSiteRecord record;
  setPoint(record, 1, -3, 2, 4);
  for (int n = 2; n <= 8; ++n) setPoint(record, n, -5, -1, 2);
  const CalculateSun calculate = realSun(record);
  const QImage image = draw(record, calculate);
  EXPECT_EQ(calculations, 1);
  EXPECT_NE(sun.SinElevation, 0);  // the record's own sun, worked out
  EXPECT_TRUE(hasVerticalAxis(image, 303));
  PlainSiteRecord otherYZ = record;
  setPoint(otherYZ, 1, -3, -7, 1);
  setPoint(otherYZ, 2, -5, 6, 9);
  EXPECT_EQ(draw(otherYZ, calculate), image) << "no outline line and no shadow depend on Y or Z";
}

// The shadow comes from the sun the calculation returns; nothing is read back from the
// program's solar state.
TEST_F(PlanDrawingTest, TheShadowFollowsTheSunTheCalculationReturns) {
  PlainSiteRecord record;
  setPoint(record, 1, 6, -2, 3);
  setPoint(record, 2, 6, 2, 3);
  const QImage high = draw(record, fixedSun(60, 10));
  EXPECT_NE(draw(record, fixedSun(20, 10)), high);
  const solar::SolarState kept = solar::solarState();
  solar::solarState().ElevationRad = 0.2f;
  solar::solarState().AzimuthRad = 1.0f;
  EXPECT_EQ(draw(record, fixedSun(60, 10)), high);
  solar::solarState() = kept;
}

TEST_F(PlanDrawingTest, OffsetOf700MovesTheVerticalAxisOffThePicture) {
  PlainSiteRecord record;
  setPoint(record, 1, 10, 0, 0);
  const QImage centred = draw(record, fixedSun(45, 0));
  EXPECT_TRUE(hasVerticalAxis(centred, 303));
  const QImage shifted = draw(record, fixedSun(45, 0), PlanState{700, true, false});
  for (int col = 0; col < shifted.width(); ++col)
    ASSERT_FALSE(hasVerticalAxis(shifted, col)) << "column " << col;
  EXPECT_TRUE(hasVerticalAxis(draw(record, fixedSun(45, 0), PlanState{600, true, false}), 903));
}

// The chart corrects the wall bearing by the magnetic variation; the plan must face the wall the
// same way, or its shadows point off by the whole variation.
TEST_F(PlanDrawingTest, WallBearingIsCorrectedByTheMagneticVariation) {
  PlainSiteRecord site;
  setPoint(site, 1, 6, -2, 3);
  setPoint(site, 2, 6, 2, 3);
  const CalculateSun calculate = realSun(site);
  const auto withWall = [&](double bearing, double variation, const char* side) {
    PlainSiteRecord record = site;
    record.set("Wall Bearing", bearing);
    record.set("Mag. Variation", variation);
    record.set("E or W Var.", std::string(side));
    return draw(record, [&] {
      ++calculations;
      calculateInto(record, sun);
      return sun;
    });
  };
  const QImage corrected = withWall(30, 12, "E");
  EXPECT_EQ(corrected, withWall(42, 0, ""));
  EXPECT_EQ(withWall(30, 12, "W"), withWall(18, 0, ""));
  EXPECT_NE(corrected, withWall(30, 12, "e"));
  EXPECT_EQ(withWall(30, 12, "e"), withWall(30, 0, ""));
  (void)calculate;
}

}  // namespace
}  // namespace kavintor::diagrams
