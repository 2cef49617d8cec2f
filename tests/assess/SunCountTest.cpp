// SPDX-License-Identifier: Apache-2.0
// How a rule counts a day's sun: clipped to the window, short stretches dropped, summed or its
// longest stretches summed; and a room's sun from its windows'.
#include <gtest/gtest.h>

#include "assess/SunCount.h"

namespace kavintor::assess {
namespace {

constexpr long double kHour = 3600;

SunPiece hours(long double from, long double to, long double weight = 1) {
  return {from * kHour, to * kHour, weight};
}

TEST(SunCountTest, ClipDropThenSumOrTheLongest) {
  // Stretches of 1, 3 and 2 hours.
  const std::vector<SunPiece> day{hours(1, 2), hours(3, 6), hours(7, 9)};
  const struct {
    long double from, to, minStretchMinutes;
    int longest;
    long double counted;
    std::size_t stretches;
  } cases[] = {
      {0, 24, 0, 0, 6, 3},    {0, 24, 0, 1, 3, 1},      {0, 24, 0, 2, 5, 2},
      {0, 24, 0, 5, 6, 3},    {1.5L, 8, 0, 0, 4.5L, 3},  // clipped to 0.5, 3 and 1
      {1.5L, 8, 45, 0, 4, 2},                            // the half hour dropped
      {1.5L, 8, 61, 2, 3, 1},  // the hour dropped too, before the longest are taken
  };
  for (const auto& c : cases) {
    Rule rule;
    rule.minStretchMinutes = c.minStretchMinutes;
    rule.longest = c.longest;
    const DayCount count = countDay(day, {c.from * kHour, c.to * kHour}, rule);
    EXPECT_EQ(count.seconds, c.counted * kHour)
        << c.from << "-" << c.to << " min " << c.minStretchMinutes << " longest " << c.longest;
    EXPECT_EQ(count.stretches.size(), c.stretches);
  }
  Rule twoLongest;
  twoLongest.longest = 2;
  const DayCount two = countDay(day, {0, 24 * kHour}, twoLongest);
  ASSERT_EQ(two.stretches.size(), 2u);
  EXPECT_EQ(two.stretches[0].start, 3 * kHour);  // back in the order of the day
  EXPECT_EQ(two.stretches[1].start, 7 * kHour);
}

TEST(SunCountTest, TouchingPiecesAreOneStretchJudgedByItsLengthAndCountedByItsWorth) {
  // Two hours of sun, the second through a crown letting a half through, against 1.6 clear and
  // 1.4 clear, too short.
  const std::vector<SunPiece> day{hours(1, 2), hours(2, 3, 0.5L), hours(5, 6.6L), hours(8, 9.4L)};
  Rule rule;
  rule.minStretchMinutes = 90;
  rule.longest = 1;
  const DayCount count = countDay(day, {0, 24 * kHour}, rule);
  ASSERT_EQ(count.stretches.size(), 1u);
  EXPECT_EQ(count.stretches[0].start, 1 * kHour);
  EXPECT_EQ(count.stretches[0].end, 3 * kHour);
  EXPECT_EQ(count.seconds, 1.5L * kHour);
}

TEST(SunCountTest, ARoomHasClearSunWhereAnyWindowDoesAndElseTheBestFilteredShare) {
  const std::vector<SunPiece> a{hours(0, 10), hours(10, 20, 0.3L)};
  const std::vector<SunPiece> b{hours(5, 15, 0.6L), hours(15, 18)};
  const std::vector<SunPiece> room = unionOfPieces({a, b});
  const std::vector<SunPiece> want{hours(0, 10), hours(10, 15, 0.6L), hours(15, 18),
                                   hours(18, 20, 0.3L)};
  ASSERT_EQ(room.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(room[k].start, want[k].start) << k;
    EXPECT_EQ(room[k].end, want[k].end) << k;
    EXPECT_EQ(room[k].weight, want[k].weight) << k;
  }
  EXPECT_TRUE(unionOfPieces({{}, {}}).empty());
}

}  // namespace
}  // namespace kavintor::assess
