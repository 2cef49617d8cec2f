// SPDX-License-Identifier: Apache-2.0
// The sun's path across the chart: positions, marks, hour numbers and what it leaves in the
// solar state.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ChartRecords.h"
#include "diagrams/ChartGeometry.h"
#include "diagrams/SunPath.h"
#include "solar/SunPosition.h"

namespace kavintor::diagrams {
namespace {

using chart_records::Site;
using chart_records::siteRecord;

std::vector<SunPathStep> trace(const Site& site, solar::SolarState& state, float zoom = 0.25f) {
  const solar::Site record = siteRecord(site);
  const auto sun = shading::ClassicSunModel(record).quarterHours(state);
  return traceSunPath(*sun, state, readWall(record), zoom, site.daylightSaving);
}

// The classic step alone, from whatever day the state holds.
class Stepping : public shading::QuarterHourSun {
 public:
  void place(long long, solar::SolarState& state) const override { solar::stepQuarterHour(state); }
};

std::vector<SunPathStep> trace(const Site& site, float zoom = 0.25f) {
  solar::SolarState state;
  return trace(site, state, zoom);
}

const SunPathStep* stepAt(const std::vector<SunPathStep>& path, int hour, int quarter) {
  for (const SunPathStep& step : path)
    if (step.hour == hour && step.quarter == quarter) return &step;
  return nullptr;
}

// The sun's pixel on 22 December at a site without longitude correction, worked out by plain
// spherical astronomy from the model's declination (obliquity sine 0.3979486313) and its equation
// of time on that day (-120 s, so apparent noon is at 11:58), for a wall facing south at zoom 0.25.
QPoint expectedDecemberPixel(double latitudeDeg, double clockHours) {
  constexpr double kPi = std::numbers::pi;
  const double declination = std::asin(-0.3979486313);
  const double latitude = latitudeDeg * kPi / 180;
  const double hourAngle = (clockHours - 12 + 120.0 / 3600) * 15 * kPi / 180;  // west positive
  const double up = std::sin(latitude) * std::sin(declination) +
                    std::cos(latitude) * std::cos(declination) * std::cos(hourAngle);
  const double east = -std::cos(declination) * std::sin(hourAngle);
  const double north = std::sin(declination) * std::cos(latitude) -
                       std::cos(declination) * std::cos(hourAngle) * std::sin(latitude);
  const double relativeBearing = std::atan2(east, north) - kPi;
  return QPoint(500 + static_cast<int>(std::nearbyint(std::tan(relativeBearing) * 250)),
                480 - static_cast<int>(std::nearbyint(120 * std::asin(up))));
}

TEST(SunPath, PositionsAgreeWithSphericalAstronomy) {
  const auto path = trace(Site{});  // 40 N, 22 December 2023, wall facing south
  ASSERT_GT(path.size(), 30u);
  for (const SunPathStep& step : path) {
    const QPoint expected = expectedDecemberPixel(40, step.hour + step.quarter / 4.0);
    EXPECT_NEAR(step.at.x(), expected.x(), 1) << step.hour << ":" << step.quarter;
    EXPECT_NEAR(step.at.y(), expected.y(), 1) << step.hour << ":" << step.quarter;
  }
  const SunPathStep* noon = stepAt(path, 12, 0);
  ASSERT_NE(noon, nullptr);
  EXPECT_EQ(noon->at, QPoint(502, 424));  // just west of south, 26.5 degrees up
}

TEST(SunPath, MarksAreQuartersAndHoursAfterTheUnmarkedStart) {
  const auto path = trace(Site{});
  EXPECT_EQ(path.front().mark, StepMark::Start);
  for (size_t i = 1; i < path.size(); ++i) {
    EXPECT_EQ(path[i].mark, path[i].quarter == 0 ? StepMark::Hour : StepMark::Quarter);
    if (path[i].mark != StepMark::Hour) {
      EXPECT_FALSE(path[i].numberAt);
    }
  }
}

// A wall facing 242 degrees hides the sun until just after noon: the first step in front of it
// and on the chart is 12:00 itself, which starts the path without disc or number; 13:00 is then
// numbered against the start corner (1000, 480).
TEST(SunPath, FirstDrawnStepOnAFullHourIsUnmarked) {
  Site site;
  site.wallBearing = 242;
  const auto path = trace(site);
  ASSERT_GE(path.size(), 5u);
  EXPECT_EQ(path[0].hour, 12);
  EXPECT_EQ(path[0].quarter, 0);
  EXPECT_EQ(path[0].mark, StepMark::Start);
  EXPECT_FALSE(path[0].numberAt);
  ASSERT_EQ(path[4].hour, 13);
  EXPECT_EQ(path[4].mark, StepMark::Hour);
  EXPECT_EQ(path[4].numberAt, path[4].at + QPoint(0, -20));
}

// Longitude 83 W in a zone of 75 W puts apparent noon at 12:30, so 12:00 and 13:00 stand at the
// same height: 13:00 gets its disc but no number. The other numbers follow the placement table.
TEST(SunPath, HourNumbersFollowThePlacementRules) {
  Site site;
  site.eastOrWest = "W";
  site.referenceLong = 75;
  site.longitude = 83;
  const auto path = trace(site);
  const SunPathStep* noon = stepAt(path, 12, 0);
  const SunPathStep* one = stepAt(path, 13, 0);
  ASSERT_TRUE(noon && one);
  EXPECT_EQ(noon->at.y(), one->at.y());
  EXPECT_EQ(one->mark, StepMark::Hour);
  EXPECT_FALSE(one->numberAt);

  struct Expected {
    int hour;
    QPoint offset;
  };
  // 8:00 starts the path; 9:00 is compared with (1000, 480); the sun climbs rightwards until
  // noon, then descends rightwards.
  for (const Expected& e :
       {Expected{9, {0, -20}}, Expected{10, {-10, -20}}, Expected{11, {-10, -20}},
        Expected{12, {-10, -20}}, Expected{14, {0, -20}}, Expected{17, {0, -20}}}) {
    const SunPathStep* step = stepAt(path, e.hour, 0);
    ASSERT_NE(step, nullptr) << e.hour;
    EXPECT_EQ(step->numberAt, step->at + e.offset) << e.hour;
  }
  EXPECT_EQ(path.front().hour, 8);
  EXPECT_EQ(path.front().mark, StepMark::Start);
}

// A wall facing north at 34 S in June: the sun runs from the north-east to the north-west in
// front of it. The literal in-front test would drop every step west of north.
TEST(SunPath, NorthFacingWallSeesTheSunOnBothSidesOfNorth) {
  Site site;
  site.latitude = 34;
  site.northOrSouth = "S";
  site.month = 6;
  site.day = 22;
  site.wallBearing = 0;
  const auto path = trace(site);
  int east = 0, west = 0;
  for (const SunPathStep& step : path) (step.at.x() > 500 ? east : west)++;
  EXPECT_GE(east, 15);
  EXPECT_GE(west, 15);
  // The afternoon sun descends leftwards: numbers go above and to the left.
  const SunPathStep* three = stepAt(path, 15, 0);
  ASSERT_NE(three, nullptr);
  EXPECT_LT(three->at.x(), 500);
  EXPECT_EQ(three->numberAt, three->at + QPoint(-10, -20));
}

// 80 N: no sun at all at the December solstice; in June the sun stays up all night, so the step
// at 24:00 in front of a north wall is drawn like any other.
TEST(SunPath, PolarNightIsEmptyAndPolarDayEndsAtMidnight) {
  Site night;
  night.latitude = 80;
  EXPECT_TRUE(trace(night).empty());

  Site day = night;
  day.month = 6;
  day.day = 21;
  day.wallBearing = 0;
  const auto path = trace(day);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.back().hour, 24);
  EXPECT_EQ(path.back().quarter, 0);
  EXPECT_EQ(path.back().mark, StepMark::Hour);
  EXPECT_GT(path.back().at.y(), 400);  // low over the northern horizon
}

// Daylight saving only renumbers: the same positions, every hour one higher, and the day ends
// at 23:00 standard time numbered 24.
TEST(SunPath, DaylightSavingNumbersEveryHourOneHigher) {
  Site site;
  site.latitude = 80;
  site.month = 6;
  site.day = 21;
  site.wallBearing = 0;
  const auto standard = trace(site);
  site.daylightSaving = true;
  const auto saving = trace(site);
  ASSERT_EQ(saving.size() + 4, standard.size());
  for (size_t i = 0; i < saving.size(); ++i) {
    EXPECT_EQ(saving[i].at, standard[i].at) << i;
    EXPECT_EQ(saving[i].hour, standard[i].hour + 1) << i;
    EXPECT_EQ(saving[i].quarter, standard[i].quarter) << i;
  }
  EXPECT_EQ(saving.back().hour, 24);
  EXPECT_EQ(saving.back().at, stepAt(standard, 23, 0)->at);
}

TEST(SunPath, ZoomScalesAboutTheCentreAndHorizon) {
  const auto quarter = trace(Site{}, 0.25f);
  const auto half = trace(Site{}, 0.5f);
  const SunPathStep* a = stepAt(quarter, 12, 0);
  const SunPathStep* b = stepAt(half, 12, 0);
  ASSERT_TRUE(a && b);
  EXPECT_NEAR(480 - b->at.y(), 2 * (480 - a->at.y()), 1);
  EXPECT_NEAR(b->at.x() - 500, 2 * (a->at.x() - 500), 1);
}

// The chart overwrites the day's quantities and leaves the last step's values; the results of
// the last calculation that the shadow plan reads stay as they were.
TEST(SunPath, LeavesTheCalculationsResultsInTheSolarState) {
  solar::SolarState state;
  state.ElevationRad = 0.5f;
  state.AzimuthRad = 1.5f;
  state.AzimuthDeg = 85.9L;
  state.DaylightOffset = 0.0416666641831398f;
  state.DayCount = 77;
  Site site;
  site.eastOrWest = "E";
  site.referenceLong = 150;
  site.longitude = 149;
  trace(site, state);
  EXPECT_EQ(state.ElevationRad, 0.5f);
  EXPECT_EQ(state.AzimuthRad, 1.5f);
  EXPECT_EQ(state.AzimuthDeg, 85.9L);
  EXPECT_EQ(state.DaylightOffset, 0.0416666641831398f);
  EXPECT_EQ(state.DayCount, 0);
  EXPECT_EQ(state.DateMonth, 12);
  EXPECT_NEAR(state.TimeCorrection, 0.002777778, 1e-8);
  EXPECT_NEAR(state.ChartTime, 1.0, 1e-5);  // the last step, 24:00
  const long double sum = state.SinElevation * state.SinElevation +
                          state.EastComponent * state.EastComponent +
                          state.NorthComponent * state.NorthComponent;
  EXPECT_NEAR(static_cast<double>(sum), 1.0, 1e-9);
}

// At the equator with the sun's declination at 0 (DayAngle a quarter turn), NorthComponent is
// a rounding error away from 0 all day: the sun stands a hair from due east or west, its
// projection on a north-facing wall lies far beyond any pixel, and such steps are not drawn
// (rather than ending the drawing or wrapping round to a pixel on the chart).
TEST(SunPath, SunAHairFromDueEastOrWestIsNotDrawn) {
  solar::SolarState state;
  state.LatitudeRad = 0;
  state.DayAngle = std::numbers::pi_v<long double> / 2;
  state.HourAngle = 0;
  const auto path = traceSunPath(Stepping(), state, Wall{0, 0}, 0.25f, false);
  EXPECT_LE(path.size(), 1u);
  for (const SunPathStep& step : path) {
    EXPECT_GT(step.at.x(), 0);
    EXPECT_LT(step.at.x(), 1000);
  }
  EXPECT_NEAR(state.ChartTime, 1.0, 1e-5);  // the day was stepped to its end
}

// Sweeping sites, dates and walls, among them the poles and walls facing due east and west
// (whose tangent is clamped), never gives a step off the chart or a failure.
TEST(SunPath, EveryDrawnStepLiesOnTheChart) {
  for (double latitude : {0.0, 23.45, 45.0, 66.6, 89.9, 90.0})
    for (const char* side : {"N", "S"})
      for (int month : {3, 6, 9, 12})
        for (double wall : {0.0, 45.0, 90.0, 180.0, 270.0, 359.9}) {
          Site site;
          site.latitude = latitude;
          site.northOrSouth = side;
          site.month = month;
          site.day = 21;
          site.wallBearing = wall;
          for (const SunPathStep& step : trace(site, 0.7068f)) {
            ASSERT_GT(step.at.x(), 0);
            ASSERT_LT(step.at.x(), 1000);
            ASSERT_LE(step.at.y(), 480);
          }
        }
}

}  // namespace
}  // namespace kavintor::diagrams
