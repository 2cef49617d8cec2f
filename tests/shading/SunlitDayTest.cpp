// SPDX-License-Identifier: Apache-2.0
// The day's sun at the observer from the exact moments of change, against the calculation's own
// positions: hand-built sites whose answer is known, and a count at every second of the day.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "ShadingSites.h"
#include "shading/ClassicSunDay.h"
#include "solar/Units.h"

namespace kavintor::shading {
namespace {

using testing::bruteForceSun;
using testing::Corner;
using testing::siteRecord;
using testing::sunAt;

constexpr long double kHour = 3600;

SunlitDay dayOf(const solar::Site& record, OutlineMode mode = OutlineMode::BelowOutline,
                double minElevationDeg = 0) {
  const ClassicSunDay day(record.place, record.clock.daylightSaving,
                          static_cast<int>(record.clock.date));
  return sunlitDay(day, readSiteGeometry(record, mode),
                   {std::sin(static_cast<long double>(minElevationDeg) * M_PI / 180)});
}

// The moment in [from, to] (seconds) at which f changes sign, by halving.
long double changeOf(const std::function<double(long double)>& f, long double from,
                     long double to) {
  const bool startSign = f(from) > 0;
  EXPECT_NE(startSign, f(to) > 0) << "no change between " << from << " and " << to;
  while (to - from > 1e-4L) {
    const long double mid = (from + to) / 2;
    (f(mid) > 0) == startSign ? from = mid : to = mid;
  }
  return (from + to) / 2;
}

void expectSameIntervals(const std::vector<Interval>& exact, const std::vector<Interval>& counted,
                         long double tolerance = 1) {
  ASSERT_EQ(exact.size(), counted.size());
  for (std::size_t k = 0; k < exact.size(); ++k) {
    EXPECT_NEAR(exact[k].start, counted[k].start, tolerance) << "interval " << k;
    EXPECT_NEAR(exact[k].end, counted[k].end, tolerance) << "interval " << k;
  }
}

TEST(SunlitDayTest, EquatorAtTheEquinoxSeesTheSunOnAnEastWallOnlyBeforeNoon) {
  const auto record = siteRecord(0, "N", 0, "E", 0, 2023, 3, 21, 90);
  const SunlitDay day = dayOf(record);
  ASSERT_EQ(day.sun.size(), 1u);
  // Sunrise where the calculation's own elevation turns positive; the sun leaves the east wall
  // where its azimuth passes due north or south of the zenith, at the sun's noon.
  const long double rise =
      changeOf([&](long double t) { return sunAt(record, t).elevation; }, 5 * kHour, 7 * kHour);
  const long double noon =
      changeOf([&](long double t) { return std::sin(sunAt(record, t).azimuth * M_PI / 180); },
               11 * kHour, 13 * kHour);
  EXPECT_NEAR(day.sun[0].start, rise, 1e-2);
  EXPECT_NEAR(day.sun[0].end, noon, 1e-2);
  EXPECT_NEAR(rise, 6 * kHour, 0.25L * kHour);
  EXPECT_NEAR(noon, 12 * kHour, 0.25L * kHour);
  expectSameIntervals(day.possible, day.sun, 0);
}

TEST(SunlitDayTest, ABlockBeforeASouthWallHidesTheSunBetweenItsTwoBearings) {
  // Ten wide and a hundred high at ten in front: hidden within 180 -+ atan(0.5) degrees.
  const std::vector<Corner> block{{10, -5, 0}, {10, -5, 100}, {10, 5, 100}, {10, 5, 0}};
  const auto record = siteRecord(40, "N", 0, "E", 0, 2023, 12, 21, 180, block);
  const SunlitDay day = dayOf(record);
  ASSERT_EQ(day.sun.size(), 2u);
  const double edge = std::atan(0.5) * 180 / M_PI;
  const auto azimuthPast = [&](double bearing) {
    return [&, bearing](long double t) { return sunAt(record, t).azimuth - bearing; };
  };
  EXPECT_NEAR(day.sun[0].end, changeOf(azimuthPast(180 - edge), 9 * kHour, 12 * kHour), 1e-2);
  EXPECT_NEAR(day.sun[1].start, changeOf(azimuthPast(180 + edge), 12 * kHour, 15 * kHour), 1e-2);
  EXPECT_EQ(day.sun[0].start, day.possible[0].start);
  EXPECT_EQ(day.sun[1].end, day.possible[0].end);
}

TEST(SunlitDayTest, AnOutlineWithTwoPeaksHidesTheSunTwice) {
  const std::vector<Corner> peaks{{10, -6, 0}, {10, -4, 8}, {10, -2, 0},
                                  {10, 2, 0},  {10, 4, 8},  {10, 6, 0}};
  const auto record = siteRecord(40, "N", 0, "E", 0, 2023, 12, 21, 180, peaks);
  const SunlitDay day = dayOf(record);
  EXPECT_EQ(day.sun.size(), 3u);
  expectSameIntervals(day.sun, bruteForceSun(record, peaks, false));
}

TEST(SunlitDayTest, ASliverFarNarrowerThanASecondStillHidesTheSun) {
  const std::vector<Corner> sliver{
      {100, -0.001, 0}, {100, -0.001, 1000}, {100, 0.001, 1000}, {100, 0.001, 0}};
  const auto record = siteRecord(40, "N", 0, "E", 0, 2023, 12, 21, 180, sliver);
  const SunlitDay day = dayOf(record);
  ASSERT_EQ(day.sun.size(), 2u);
  const long double gap = day.sun[1].start - day.sun[0].end;
  EXPECT_GT(gap, 0);
  EXPECT_LT(gap, 1);
  const long double south = changeOf([&](long double t) { return sunAt(record, t).azimuth - 180; },
                                     11 * kHour, 13 * kHour);
  EXPECT_NEAR((day.sun[0].end + day.sun[1].start) / 2, south, 1e-2);
}

TEST(SunlitDayTest, PolarNightHasNoSunAndPolarDayRunsThroughMidnight) {
  const auto night = siteRecord(80, "N", 0, "E", 0, 2023, 12, 21, 180);
  EXPECT_TRUE(dayOf(night).possible.empty());
  // A north wall at 80 N in June has the sun in front around midnight, on both ends of the day.
  const auto polarDay = siteRecord(80, "N", 0, "E", 0, 2023, 6, 21, 0);
  const SunlitDay day = dayOf(polarDay);
  ASSERT_EQ(day.sun.size(), 2u);
  EXPECT_EQ(day.sun[0].start, 0);
  EXPECT_EQ(day.sun[1].end, kSecondsPerDay);
  expectSameIntervals(day.sun, bruteForceSun(polarDay, {}, false));
}

TEST(SunlitDayTest, ANorthWallInTheSouthernWinterFacesTheSunAfterItsVariation) {
  // 350 magnetic with 10 degrees east variation faces true north, as the chart turns it.
  const std::vector<Corner> fence{{6, -20, 1}, {6, 20, 4}};
  auto turned = siteRecord(34, "S", 151, "E", 150, 2023, 6, 21, 350, fence);
  turned.wall.magVariation = 10.0;
  turned.wall.variationSide = "E";
  const auto trueNorth = siteRecord(34, "S", 151, "E", 150, 2023, 6, 21, 0, fence);
  const SunlitDay day = dayOf(turned);
  expectSameIntervals(day.possible, dayOf(trueNorth).possible, 1e-3);
  ASSERT_EQ(day.possible.size(), 1u);
  EXPECT_GT(day.possible[0].length(), 9 * kHour);  // the whole short winter day
  expectSameIntervals(day.sun, bruteForceSun(turned, fence, false));
}

// The classic clock runs ahead under daylight saving by the calculation's own offset, a hair
// (0.2 ms) short of an hour, as the record's angles do.
TEST(SunlitDayTest, DaylightSavingShiftsEveryClockTimeByTheCalculationsOffset) {
  const std::vector<Corner> peaks{{10, -6, 0}, {10, -4, 8}, {10, -2, 0}, {10, 2, 0}, {10, 4, 8}};
  const auto standard = siteRecord(40, "N", 0, "E", 0, 2023, 12, 21, 180, peaks, false);
  const auto summer = siteRecord(40, "N", 0, "E", 0, 2023, 12, 21, 180, peaks, true);
  const SunlitDay a = dayOf(standard), b = dayOf(summer);
  ASSERT_EQ(a.sun.size(), b.sun.size());
  const long double offset = solar::kDaylightOffset * kSecondsPerDay;
  EXPECT_NEAR(static_cast<double>(offset), 3599.99979, 1e-5);
  for (std::size_t k = 0; k < a.sun.size(); ++k) {
    EXPECT_NEAR(b.sun[k].start - a.sun[k].start, offset, 1e-6);
    EXPECT_NEAR(b.sun[k].end - a.sun[k].end, offset, 1e-6);
  }
}

TEST(SunlitDayTest, ATwoPointFenceHidesBelowItButNothingAsAClosedOutline) {
  // Short and high enough that the low winter sun passes beneath both of its ends.
  const std::vector<Corner> fence{{5, -2, 3}, {5, 2, 3}};
  const auto record = siteRecord(40, "N", 0, "E", 0, 2023, 12, 21, 180, fence);
  const SunlitDay below = dayOf(record, OutlineMode::BelowOutline);
  ASSERT_EQ(below.sun.size(), 2u);
  expectSameIntervals(below.sun, bruteForceSun(record, fence, false));
  const SunlitDay closed = dayOf(record, OutlineMode::ClosedOutline);
  expectSameIntervals(closed.sun, closed.possible, 0);
}

TEST(SunlitDayTest, AnAwningAsAClosedOutlineHidesOnlyTheHighSun) {
  // Two high from half a unit out to three, six wide.
  const std::vector<Corner> awning{{0.5, -3, 2}, {0.5, 3, 2}, {3, 3, 2}, {3, -3, 2}};
  const auto record = siteRecord(40, "N", 0, "E", 0, 2023, 6, 21, 180, awning);
  const SunlitDay closed = dayOf(record, OutlineMode::ClosedOutline);
  ASSERT_EQ(closed.sun.size(), 2u);
  EXPECT_EQ(closed.sun[0].start, closed.possible[0].start);  // the sun from the side passes it
  EXPECT_EQ(closed.sun[1].end, closed.possible[0].end);
  expectSameIntervals(closed.sun, bruteForceSun(record, awning, true));
  // The low winter sun passes beneath it all day; the same corners as an outline to the ground
  // would hide it.
  const auto winter = siteRecord(40, "N", 0, "E", 0, 2023, 12, 21, 180, awning);
  const SunlitDay low = dayOf(winter, OutlineMode::ClosedOutline);
  expectSameIntervals(low.sun, low.possible, 0);
  EXPECT_LT(totalSeconds(dayOf(winter).sun), totalSeconds(low.sun) - 3600);
}

TEST(SunlitDayTest, AgreesWithACountAtEverySecond) {
  const std::vector<Corner> city{{12, -30, 0}, {12, -10, 15}, {20, 0, 25}, {8, 6, 6},
                                 {30, 25, 40}, {30, 40, 0},   {-1, 0, 0}};
  const std::vector<Corner> trees{{3, 8, 2}, {4, 2, 5}, {6, -1, 1}, {5, -9, 3}};
  auto dst = siteRecord(51.5, "N", 0.1, "W", 0, 2023, 3, 21, 135, city, true);
  dst.wall.magVariation = 2.5;
  dst.wall.variationSide = "W";
  const struct {
    solar::Site record;
    std::vector<Corner> outline;
    bool closed;
    double minElevation;
  } cases[] = {
      {dst, city, false, 0},
      {siteRecord(33.9, "S", 151.2, "E", 150, 2023, 6, 21, 20, city), city, false, 0},
      {siteRecord(33.9, "S", 151.2, "E", 150, 2023, 6, 21, 20, city), city, false, 15},
      {siteRecord(1.3, "N", 103.8, "E", 120, 2023, 9, 22, 260, trees), trees, true, 0},
      {siteRecord(64, "N", 22, "W", 0, 2023, 5, 1, 300, trees), trees, false, 5},
  };
  for (const auto& c : cases) {
    const SunlitDay day =
        dayOf(c.record, c.closed ? OutlineMode::ClosedOutline : OutlineMode::BelowOutline,
              c.minElevation);
    expectSameIntervals(day.sun, bruteForceSun(c.record, c.outline, c.closed, c.minElevation));
  }
}

TEST(SunlitDayTest, TheClassicDayIsACircleOfFixedDeclinationTurningOncePerClockDay) {
  // What a model with its own declination and hour angle would give as its guide: built from the
  // classic day's own values at noon, it must reproduce that day at every hour.
  const auto record = siteRecord(40, "N", 74, "W", 75, 2023, 6, 21, 180);
  const ClassicSunDay classic(record.place, record.clock.daylightSaving,
                              static_cast<int>(record.clock.date));
  const long double latitude = 40 * M_PI / 180, noon = 12 * kHour;
  const Vector3 pole{0, std::cos(latitude), std::sin(latitude)};
  const Vector3 s = classic.direction(noon);
  const long double declination = std::asin(dot(s, pole));
  const long double hourAngle =
      std::atan2(-s.x, s.z * std::cos(latitude) - s.y * std::sin(latitude));
  const long double rate = 2 * M_PI / kSecondsPerDay;
  const DailyCircle guide = hourAngleCircle(latitude, declination, hourAngle - rate * noon, rate);
  // The model's obliquity is a pair of ten-digit decimals whose squares sum to 1 only to 1e-10.
  for (long double t = 0; t <= kSecondsPerDay; t += kHour) {
    const Vector3 a = classic.direction(t), b = guide.at(t);
    EXPECT_NEAR(a.x, b.x, 1e-9L) << t;
    EXPECT_NEAR(a.y, b.y, 1e-9L) << t;
    EXPECT_NEAR(a.z, b.z, 1e-9L) << t;
  }
}

// A model whose day only nearly follows a circle: the crossings found on the circle must be
// refined on the real path.
class GuidedSunDay : public SunDay {
 public:
  explicit GuidedSunDay(const ClassicSunDay& real) : real_(real), guide_(real.circle()) {
    guide_.angleAtMidnight += 0.01L;  // about two minutes off
  }
  Vector3 direction(long double seconds) const override { return real_.direction(seconds); }
  const DailyCircle& circle() const override { return guide_; }
  bool exact() const override { return false; }

 private:
  const ClassicSunDay& real_;
  DailyCircle guide_;
};

TEST(SunlitDayTest, CrossingsOnAnApproximateCircleAreRefinedOnTheRealPath) {
  const std::vector<Corner> peaks{{10, -6, 0}, {10, -4, 8}, {10, -2, 0}, {10, 2, 0}, {10, 4, 8}};
  const auto record = siteRecord(40, "N", 0, "E", 0, 2023, 12, 21, 180, peaks);
  const ClassicSunDay real(record.place, record.clock.daylightSaving,
                           static_cast<int>(record.clock.date));
  const SiteGeometry site = readSiteGeometry(record, OutlineMode::BelowOutline);
  expectSameIntervals(sunlitDay(GuidedSunDay(real), site, {}).sun, sunlitDay(real, site, {}).sun,
                      1e-3);
}

}  // namespace
}  // namespace kavintor::shading
