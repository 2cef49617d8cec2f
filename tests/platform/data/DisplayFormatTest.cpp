// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <cmath>

#include "platform/data/DisplayFormat.h"

namespace kavintor::platform {
namespace {

// The name becomes part of the test's name, so it may hold only letters and digits and must differ
// from case to case.
struct PatternCase {
  const char* name;
  const char* pattern;
  long double value;
  const char* text;
};

class DisplayFormatTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(DisplayFormatTest, HashZeroAndPointPlaces) {
  EXPECT_EQ(formatWithPattern(GetParam().value, GetParam().pattern), GetParam().text);
}

// A # shows a digit only where there is one to show, while a 0 forces it: 0.5 gives .5 under ##.##
// but 2.5 gives 2.50 under 0.00. Rounding comes before zeros are dropped, so 179.999 becomes
// 180.00 and then 180. A half goes away from zero, 0.125 to 0.13, and a sign is dropped when the
// rounded value is zero.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DisplayFormatTest,
    ::testing::Values(PatternCase{"Elevation", "##.##", 49.024036430443338L, "49.02"},
                      PatternCase{"ElevationRoundsUp", "##.##", 25.795L, "25.8"},
                      PatternCase{"ElevationBelowOne", "##.##", 0.5L, ".5"},
                      PatternCase{"ElevationZeroShowsNothing", "##.##", 0, ""},
                      PatternCase{"ElevationNegative", "##.##", -12.345678L, "-12.35"},
                      PatternCase{"MoreIntegerDigitsThanHashes", "##.##", 1234.5L, "1234.5"},
                      PatternCase{"Azimuth", "##0.##", 86.2538L, "86.25"},
                      PatternCase{"AzimuthNegative", "##0.##", -81.0163L, "-81.02"},
                      PatternCase{"AzimuthZero", "##0.##", 0, "0"},
                      PatternCase{"AzimuthBelowOne", "##0.##", 0.004L, "0"},
                      PatternCase{"TinyNegativeHasNoSign", "##0.##", -0.004L, "0"},
                      PatternCase{"HalfAwayFromZero", "##0.##", 0.125L, "0.13"},
                      PatternCase{"CarryIntoIntegers", "##0.##", 179.999L, "180"},
                      PatternCase{"FixedDecimals", "0.00", 2.5L, "2.50"},
                      PatternCase{"NoPoint", "#0", 2.5L, "3"},
                      PatternCase{"Literals", "##0.# deg", 181.529L, "181.5 deg"},
                      PatternCase{"HugeFallsBackToGeneral", "##.##", 1e20L, "1E20"}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected text is taken from the same function, so this holds the two results equal without
// fixing how NaN is spelled.
TEST(DisplayFormatTest, NotFiniteFallsBackToGeneral) {
  EXPECT_EQ(formatWithPattern(NAN, "##.##"), formatWithPattern(NAN, ""));
}

}  // namespace
}  // namespace kavintor::platform
