// SPDX-License-Identifier: Apache-2.0
// The plan's frame, pixels, wall bearing and labels, checked against worked numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "PlainSiteRecord.h"
#include "diagrams/PlanDrawing.h"
#include "diagrams/PlanGeometry.h"
#include "diagrams/PlanLabels.h"
#include "shading/SiteGeometry.h"

namespace kavintor::diagrams {
namespace {

using records::PlainSiteRecord;

// The worked plan: client area 607 by 375, largest X 10, not shifted.
PlanFrame workedFrame() { return planFrame(607, 375, 10.0f, PlanState{}); }

// Both halves are whole pixels: 375 / 2 drops to 187 and 607 / 2 to 303. The scale divides the
// shortened half height by the largest X, so it is 187 / 10 = 18.7, not 18.75.
TEST(PlanFrameTest, WorkedExampleGivesRow187Column303Scale18Point7) {
  const PlanFrame frame = workedFrame();
  EXPECT_EQ(frame.HalfHeight, 187);
  EXPECT_EQ(frame.OriginX, 303);
  EXPECT_EQ(frame.PlanScale, 18.7f);
}

// While used, the shift adds to the origin: 303 + 700 = 1003. Unused, the 700 stays in the state
// but adds nothing.
TEST(PlanFrameTest, ShiftCountsOnlyWhileUsed) {
  EXPECT_EQ(planFrame(607, 375, 10.0f, PlanState{700, true, false}).OriginX, 1003);
  EXPECT_EQ(planFrame(607, 375, 10.0f, PlanState{700, false, false}).OriginX, 303);
}

TEST(PlanFrameTest, LargestXOfZeroIsADivisionByZero) {
  try {
    planFrame(607, 375, 0.0f, PlanState{});
    FAIL() << "no error";
  } catch (const PlanArithmeticError& e) {
    EXPECT_STREQ(e.what(), "Floating point division by zero");
  }
}

// The scan for the largest X runs through all eight points, past the one that ends the outline, so
// a 7.5 at point 8 still sets the scale. A first X of -3 gives neither line ends nor shadow
// points.
TEST(PlanFrameTest, EveryXCountsForTheLargest) {
  ObstructionPoints points;
  points.X = {-3, 0, 2, -1, 0, 0, 0, 7.5f};
  EXPECT_EQ(largestX(points), 7.5f);
  EXPECT_EQ(outlineLineEnds(points), 0);
  EXPECT_EQ(shadowPointCount(points), 0);
  points.X = {4, 3, 0, 9, 0, 0, 0, 0};
  EXPECT_EQ(largestX(points), 9.0f);
  EXPECT_EQ(outlineLineEnds(points), 1);   // point 2; point 3 ends the outline
  EXPECT_EQ(shadowPointCount(points), 2);  // points 1 and 2
}

TEST(PlanPixelTest, RoundsHalvesToEvenAndRefusesPixelsBeyondTheIntegerRange) {
  EXPECT_EQ(planPixel(2.5L), 2);
  EXPECT_EQ(planPixel(3.5L), 4);
  EXPECT_EQ(planPixel(-2.5L), -2);
  EXPECT_EQ(planPixel(2147483647.0L), 2147483647);
  EXPECT_THROW(planPixel(2147483648.0L), PlanArithmeticError);
  EXPECT_THROW(planPixel(-2147483649.0L), PlanArithmeticError);
  // NaN compares false with every bound, so a range check has to reject it as a case of its own.
  EXPECT_THROW(planPixel(NAN), PlanArithmeticError);
}

TEST(PlanOutlineTest, LineEndsLieOneRowBelowTheCornersOwnRow) {
  ObstructionPoints points;
  points.X = {10, 5, 0, 0, 0, 0, 0, 0};
  points.Y = {0, 2, 0, 0, 0, 0, 0, 0};
  const PlanFrame frame = workedFrame();
  // Row of X 5: (10 - 5) x 18.7 (the float 18.70000076) = 93.5000038, rounded 94.
  EXPECT_EQ(outlinePixel(points, 0, frame, 10, false), (PixelPoint{303, 0}));
  // Column: 303 + 2 x 18.7 = 340.4, rounded 340. A line end keeps that column and goes one row
  // lower.
  EXPECT_EQ(outlinePixel(points, 1, frame, 10, false), (PixelPoint{340, 94}));
  EXPECT_EQ(outlinePixel(points, 1, frame, 10, true), (PixelPoint{340, 95}));
}

// At 45 degrees Z cot E equals Z, here 3 units. Sun along +X takes X from 8 to 5, row 93.5; sun
// along +Y takes Y from 2 to -1, column 284.3.
TEST(PlanShadowTest, CornerMovesZCotEAwayFromTheSun) {
  const PlanFrame frame = workedFrame();
  SunOnPlan sun;
  sun.ElevationRad = static_cast<float>(std::numbers::pi / 4);  // shadow as long as the corner high
  sun.ClampedSin = clampedSin(sun.ElevationRad);
  sun.BearingDelta = 0;  // sun straight along +X: the shadow falls toward -X, down the picture
  const ShadowPoint behind = shadowPoint(8, 2, 3, frame, 10, sun);
  EXPECT_NEAR(behind.ShadowRow, (10 - 8 + 3) * 18.7, 1e-4);
  EXPECT_NEAR(behind.ShadowCol, 303 + 2 * 18.7, 1e-4);
  sun.BearingDelta = static_cast<float>(std::numbers::pi / 2);  // sun along +Y: shadow to the left
  const ShadowPoint left = shadowPoint(8, 2, 3, frame, 10, sun);
  EXPECT_NEAR(left.ShadowRow, (10 - 8) * 18.7, 1e-4);
  EXPECT_NEAR(left.ShadowCol, 303 + (2 - 3) * 18.7, 1e-4);
  // A corner on the ground has no displacement and keeps its own row, 37.4.
  const ShadowPoint ground = shadowPoint(8, 2, 0, frame, 10, sun);
  EXPECT_EQ(ground.ShadowRow, static_cast<float>(2 * 18.7f));
}

// The sine is the divisor in cot E, so zero would give no finite length. Values nearer zero than
// 0.000174532 are pushed out to it with their sign kept, zero counting as positive.
TEST(PlanShadowTest, SunOnTheHorizonKeepsTheShadowFinite) {
  EXPECT_EQ(clampedSin(0.0f), 0.000174532f);
  EXPECT_EQ(clampedSin(-0.0001f), -0.000174532f);
  EXPECT_EQ(clampedSin(0.5f), static_cast<float>(std::sin(0.5L)));
}

struct WallCase {
  const char* name;
  double bearingDeg;
  double variationDeg;
  const char* side;  // "E or W Var."; nullptr leaves it empty
  double expectedDeg;
};

class PlanWallBearing : public ::testing::TestWithParam<WallCase> {};

// The plan and the sun path chart must agree on where the wall faces, so the plan corrects the
// bearing by the magnetic variation as the chart does.
TEST_P(PlanWallBearing, IsCorrectedByTheVariationAsTheChartDoesIt) {
  PlainSiteRecord record;
  record.set("Wall Bearing", GetParam().bearingDeg);
  record.set("Mag. Variation", GetParam().variationDeg);
  // A std::string cannot be built from a null pointer; skipping the call leaves the column without
  // a value.
  if (GetParam().side) record.set("E or W Var.", std::string(GetParam().side));
  const float w = shading::correctedWallBearingRad(solar::Site(record).wall);
  EXPECT_NEAR(w, GetParam().expectedDeg * std::numbers::pi / 180, 1e-6);
}

// Only a capital E or W on its own applies the variation. The result is not brought back into 0 to
// 360: 5 - 12 stays -7.
INSTANTIATE_TEST_SUITE_P(Variation, PlanWallBearing,
                         ::testing::ValuesIn(std::vector<WallCase>{
                             {"EastAdds", 30, 12, "E", 42},
                             {"WestSubtracts", 30, 12, "W", 18},
                             {"LowerCaseEastAppliesNone", 30, 12, "e", 30},
                             {"LowerCaseWestAppliesNone", 30, 12, "w", 30},
                             {"EmptyAppliesNone", 30, 12, nullptr, 30},
                             {"OtherTextAppliesNone", 30, 12, "East", 30},
                             {"WestBelowNorthGoesNegative", 5, 12, "W", -7},
                         }),
                         [](const auto& info) { return std::string(info.param.name); });

// The last two labels give Y at the picture's edges: -303 / 18.7 = -16.2 on the left and (1000 -
// 303) / 18.7 = 37.3 on the right, 1000 being the picture's width.
TEST(PlanLabelsTest, WorkedExampleGivesTheDesignedLabelTable) {
  const std::vector<PlanLabel> expected{
      {"0,0 Observer", {308, 192}}, {"10, 0", {308, 5}},    {"+X axis", {293, 30}},
      {"+Y axis", {453, 182}},      {"0, -16.2", {1, 192}}, {"0, 37.3", {950, 192}},
  };
  EXPECT_EQ(axisLabels(workedFrame(), 10.0f, '.'), expected);
}

TEST(PlanLabelsTest, WorkedExampleThroughTheRecordAndWindowSize) {
  PlainSiteRecord record;
  record.set("X1", 4.0);
  record.set("X2", 10.0);
  const auto layout = preparePlan(record, PlanState{}, QSize(607, 375));
  ASSERT_TRUE(layout);
  EXPECT_EQ(axisLabels(layout->frame, layout->maxX, '.')[4].text, "0, -16.2");
  EXPECT_EQ(axisLabels(layout->frame, layout->maxX, '.')[5].text, "0, 37.3");
}

TEST(PlanLabelsTest, NumbersUseTheLocaleSeparatorAndTheWidenedFloat) {
  const PlanFrame frame = planFrame(607, 375, 4.2f, PlanState{});
  const std::vector<PlanLabel> labels = axisLabels(frame, 4.2f, ',');
  // 4.2f lies slightly below 4.2, and widened to double with 15 digits written the difference
  // shows. The edge values are rounded to one decimal, which hides it.
  EXPECT_EQ(labels[1].text, "4,19999980926514, 0");
  EXPECT_EQ(labels[4].text, "0, -6,8");  // -303 / (187 / 4.2)
  EXPECT_EQ(labels[5].text, "0, 15,7");
}

// The origin 303 + 700 = 1003 is 3 pixels past the picture's width of 1000, so the right edge
// reads -3 / 18.7 = -0.2. Edge labels keep their pixels; the observer's moves with the origin.
TEST(PlanLabelsTest, OffsetOf700PutsTheObserverBeyondTheRightEdge) {
  const PlanFrame frame = planFrame(607, 375, 10.0f, PlanState{700, true, false});
  const std::vector<PlanLabel> labels = axisLabels(frame, 10.0f, '.');
  EXPECT_EQ(labels[4], (PlanLabel{"0, -53.6", {1, 192}}));
  EXPECT_EQ(labels[5], (PlanLabel{"0, -0.2", {950, 192}}));
  EXPECT_EQ(labels[0].topLeft, (PixelPoint{1008, 192}));
}

// X is measured from the observer's row, (187 - 93.5) / 18.7 = 5, and Y from the origin column,
// (284.3 - 303) / 18.7 = -1.
TEST(PlanLabelsTest, ShadowLabelGivesThePointInPlanUnitsUpAndLeftOfIt) {
  const PlanFrame frame = workedFrame();
  ShadowPoint shadow;
  shadow.ShadowRow = 93.5f;   // X 5
  shadow.ShadowCol = 284.3f;  // Y -1
  EXPECT_EQ(shadowLabel(shadow, frame, '.'), (PlanLabel{"5.0,-1.0", {234, 77}}));
  EXPECT_EQ(shadowLabel(shadow, frame, ',').text, "5,0,-1,0");
}

}  // namespace
}  // namespace kavintor::diagrams
