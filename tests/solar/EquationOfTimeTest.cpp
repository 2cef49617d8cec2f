// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "solar/EquationOfTime.h"
#include "solar/EquationOfTimeTable.h"

namespace kavintor::solar {
namespace {

// Straight lines join the breakpoints: from -120 at day 0 to 23 at day 4 a day adds 35.75, so day
// 1 gives -84.25. Quarters are exact in a float, hence EXPECT_EQ.
TEST(EquationOfTimeTest, InterpolatesBetweenBreakpoints) {
  const struct {
    float day;
    float seconds;
  } cases[] = {
      {0, -120}, {1, -84.25f}, {2, -48.5f}, {3, -12.75f}, {4, 23},     {5, 53.5f},  {9, 175.5f},
      {10, 206}, {51, 865},    {69, 759},   {194, 239},   {319, -979}, {364, -127}, {365, -120},
  };
  for (const auto& c : cases) EXPECT_EQ(EquationOfTime(c.day), c.seconds) << "day " << c.day;
}

TEST(EquationOfTimeTest, EveryBreakpointYieldsItsOwnValue) {
  for (const auto& point : detail::kEquationOfTimePoints)
    EXPECT_EQ(EquationOfTime(point.Day), point.Seconds) << "day " << point.Day;
}

// Interpolating along a straight line cannot pass the breakpoints at its ends, so no day may
// exceed them.
TEST(EquationOfTimeTest, StaysWithinTheTablesExtremes) {
  for (int day = 0; day <= 365; ++day) {
    const float value = EquationOfTime(static_cast<float>(day));
    EXPECT_GE(value, -979) << day;
    EXPECT_LE(value, 865) << day;
  }
}

// Days 0 and 365 both hold -120; outside them the value stays put instead of following the last
// slope.
TEST(EquationOfTimeTest, AnswersTheNearestEndOutsideTheYear) {
  EXPECT_EQ(EquationOfTime(-1), -120);
  EXPECT_EQ(EquationOfTime(366), -120);
  EXPECT_EQ(EquationOfTime(1e9f), -120);
}

}  // namespace
}  // namespace kavintor::solar
