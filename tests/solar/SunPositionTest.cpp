// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "solar/Calendar.h"
#include "solar/SunPosition.h"

namespace kavintor::solar {
namespace {

using solar::Site;

// The day's first steps for a site.
void beginDay(const Site& site, SolarState& state) {
  // The qualifier picks the library's function over this wrapper of the same name.
  solar::beginDay(site.place, site.clock.date, state);
}
void correctForLongitude(const Site& site, SolarState& state) {
  solar::correctForLongitude(site.place, state);
}

// Whole milliseconds over the milliseconds of a day, so the division is the only rounding: 09:00
// is 32400000 / 86400000 = 0.375.
double dayFraction(int hours, int minutes) { return (hours * 60 + minutes) * 60000 / 86400000.0; }

// The time is left unset here, so the record counts as having none until setTime is called.
Site site(double latitude, const char* nOrS, double longitude, const char* eOrW,
          double referenceLong, double date) {
  Site record;
  record.place = {latitude, nOrS, longitude, eOrW, referenceLong};
  record.clock.date = date;
  return record;
}

void setTime(Site& site, double time) {
  site.clock.time = time;
  site.clock.timeEmpty = false;
}

struct Outcome {
  SolarState state;
  double elevationDeg;
  double azimuthDeg;
};

// Starting from a fresh SolarState keeps results of one calculation from reaching the next.
Outcome calculate(const Site& site) {
  const SunResult result = calculateSunPosition(site.place, site.clock, SolarState{});
  return {result.state, result.elevationAngle, result.azimuthAngle};
}

// 22 December is day 0, so 1 January is day 10. 29 February 2024 shares day 69 with 1 March 2023,
// and the leap day pushes 21 December 2024 to 365 instead of 364.
TEST(DayCountTest, CountsFromTheLatestTwentySecondOfDecember) {
  const struct {
    int y, m, d;
    int expected;
  } cases[] = {
      {2023, 12, 22, 0}, {2023, 12, 31, 9},   {2024, 1, 1, 10},    {2023, 3, 1, 69},
      {2024, 2, 29, 69}, {2024, 3, 1, 70},    {2023, 12, 21, 364}, {2024, 12, 21, 365},
      {1, 12, 22, 0},    {9999, 12, 21, 364},
  };
  for (const auto& c : cases) {
    SolarState state;
    beginDay(site(0, "N", 0, "", 0, encodeDate(c.y, c.m, c.d)), state);
    EXPECT_EQ(state.DayCount, c.expected) << c.y << '-' << c.m << '-' << c.d;
    EXPECT_EQ(state.DateYear, c.y);
    EXPECT_EQ(state.DateMonth, c.m);
    EXPECT_EQ(state.DateDay, c.d);
  }
}

// Date 0 is a real day in this calendar, 30 December 1899, eight days after the solstice date it
// counts from.
TEST(DayCountTest, AMissingDateIsDayZeroThirtiethOfDecember1899) {
  Site record = site(0, "N", 0, "", 0, 0);
  record.clock.date = 0;
  SolarState state;
  beginDay(record, state);
  EXPECT_EQ(state.DateYear, 1899);
  EXPECT_EQ(state.DayCount, 8);
}

// Counting from 21 December of year 1 needs 22 December of year 0, which cannot be encoded. One
// day later the reference falls in year 1 itself, and the count is 0.
TEST(DayCountTest, YearOneBeforeTheSolsticeCannotBuildItsReferenceDate) {
  SolarState state;
  try {
    beginDay(site(0, "N", 0, "", 0, encodeDate(1, 12, 21)), state);
    FAIL() << "expected a calendar error";
  } catch (const CalendarError& e) {
    EXPECT_STREQ(e.what(), "Invalid argument to date encode");
  }
}

// Reference values are this model's own results (the figures rounded to 3 decimals are the
// design's worked examples); they pin the arithmetic order and widths to 1e-9 degrees.
struct WorkedSite {
  // Becomes the suffix of the test's name, so it must be unique and free of blanks and
  // punctuation.
  const char* name;
  Site record;
  int dayCount;
  float equationOfTime;
  double elevationDeg;
  double azimuthDeg;
  double roundedElevation;
  double roundedAzimuth;
};

std::vector<WorkedSite> workedSites() {
  auto canberra = site(35, "S", 149, "E", 150, encodeDate(2023, 12, 22));
  setTime(canberra, dayFraction(9, 0));
  // On the evening side the azimuth comes out negative: -81.016 is 278.984 clockwise from north,
  // less a full turn.
  auto newYorkSummer = site(40.7, "N", 74, "W", 75, encodeDate(2023, 7, 4));
  setTime(newYorkSummer, dayFraction(18, 0));
  newYorkSummer.clock.daylightSaving = true;
  // 21 December of a leap year reaches the highest day count, 365, the last day of the equation of
  // time's table.
  auto newYorkLeap = site(40.7, "N", 74, "W", 75, encodeDate(2024, 12, 21));
  setTime(newYorkLeap, dayFraction(12, 0));
  return {
      {"SouthernMorning", canberra, 0, -120, 49.024036430443338, 86.254130561151158, 49.024,
       86.254},
      {"NorthWestSummerEvening", newYorkSummer, 194, 239, 25.794763753712658, -81.01646244545465,
       25.795, -81.016},
      {"LeapYearSolstice", newYorkLeap, 365, -120, 25.835038708766376, 181.5289331079106, 25.835,
       181.529},
  };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WorkedSite; without it a failure would print the struct's raw bytes.
void PrintTo(const WorkedSite& w, std::ostream* os) { *os << w.name; }

class WorkedSiteTest : public testing::TestWithParam<WorkedSite> {};

TEST_P(WorkedSiteTest, ReproducesElevationAndAzimuth) {
  const WorkedSite& w = GetParam();
  const Outcome out = calculate(w.record);
  EXPECT_EQ(out.state.DayCount, w.dayCount);
  EXPECT_NEAR(out.elevationDeg, w.elevationDeg, 1e-9);
  EXPECT_NEAR(out.azimuthDeg, w.azimuthDeg, 1e-9);
  // Half a unit in the third decimal, the most that rounding can have moved the worked figures.
  EXPECT_NEAR(out.elevationDeg, w.roundedElevation, 0.0005);
  EXPECT_NEAR(out.azimuthDeg, w.roundedAzimuth, 0.0005);
  // The stored radians must be the degrees converted and then narrowed once to float, so this
  // comparison is exact; the azimuth below is given a tolerance instead.
  EXPECT_EQ(out.state.ElevationRad, static_cast<float>(out.elevationDeg * M_PI / 180));
  EXPECT_NEAR(out.state.AzimuthRad, out.azimuthDeg * M_PI / 180, 1e-6);
  // Up, east and north make a unit vector, up to the obliquity decimals' own rounding.
  const long double s = out.state.SinElevation, e = out.state.EastComponent,
                    n = out.state.NorthComponent;
  EXPECT_NEAR(static_cast<double>(s * s + e * e + n * n), 1.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Sites, WorkedSiteTest, testing::ValuesIn(workedSites()),
                         [](const auto& info) { return info.param.name; });

// One degree west of the 150 meridian is 1/360 day, the time correction. The hour angle is
// positive before noon: 0.125 day to 12:00, plus 0.00277778, less 120 s (0.00138889), is
// 0.12638889 day, or 0.794125 radians.
TEST(SunPositionTest, SouthernMorningIntermediates) {
  auto record = site(35, "S", 149, "E", 150, encodeDate(2023, 12, 22));
  setTime(record, dayFraction(9, 0));
  const Outcome out = calculate(record);
  EXPECT_EQ(out.state.DayAngle, 0);
  EXPECT_NEAR(out.state.TimeCorrection, 0.00277778, 1e-8);
  EXPECT_NEAR(static_cast<double>(out.state.HourAngle), 0.794125, 1e-6);
  EXPECT_NEAR(static_cast<double>(out.state.SinElevation), 0.754985, 1e-6);
  EXPECT_NEAR(static_cast<double>(out.state.EastComponent), 0.654341, 1e-6);
  EXPECT_NEAR(static_cast<double>(out.state.NorthComponent), 0.042840, 1e-6);
  EXPECT_EQ(out.state.DaylightOffset, 0.0f);
}

TEST(SunPositionTest, AnEmptyTimeCalculatesMidnight) {
  auto withoutTime = site(35, "S", 149, "E", 150, encodeDate(2023, 12, 22));
  auto atMidnight = withoutTime;
  setTime(atMidnight, 0.0);
  const Outcome missing = calculate(withoutTime);
  const Outcome midnight = calculate(atMidnight);
  EXPECT_EQ(missing.elevationDeg, midnight.elevationDeg);
  EXPECT_EQ(missing.azimuthDeg, midnight.azimuthDeg);
  // The equalities above would also hold if both calculations ignored the time; a sun below the
  // horizon rules out a daytime default.
  EXPECT_LT(missing.elevationDeg, 0) << "midnight in Canberra: the sun is down";
}

// South latitudes are negative. A lower-case s, an empty string or an unknown letter counts as
// north, giving the same magnitude with the opposite sign.
TEST(SunPositionTest, OnlyUpperCaseSMeansSouth) {
  const double date = encodeDate(2023, 6, 1);
  const auto latitudeFor = [&](const char* nOrS) {
    SolarState state;
    beginDay(site(35, nOrS, 0, "", 0, date), state);
    return state.LatitudeRad;
  };
  EXPECT_LT(latitudeFor("S"), 0);
  for (const char* north : {"N", "s", "", "x"})
    EXPECT_EQ(latitudeFor(north), -latitudeFor("S")) << north;
}

// Ten degrees from the reference meridian is about 0.0278 day, or 40 minutes, with the sign
// reversed for west. Other strings leave the correction at 0 without an error.
TEST(SunPositionTest, LongitudeCorrectionOnlyForEAndWInEitherCase) {
  const double date = encodeDate(2023, 6, 1);
  const auto correctionFor = [&](const char* eOrW) {
    SolarState state;
    correctForLongitude(site(0, "N", 140, eOrW, 150, date), state);
    return state.TimeCorrection;
  };
  // Worked in long double and narrowed once, so that it matches the stored float exactly.
  const float east = static_cast<float>((150.0L - 140.0L) * 0.002777778L);
  EXPECT_EQ(correctionFor("E"), east);
  EXPECT_EQ(correctionFor("e"), east);
  EXPECT_EQ(correctionFor("W"), -east);
  EXPECT_EQ(correctionFor("w"), -east);
  for (const char* none : {"", "x", "East", "EW"}) EXPECT_EQ(correctionFor(none), 0.0f) << none;
}

TEST(SunPositionTest, DaylightSavingShiftsTheClockByTheModelsOffset) {
  auto record = site(51.5, "N", 0, "W", 0, encodeDate(2023, 6, 21));
  setTime(record, dayFraction(13, 0));
  auto saving = record;
  saving.clock.daylightSaving = true;
  auto earlier = record;
  // The same float as the model's offset has to be subtracted here. A true 1/24 differs by about
  // 2.5e-9 day, which turns the sun by nearly 1e-6 degrees, far more than the 1e-12 allowed below.
  setTime(earlier, dayFraction(13, 0) - 0.0416666641831398f);
  const Outcome withSaving = calculate(saving);
  // Compared by bits because the offset is the float one step below the one nearest to 1/24;
  // writing 1.0f / 24 in the model would change it.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(withSaving.state.DaylightOffset), 0x3D2AAAAAu);
  EXPECT_NEAR(withSaving.elevationDeg, calculate(earlier).elevationDeg, 1e-12);
}

// Marker values stand in the four fields that only the full calculation may write. The three steps
// run in their usual order and must leave the markers as they are.
TEST(SunPositionTest, ChartStepsLeaveTheCalculationsOwnResults) {
  SolarState state;
  state.DaylightOffset = 1.5f;
  state.ElevationRad = 2.5f;
  state.AzimuthRad = 3.5f;
  state.AzimuthDeg = 4.5L;
  const auto record = site(35, "S", 149, "E", 150, encodeDate(2023, 12, 22));
  beginDay(record, state);
  correctForLongitude(record, state);
  computeSunComponents(state);
  EXPECT_EQ(state.DaylightOffset, 1.5f);
  EXPECT_EQ(state.ElevationRad, 2.5f);
  EXPECT_EQ(state.AzimuthRad, 3.5f);
  EXPECT_EQ(state.AzimuthDeg, 4.5L);
}

TEST(SunPositionTest, SunAtTheZenithGivesNinetyDegrees) {
  // 23.45 S at local apparent noon on 22 December: the model's sun stands straight overhead.
  SolarState state;
  state.DayAngle = 0;
  state.HourAngle = 0;
  // The latitude is set equal to the sun's declination on day angle 0. With hour angle 0 the sine
  // of the elevation is then sin² + cos² of that one angle, which is 1.
  state.LatitudeRad = -23.45L * 3.14159265358979323846L / 180;
  const long double s = ElevationSine(state);
  EXPECT_NEAR(static_cast<double>(s), 1.0, 1e-9);
}

}  // namespace
}  // namespace kavintor::solar
