// SPDX-License-Identifier: Apache-2.0
// The day's sun with the precise model: the crossings found on the guide circle and refined on
// the apparent sun must agree with the full algorithm counted second by second.
#include <gtest/gtest.h>

#include <cmath>

#include "ShadingSites.h"
#include "shading/ClassicSunDay.h"
#include "shading/SunModel.h"

namespace kavintor::shading {
namespace {

using testing::bruteForceSun;
using testing::Corner;
using testing::preciseSunAt;
using testing::siteRecord;

SunlitDay preciseDayOf(const solar::Site& record, OutlineMode mode, double minElevationDeg = 0) {
  const PreciseSunModel model(record);
  const auto day = model.day(static_cast<int>(record.clock.date));
  return sunlitDay(*day, readSiteGeometry(record, mode),
                   {std::sin(static_cast<long double>(minElevationDeg) * M_PI / 180)});
}

void expectSameIntervals(const std::vector<Interval>& exact, const std::vector<Interval>& counted) {
  ASSERT_EQ(exact.size(), counted.size());
  for (std::size_t k = 0; k < exact.size(); ++k) {
    EXPECT_NEAR(exact[k].start, counted[k].start, 1) << "interval " << k;
    EXPECT_NEAR(exact[k].end, counted[k].end, 1) << "interval " << k;
  }
}

struct Case {
  const char* name;
  solar::Site record;
  std::vector<Corner> outline;
  bool closed;
  double minElevation;
};

TEST(PreciseSunlitDayTest, AgreesWithTheFullAlgorithmCountedEverySecond) {
  const std::vector<Corner> peaks{{10, -6, 0}, {10, -4, 8}, {10, -2, 0},
                                  {10, 2, 0},  {10, 4, 8},  {10, 6, 0}};
  const std::vector<Corner> fence{{6, -20, 1}, {6, 20, 4}};
  const std::vector<Corner> awning{{0.5, -3, 2}, {0.5, 3, 2}, {3, 3, 2}, {3, -3, 2}};
  const std::vector<Corner> block{{10, -5, 0}, {10, -5, 100}, {10, 5, 100}, {10, 5, 0}};
  const Case cases[] = {
      {"two peaks, daylight saving", siteRecord(40, "N", 3, "W", 0, 2023, 12, 21, 180, peaks, true),
       peaks, false, 0},
      {"north wall, southern winter", siteRecord(34, "S", 151, "E", 150, 2023, 6, 21, 0, fence),
       fence, false, 0},
      {"awning, closed", siteRecord(40, "N", 0, "E", 0, 2023, 6, 21, 180, awning), awning, true, 0},
      {"east wall, minimum elevation", siteRecord(52, "N", 13, "E", 15, 2024, 3, 21, 120, block),
       block, false, 10},
      {"polar day through midnight", siteRecord(80, "N", 0, "E", 0, 2023, 6, 21, 0), {}, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SunlitDay day =
        preciseDayOf(c.record, c.closed ? OutlineMode::ClosedOutline : OutlineMode::BelowOutline,
                     c.minElevation);
    EXPECT_FALSE(day.sun.empty());
    expectSameIntervals(day.sun,
                        bruteForceSun(c.record, c.outline, c.closed, c.minElevation, preciseSunAt));
  }
}

TEST(PreciseSunlitDayTest, PolarDayRunsThroughMidnightAndPolarNightHasNoSun) {
  const SunlitDay polarDay =
      preciseDayOf(siteRecord(80, "N", 0, "E", 0, 2023, 6, 21, 0), OutlineMode::BelowOutline);
  ASSERT_EQ(polarDay.sun.size(), 2u);
  EXPECT_EQ(polarDay.sun[0].start, 0);
  EXPECT_EQ(polarDay.sun[1].end, kSecondsPerDay);
  EXPECT_TRUE(
      preciseDayOf(siteRecord(80, "N", 0, "E", 0, 2023, 12, 21, 180), OutlineMode::BelowOutline)
          .possible.empty());
}

TEST(PreciseSunlitDayTest, TheApparentSunRisesBeforeTheGeometricOne) {
  // At the equator the sun climbs straight up, so the half degree that refraction lifts it at
  // the horizon brings sunrise on an east wall about two minutes forward of the classic model's.
  const auto record = siteRecord(0, "N", 0, "E", 0, 2023, 3, 21, 90);
  const SunlitDay precise = preciseDayOf(record, OutlineMode::BelowOutline);
  const ClassicSunDay classicDay(record.place, record.clock.daylightSaving,
                                 static_cast<int>(record.clock.date));
  const SunlitDay classic =
      sunlitDay(classicDay, readSiteGeometry(record, OutlineMode::BelowOutline), {0});
  ASSERT_EQ(precise.possible.size(), 1u);
  ASSERT_EQ(classic.possible.size(), 1u);
  const long double earlier = classic.possible[0].start - precise.possible[0].start;
  EXPECT_GT(earlier, 60);
  EXPECT_LT(earlier, 210);
}

// In cold dense air the refraction at the horizon is more than the depth below it from which
// the air lifts the sun at all: the apparent sun then rises and sets in one jump, which the day
// must still place to the second.
TEST(PreciseSunlitDayTest, InColdDenseAirTheSunRisesAndSetsInOneJump) {
  const auto record = siteRecord(51.5, "N", 0.1, "W", 0, 2023, 12, 21, 180);
  for (const double temperature : {12.0, -50.0, -90.0}) {
    SCOPED_TRACE(temperature);
    solar::PreciseOptions air;
    air.pressure = 1100;
    air.temperature = temperature;
    const SunlitDay day =
        sunlitDay(*PreciseSunModel(record, air).day(static_cast<int>(record.clock.date)),
                  readSiteGeometry(record, OutlineMode::BelowOutline), {0});
    std::vector<long double> up;  // the seconds whose middle sees the sun above the horizon
    const solar::Site site = record;
    for (int s = 0; s < 86400; ++s) {
      solar::Clock at = site.clock;
      at.time = (s + 0.5) / 86400;
      at.timeEmpty = false;
      const auto sun = solar::calculatePreciseSunPosition(site.place, at, {}, air);
      if (sun.position.topocentric.e > 0) up.push_back(s);
    }
    ASSERT_EQ(day.possible.size(), 1u);
    ASSERT_FALSE(up.empty());
    EXPECT_NEAR(day.possible[0].start, up.front(), 1);
    EXPECT_NEAR(day.possible[0].end, up.back() + 1, 1);
  }
}

TEST(PreciseSunlitDayTest, ASiteThePreciseModelCannotPlaceIsRefused) {
  EXPECT_THROW(PreciseSunModel(siteRecord(40, "N", 3, "X", 0, 2023, 6, 21, 180)),
               solar::PreciseSiteError);
}

}  // namespace
}  // namespace kavintor::shading
