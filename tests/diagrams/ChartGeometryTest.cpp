// SPDX-License-Identifier: Apache-2.0
// The chart's wall, pixel rounding, in-front test, centre-line crossing and outline.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "PlainSiteRecord.h"
#include "diagrams/ChartGeometry.h"
#include "diagrams/ChartObstruction.h"
#include "diagrams/Polyline.h"
#include "platform/ui/Canvas.h"

namespace kavintor::diagrams {
namespace {

constexpr double kPi = std::numbers::pi;
float rad(double degrees) { return static_cast<float>(degrees * kPi / 180); }

struct FrontCase {
  std::string name;
  double azimuthDeg, wallDeg;
  bool inFront;
};

class InFrontOfWallTest : public testing::TestWithParam<FrontCase> {};

TEST_P(InFrontOfWallTest, ReducedDifferenceWithinAQuarterTurn) {
  const FrontCase& c = GetParam();
  EXPECT_EQ(inFrontOfWall(rad(c.azimuthDeg), rad(c.wallDeg)), c.inFront);
}

INSTANTIATE_TEST_SUITE_P(
    Walls, InFrontOfWallTest,
    testing::Values(
        // A wall facing north: the sky west of north is in front too (the literal test loses it).
        FrontCase{"NorthWallNorthWest", 315, 0, true}, FrontCase{"NorthWallNorthEast", 45, 0, true},
        FrontCase{"NorthWallEastEdge", 90, 0, false},
        FrontCase{"NorthWallSouthWest", 200, 0, false},
        FrontCase{"NorthWallWestJustInside", 271, 0, true},
        // Variation can take W below 0 or past 2 pi.
        FrontCase{"NegativeWallNorth", 0, -20, true}, FrontCase{"NegativeWallWest", 260, -20, true},
        FrontCase{"NegativeWallSouth", 150, -20, false},
        FrontCase{"WallPastFullTurn", 30, 370, true},
        FrontCase{"WallPastFullTurnBehind", 200, 370, false},
        // Walls facing south, east and west.
        FrontCase{"SouthWallEast", 100, 180, true}, FrontCase{"SouthWallWest", 260, 180, true},
        FrontCase{"SouthWallNorthEast", 80, 180, false},
        FrontCase{"SouthWallNorthWest", 280, 180, false}, FrontCase{"EastWallNorth", 10, 90, true},
        FrontCase{"EastWallWest", 200, 90, false}, FrontCase{"WestWallSouth", 200, 270, true},
        FrontCase{"WestWallEast", 170, 270, false}),
    [](const testing::TestParamInfo<FrontCase>& info) { return info.param.name; });

// Walls facing between east and west through south: comparing the azimuth with W -+ pi/2 as
// they stand gives the same answers as the reduced difference, whole degree by whole degree.
TEST(InFrontOfWall, AgreesWithTheLiteralTestForSouthernWalls) {
  for (int wallDeg = 90; wallDeg <= 270; wallDeg += 5) {
    const float w = rad(wallDeg);
    for (int azimuthDeg = 0; azimuthDeg < 360; ++azimuthDeg) {
      const float a = rad(azimuthDeg + 0.5);
      const bool literal = w - kPi / 2 < a && a < w + kPi / 2;
      ASSERT_EQ(inFrontOfWall(a, w), literal) << wallDeg << " " << azimuthDeg;
    }
  }
}

TEST(ChartPixel, RoundsHalvesToEvenAndRefusesWhatCannotBeAPixel) {
  EXPECT_EQ(toPixel(2.5L), 2);
  EXPECT_EQ(toPixel(3.5L), 4);
  EXPECT_EQ(toPixel(-2.5L), -2);
  EXPECT_EQ(toPixel(-0.4L), 0);
  EXPECT_EQ(toPixel(kPixelLimit), static_cast<int>(kPixelLimit));
  EXPECT_EQ(toPixel(kPixelLimit + 1), std::nullopt);
  EXPECT_EQ(toPixel(-1e30L), std::nullopt);
  EXPECT_EQ(toPixel(std::numeric_limits<long double>::infinity()), std::nullopt);
  EXPECT_EQ(toPixel(std::numeric_limits<long double>::quiet_NaN()), std::nullopt);
}

TEST(ChartWall, OnlyUpperCaseVariationSidesApply) {
  records::PlainSiteRecord record;
  record.set("Wall Bearing", 180.0);
  record.set("Mag. Variation", 12.0);
  record.set("E or W Var.", std::string("E"));
  EXPECT_FLOAT_EQ(readWall(record).bearingRad, rad(192));
  record.set("E or W Var.", std::string("W"));
  EXPECT_FLOAT_EQ(readWall(record).bearingRad, rad(168));
  record.set("E or W Var.", std::string("e"));
  EXPECT_FLOAT_EQ(readWall(record).bearingRad, rad(180));
  EXPECT_NEAR(readWall(record).tangent, 0, 1e-6);
}

// A wall facing due east has no finite tangent; the clamped cosine keeps it large and finite.
TEST(ChartWall, EastFacingWallHasALargeFiniteTangent) {
  records::PlainSiteRecord record;
  record.set("Wall Bearing", 90.0);
  const float tangent = readWall(record).tangent;
  EXPECT_TRUE(std::isfinite(tangent));
  EXPECT_NEAR(std::fabs(tangent), 1 / 0.000174532, 1);
}

ObstructionPoints corners(std::initializer_list<std::array<float, 3>> points) {
  ObstructionPoints c;
  int i = 0;
  for (const auto& p : points) {
    c.X[i] = p[0], c.Y[i] = p[1], c.Z[i] = p[2];
    ++i;
  }
  return c;
}

TEST(CentreCrossing, InterpolatesAlongTheFirstSegmentThatChangesSide) {
  const auto crossing =
      findCentreCrossing(corners({{4, -3, 1}, {4, -1, 1}, {8, 3, 5}, {8, -3, 5}}));
  ASSERT_TRUE(crossing);
  EXPECT_EQ(crossing->index, 1);
  EXPECT_FLOAT_EQ(crossing->Xc, 5);  // a quarter of the way from point 2 to point 3
  EXPECT_FLOAT_EQ(crossing->Zc, 2);
}

TEST(CentreCrossing, AZeroYAtTheFirstEndCrossesAtThatPoint) {
  const auto crossing = findCentreCrossing(corners({{3, 0, 2}, {5, -4, 6}}));
  ASSERT_TRUE(crossing);
  EXPECT_EQ(crossing->index, 0);
  EXPECT_FLOAT_EQ(crossing->Xc, 3);
  EXPECT_FLOAT_EQ(crossing->Zc, 2);
}

TEST(CentreCrossing, PointsAllOnOneSideGiveNone) {
  // Unused corners read as 0 and a Y of 0 after a positive one is no change of side.
  EXPECT_FALSE(findCentreCrossing(corners({{3, 1, 2}, {5, 4, 6}, {6, 2, 1}})));
  EXPECT_FALSE(findCentreCrossing(corners({{3, -1, 2}, {5, -4, 6}})));
}

// Black pixels of an outline drawn alone on a white bitmap.
QImage outlineImage(const ObstructionPoints& c, float zoom = 0.25f) {
  QImage image = platform::Canvas::createBitmap(1000, 500);
  platform::Canvas canvas(image);
  canvas.setPenWidth(2);
  drawPolyline(canvas, chartOutline(c, findCentreCrossing(c), zoom));
  return image;
}

bool columnPainted(const QImage& image, int x) {
  for (int y = 0; y < image.height(); ++y)
    if (image.pixel(x, y) != qRgb(255, 255, 255)) return true;
  return false;
}

TEST(ChartOutline, CrossingAddsAVertexOnTheCentreLine) {
  // Point 2 at y -1, point 3 at y +3: the crossing is a quarter of the way, at X 5, Z 2, on row
  // 480 - 120 arctan(2/5). The straight segment from point 2 to point 3 would cross column 500
  // four rows lower.
  const QImage image = outlineImage(corners({{4, -3, 1}, {4, -1, 1}, {8, 3, 5}}));
  const int crossingRow = 480 - static_cast<int>(std::nearbyint(120 * std::atan(2.0 / 5.0)));
  EXPECT_EQ(image.pixel(500, crossingRow), qRgb(0, 0, 0));
  for (int y = 0; y < 500; ++y)
    if (std::abs(y - crossingRow) > 1) {
      EXPECT_EQ(image.pixel(500, y), qRgb(255, 255, 255)) << y;
    }
}

TEST(ChartOutline, StopsAtTheFirstPointNotInFront) {
  // Point 1 at X 0: nothing at all.
  EXPECT_FALSE(columnPainted(outlineImage(corners({{0, 1, 1}, {4, 2, 1}})), 625));
  // Point 3 behind the observer ends the outline after point 2: nothing right of point 2.
  const QImage image = outlineImage(corners({{4, 1, 1}, {4, 2, 1}, {-4, 8, 1}, {4, 8, 1}}));
  EXPECT_TRUE(columnPainted(image, 600));
  EXPECT_FALSE(columnPainted(image, 700));
}

// A crossing level with the observer (Xc of 0) has no elevation to draw; it gets no vertex
// rather than a division by zero.
TEST(ChartOutline, CrossingLevelWithTheObserverGetsNoVertex) {
  const QImage image = outlineImage(corners({{2, -1, 1}, {-2, 1, 1}}));
  for (int x = 0; x < 1000; x += 1) ASSERT_FALSE(columnPainted(image, x)) << x;
}

// A corner a hair in front of the observer projects far beyond any pixel; it is left out and
// the outline goes on from the corners that can be drawn.
TEST(ChartOutline, CornerBeyondThePixelRangeIsLeftOut) {
  const QImage image = outlineImage(corners({{4, 1, 1}, {1e-30f, 2, 1}, {4, 3, 1}}));
  EXPECT_TRUE(columnPainted(image, 600));
  EXPECT_TRUE(columnPainted(image, 650));
  EXPECT_FALSE(columnPainted(image, 800));
}

}  // namespace
}  // namespace kavintor::diagrams
