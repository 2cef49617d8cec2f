// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

#include "solar/AngleRoutines.h"
#include "solar/Units.h"

namespace kavintor::solar {
namespace {

// Checks the arctangent, azimuth, divisor, arcsine and hypotenuse routines on the axes, in the
// quadrants and at the edges of their ranges. Many comparisons are exact: the expected value is
// worked out in the routine's own precision, float or 80-bit long double, so a changed width or an
// extra rounding step can fail a test. The axis table feeds two parameterized tests through
// AxisTest, and the last test pins the constants and the long double width that the others lean
// on.
struct AxisCase {
  const char* name;
  float a;
  float b;
  float expectedRad;        // QuadrantArcTan(a, b)
  long double expectedDeg;  // AzimuthDegrees(a, b)
};

// Angles start at the positive first axis and grow toward the positive second, so (1, 0) gives 0
// and (0, 1) gives 90 degrees. The origin, which has no direction, must give 0.
const AxisCase kAxisCases[] = {
    {"PositiveFirstAxis", 1, 0, 0.0f, 0},
    {"NegativeFirstAxis", -1, 0, 3.1415927410125732f, 180},
    {"PositiveSecondAxis", 0, 1, 1.5707963705062866f, 90},
    {"Origin", 0, 0, 0.0f, 0},
    // Due along the negative second axis (due west for the azimuth): -pi/2, -90 degrees.
    {"NegativeSecondAxis", 0, -1, -1.5707963705062866f, -90},
    {"NegativeZeroFirstAxis", -0.0f, -2, -1.5707963705062866f, -90},
};

// GoogleTest finds this overload by argument-dependent lookup and shows the row's name in failure
// messages.
void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.name; }

class AxisTest : public testing::TestWithParam<AxisCase> {};

TEST_P(AxisTest, QuadrantArcTanGivesExactAxisValues) {
  const auto& c = GetParam();
  EXPECT_EQ(QuadrantArcTan(c.a, c.b), c.expectedRad);
}

TEST_P(AxisTest, AzimuthRuleGivesExactAxisDegrees) {
  const auto& c = GetParam();
  EXPECT_EQ(AzimuthDegrees(c.a, c.b), c.expectedDeg);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Axes, AxisTest, testing::ValuesIn(kAxisCases),
                         [](const auto& info) { return info.param.name; });

TEST(QuadrantArcTanTest, CoversEveryQuadrant) {
  // Rounded to float before pi is added or subtracted below; starting from the unrounded
  // arctangent could change the last bit.
  const float f = static_cast<float>(atanl(0.5L));
  EXPECT_EQ(QuadrantArcTan(2, 1), f);
  EXPECT_EQ(QuadrantArcTan(2, -1), -f);
  EXPECT_EQ(QuadrantArcTan(-2, 1), static_cast<float>(kPi - f));
  // Angles here run past pi instead of wrapping: about 3.605, where atan2 would give -2.678.
  EXPECT_EQ(QuadrantArcTan(-2, -1), static_cast<float>(kPi + f));
}

TEST(AzimuthDegreesTest, CoversEveryQuadrantInExtendedPrecision) {
  // Multiplies by 180 and then by the reciprocal of pi; dividing by pi could differ in the last
  // bit and break the exact comparisons.
  const long double z = atanl(0.5L) * 180.0f * (1.0L / kPi);
  EXPECT_EQ(AzimuthDegrees(2, 1), z);
  EXPECT_EQ(AzimuthDegrees(2, -1), -z);
  EXPECT_EQ(AzimuthDegrees(-2, 1), 180 - z);
  EXPECT_EQ(AzimuthDegrees(-2, -1), 180 + z);
}

struct ClampCase {
  float in;
  float out;
};

TEST(ClampDivisorTest, KeepsSmallDivisorsAwayFromZero) {
  const float r = 0.000174532f;
  ASSERT_EQ(static_cast<double>(r), 0.00017453200416639447);
  // Magnitudes under the bound are raised to it and keep their sign: 0.0001 becomes 0.000174532,
  // while 0.0002 passes unchanged. Negative zero must give the negative bound, which a plain test
  // for less than zero would miss.
  const ClampCase cases[] = {{0.0001f, r},      {-0.0001f, -r},      {0.0f, r},
                             {-0.0f, r},        {0.0002f, 0.0002f},  {-0.0002f, -0.0002f},
                             {0.000174532f, r}, {-0.000174532f, -r}, {1e-30f, r},
                             {-1e-30f, -r},     {-1.0f, -1.0f}};
  for (const auto& c : cases) {
    const float out = ClampDivisor(c.in);
    EXPECT_EQ(out, c.out) << "input " << c.in;
    EXPECT_FALSE(std::signbit(out) != std::signbit(c.out)) << "input " << c.in;
  }
}

TEST(ClampDivisorTest, ComparesAgainstTheExtendedBound) {
  // The float just below the 80-bit bound still counts as too small.
  const float below = std::nextafter(0.000174532f, 0.0f);
  ASSERT_LT(static_cast<long double>(below), 0.000174532L);
  EXPECT_EQ(ClampDivisor(below), 0.000174532f);
}

TEST(ArcsineFormTest, MatchesArcsineInsideTheRange) {
  for (long double s : {-0.99L, -0.5L, 0.0L, 0.3L, 0.75498474030923658L})
    EXPECT_NEAR(static_cast<double>(arcsineForm(s)), std::asin(static_cast<double>(s)), 1e-15);
}

TEST(ArcsineFormTest, GivesZenithAndNadirInsteadOfNaN) {
  // A sine pushed just past 1 by rounding must still give a quarter turn, where std::asin returns
  // NaN. 1 + 1e-18 is such a value, distinct from 1 in 80-bit precision but not in double.
  for (long double s : {1.0L, 1.0L + 1e-18L, 1.5L, std::numeric_limits<long double>::infinity()})
    EXPECT_EQ(arcsineForm(s), kPi / 2) << static_cast<double>(s);
  for (long double s : {-1.0L, -1.0L - 1e-18L, -7.0L})
    EXPECT_EQ(arcsineForm(s), -kPi / 2) << static_cast<double>(s);
  EXPECT_NEAR(static_cast<double>(arcsineForm(1) * 180 / kPi), 90.0, 1e-12);
}

TEST(HypotenuseTest, RoundsOnceAtTheEnd) {
  EXPECT_EQ(Hypotenuse(3, 4), 5.0f);
  const float a = 0.1f, b = 0.2f;
  // Squares and sum stay in long double until the one cast; 3 and 4 alone would not reveal an
  // early rounding, as their squares are exact.
  EXPECT_EQ(Hypotenuse(a, b), static_cast<float>(sqrtl(static_cast<long double>(a) * a +
                                                       static_cast<long double>(b) * b)));
}

TEST(ConstantsTest, HaveTheModelsWidthsAndBits) {
  // Compared by bits because the next float up is nearer to 1/24 of a day.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(kDaylightOffset), 0x3D2AAAAAu);
  EXPECT_EQ(static_cast<double>(kYearLength), 365.239990234375);
  EXPECT_EQ(static_cast<double>(kHalfPiFloat), 1.5707963705062866);
  // With a 53-bit long double, 1 + 1e-18 would collapse to 1 and the extended-precision cases
  // would lose their meaning.
  EXPECT_EQ(std::numeric_limits<long double>::digits, 64) << "long double must be 80-bit extended";
}

}  // namespace
}  // namespace kavintor::solar
