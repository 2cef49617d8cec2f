// SPDX-License-Identifier: Apache-2.0
// The precise sun against the worked example of Reda and Andreas (NREL/TP-560-34302, Table A5.2):
// 17 October 2003, 12:30:30 at zone -7 h, Golden, Colorado. Every printed intermediate value is
// checked to all its printed digits, so that a mistyped coefficient in any table shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "solar/PreciseSun.h"
#include "solar/SunRiseSet.h"

namespace kavintor::solar::precise {
namespace {

Observer golden() {
  Observer o;
  o.latitude = 39.742476L;
  o.longitude = -105.1786L;
  o.height = 1830.14L;
  o.pressure = 820;
  o.temperature = 11;
  return o;
}

constexpr long double kDeltaT = 67;

long double exampleJd() { return julianDay(2003, 10, 17 + (12 + (30 + 30 / 60.0L) / 60 + 7) / 24); }

struct Printed {
  const char* name;
  long double value;
  long double tolerance;  // half a unit in the last printed digit, unless said otherwise
  long double (*of)(const Position&);
};

const Printed kPrinted[] = {
    {"JD", 2452930.312847L, 0.5e-6L, [](const Position& p) { return p.geocentric.jd; }},
    {"L", 24.0182616917L, 0.5e-10L, [](const Position& p) { return p.geocentric.L; }},
    {"B", -0.0001011219L, 0.5e-10L, [](const Position& p) { return p.geocentric.B; }},
    {"R", 0.9965422974L, 0.5e-10L, [](const Position& p) { return p.geocentric.R; }},
    {"Theta", 204.0182616917L, 0.5e-10L, [](const Position& p) { return p.geocentric.theta; }},
    {"beta", 0.0001011219L, 0.5e-10L, [](const Position& p) { return p.geocentric.beta; }},
    {"delta psi", -0.00399840L, 0.5e-8L, [](const Position& p) { return p.geocentric.deltaPsi; }},
    {"delta epsilon", 0.00166657L, 0.5e-8L,
     [](const Position& p) { return p.geocentric.deltaEpsilon; }},
    {"epsilon", 23.440465L, 0.5e-6L, [](const Position& p) { return p.geocentric.epsilon; }},
    {"lambda", 204.0085519281L, 0.5e-10L, [](const Position& p) { return p.geocentric.lambda; }},
    {"alpha", 202.22741L, 0.5e-5L, [](const Position& p) { return p.geocentric.alpha; }},
    {"delta", -9.31434L, 0.5e-5L, [](const Position& p) { return p.geocentric.delta; }},
    // The table prints H as 11.105900, but its own nu + sigma - alpha is 11.105902, as the
    // report's example program prints it; H' printed as 11.10629 is its H - delta alpha =
    // 11.10627 misprinted. Both are held to those differences.
    {"H", 11.105900L, 2.5e-6L, [](const Position& p) { return p.topocentric.H; }},
    {"H'", 11.10629L, 2.5e-5L, [](const Position& p) { return p.topocentric.HPrime; }},
    {"alpha'", 202.22704L, 0.5e-5L, [](const Position& p) { return p.topocentric.alphaPrime; }},
    {"delta'", -9.316179L, 0.5e-6L, [](const Position& p) { return p.topocentric.deltaPrime; }},
    {"e0", 39.872046L, 0.5e-6L, [](const Position& p) { return p.topocentric.e0; }},
    {"e", 39.888378L, 0.5e-6L, [](const Position& p) { return p.topocentric.e; }},
    {"zenith", 50.11162L, 0.5e-5L, [](const Position& p) { return p.topocentric.zenith; }},
    {"azimuth", 194.34024L, 0.5e-5L, [](const Position& p) { return p.topocentric.azimuth; }},
    // Printed 14.641503 min; the report's equations give 14.641511 (half a millisecond apart).
    {"equation of time (min)", 14.641503L, 1e-5L,
     [](const Position& p) { return p.geocentric.equationOfTime; }},
};

TEST(PreciseSun, WorkedExampleToEveryPrintedDigit) {
  const Position p = sunPosition(exampleJd(), kDeltaT, golden());
  for (const Printed& printed : kPrinted) {
    SCOPED_TRACE(printed.name);
    EXPECT_NEAR(static_cast<double>(printed.of(p)), static_cast<double>(printed.value),
                static_cast<double>(printed.tolerance));
  }
}

long double secondsOfDay(long double hours) { return hours * 3600; }

TEST(PreciseSun, WorkedExampleSunriseTransitSunset) {
  const RiseTransitSet r = riseTransitSet(2003, 10, 17, -7, kDeltaT, golden());
  ASSERT_TRUE(r.sunrise && r.sunset);
  // The report gives 13:12:43.46, 18:46:04.97 and 00:20:19.19 UT (zone -7 h: 06:12:43.46,
  // 11:46:04.97, 17:20:19.19); its own equations land within 0.02 s of those.
  EXPECT_NEAR(static_cast<double>(secondsOfDay(*r.sunrise)), 6 * 3600 + 12 * 60 + 43.46, 0.02);
  EXPECT_NEAR(static_cast<double>(secondsOfDay(r.transit)), 11 * 3600 + 46 * 60 + 4.97, 0.02);
  EXPECT_NEAR(static_cast<double>(secondsOfDay(*r.sunset)), 17 * 3600 + 20 * 60 + 19.19, 0.02);
}

struct KnownDay {
  int year, month;
  long double day;
  long double jd;
};

// Julian days the report lists for its calendar conversion, both calendars and before year 0.
const KnownDay kKnownDays[] = {
    {2000, 1, 1.5L, 2451545.0L},   {1999, 1, 1.0L, 2451179.5L},   {1987, 1, 27.0L, 2446822.5L},
    {1987, 6, 19.5L, 2446966.0L},  {1988, 1, 27.0L, 2447187.5L},  {1988, 6, 19.5L, 2447332.0L},
    {1900, 1, 1.0L, 2415020.5L},   {1600, 1, 1.0L, 2305447.5L},   {1600, 12, 31.0L, 2305812.5L},
    {837, 4, 10.3L, 2026871.8L},   {-123, 12, 31.0L, 1676496.5L}, {-122, 1, 1.0L, 1676497.5L},
    {-1000, 7, 12.5L, 1356001.0L}, {-1000, 2, 29.0L, 1355866.5L}, {-1001, 8, 17.9L, 1355671.4L},
};

TEST(PreciseSun, JulianDaysOfBothCalendars) {
  for (const KnownDay& d : kKnownDays) {
    SCOPED_TRACE(d.year);
    EXPECT_NEAR(static_cast<double>(julianDay(d.year, d.month, d.day)), static_cast<double>(d.jd),
                1e-9);
  }
}

TEST(PreciseSun, RefusesYearsOutsideItsRange) {
  EXPECT_NO_THROW(julianDay(kFirstYear, 1, 1));
  EXPECT_NO_THROW(julianDay(kLastYear, 12, 31));
  for (const int year : {kFirstYear - 1, kLastYear + 1, -4712, 10000}) {
    SCOPED_TRACE(year);
    EXPECT_THROW(julianDay(year, 6, 1), RangeError);
  }
}

bool finite(const Topocentric& t) {
  return std::isfinite(t.e) && std::isfinite(t.e0) && std::isfinite(t.azimuth) &&
         std::isfinite(t.deltaPrime);
}

TEST(PreciseSun, AtThePolesTheAzimuthIsDefinedAndTheElevationFollowsTheDeclination) {
  for (const long double latitude : {90.0L, -90.0L}) {
    Observer pole;
    pole.latitude = latitude;
    pole.pressure = 0;
    for (int hour = 0; hour < 24; hour += 3) {
      SCOPED_TRACE(static_cast<double>(latitude) * 100 + hour);
      const Position p = sunPosition(julianDay(2024, 6, 21 + hour / 24.0L), 69, pole);
      ASSERT_TRUE(finite(p.topocentric));
      EXPECT_GE(p.topocentric.azimuth, 0);
      EXPECT_LT(p.topocentric.azimuth, 360);
      // Seen from a pole the sun circles at the height of its declination.
      EXPECT_NEAR(
          static_cast<double>(p.topocentric.e0),
          static_cast<double>(latitude > 0 ? p.topocentric.deltaPrime : -p.topocentric.deltaPrime),
          1e-9);
    }
    const RiseTransitSet r = riseTransitSet(2024, 6, 21, 0, 69, pole);
    EXPECT_FALSE(r.sunrise);
    EXPECT_FALSE(r.sunset);
  }
}

// The direction is the azimuth and elevation without the angles: every hour of a day around the
// world, refraction near the horizon and at the poles included, the two must point the same way.
TEST(PreciseSun, TheDirectionPointsWhereTheAzimuthAndElevationDo) {
  const struct {
    const char* name;
    long double latitude, longitude, pressure;
    int month;
  } cases[] = {
      {"Golden in October", 39.742476L, -105.1786L, 820, 10},
      {"Sydney in June", -33.87L, 151.21L, 1013.25L, 6},
      {"no air, equator", 0, 30, 0, 3},
      {"north pole in June", 90, 0, 1013.25L, 6},
      {"south pole in December", -90, 0, 1013.25L, 12},
  };
  for (const auto& c : cases) {
    Observer observer;
    observer.latitude = c.latitude;
    observer.longitude = c.longitude;
    observer.pressure = c.pressure;
    const ObserverFrame frame(observer);
    // Every 7 minutes: sunrise and sunset pass through the refraction's steepest part.
    for (int minute = 0; minute < 1440; minute += 7) {
      SCOPED_TRACE(std::string(c.name) + " at minute " + std::to_string(minute));
      const ApparentSun sun =
          apparentSun(geocentricSun(julianDay(2024, c.month, 21 + minute / 1440.0L), 69));
      const Topocentric angles = topocentricSun(sun, frame);
      const Direction d = topocentricDirection(sun, frame);
      const double e = static_cast<double>(angles.e) * M_PI / 180;
      const double a = static_cast<double>(angles.azimuth) * M_PI / 180;
      EXPECT_NEAR(d.up, std::sin(e), 1e-12);
      EXPECT_NEAR(d.east, std::cos(e) * std::sin(a), 1e-12);
      EXPECT_NEAR(d.north, std::cos(e) * std::cos(a), 1e-12);
    }
  }
}

TEST(PreciseSun, PolarDayAndNightHaveNoSunriseOrSunset) {
  Observer svalbard;
  svalbard.latitude = 78.2L;
  svalbard.longitude = 15.6L;
  struct Case {
    int month, day;
    bool above;
  };
  for (const Case c : {Case{6, 21, true}, Case{12, 21, false}}) {
    SCOPED_TRACE(c.month);
    const RiseTransitSet r = riseTransitSet(2024, c.month, c.day, 1, 69, svalbard);
    EXPECT_FALSE(r.sunrise);
    EXPECT_FALSE(r.sunset);
    for (int hour = 0; hour < 24; ++hour) {
      const Position p =
          sunPosition(julianDay(2024, c.month, c.day + (hour - 1) / 24.0L), 69, svalbard);
      EXPECT_EQ(p.topocentric.e > 0, c.above) << hour;
    }
  }
  // Near the edge of the polar day the sun still rises and sets.
  const RiseTransitSet april = riseTransitSet(2024, 4, 10, 1, 69, svalbard);
  ASSERT_TRUE(april.sunrise && april.sunset);
  EXPECT_LT(*april.sunrise, april.transit);
  EXPECT_LT(april.transit, *april.sunset);
}

}  // namespace
}  // namespace kavintor::solar::precise
