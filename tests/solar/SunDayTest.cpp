// SPDX-License-Identifier: Apache-2.0
// The day's interpolated precise sun against the full algorithm, position by position, over
// whole days at every latitude.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>

#include "solar/PreciseSun.h"
#include "solar/SunDay.h"

namespace kavintor::solar::precise {
namespace {

constexpr long double kRad = std::numbers::pi_v<long double> / 180;

// Angle between the directions (elevation, azimuth) a and b, degrees.
long double separation(const Topocentric& a, const Topocentric& b) {
  const long double ea = a.e * kRad, eb = b.e * kRad;
  // From the chord between the unit vectors: acos of a dot product loses the digits here.
  const long double x =
      std::cos(ea) * std::cos(a.azimuth * kRad) - std::cos(eb) * std::cos(b.azimuth * kRad);
  const long double y =
      std::cos(ea) * std::sin(a.azimuth * kRad) - std::cos(eb) * std::sin(b.azimuth * kRad);
  const long double z = std::sin(ea) - std::sin(eb);
  return 2 * std::asin(std::sqrt(x * x + y * y + z * z) / 2) / kRad;
}

struct Day {
  int year, month, day;
  long double longitude;  // east positive
  long double zone;       // hours
};

// Solstices, equinoxes (the declination changes fastest), a perihelion day, both sides of the
// date line, far years.
const Day kDays[] = {
    {2024, 3, 20, 0, 0},         {2024, 6, 21, 151.2L, 10},  {2023, 9, 23, -74.0L, -5},
    {2023, 12, 22, 174.8L, 12},  {2025, 1, 3, -179.5L, -12}, {1900, 7, 1, 13.4L, 1},
    {2100, 10, 15, -105.0L, -7}, {-1500, 4, 2, 30.0L, 2},    {5800, 11, 30, 90.0L, 6},
};

TEST(SunDay, InterpolatedDaysStayWithinATenThousandthOfADegreeOfTheFullAlgorithm) {
  long double worst = 0;
  for (const Day& d : kDays) {
    const long double midnight = julianDay(d.year, d.month, d.day) - d.zone / 24;
    const long double deltaT = 69;
    const SunDay day(midnight, deltaT);
    for (int latitude = -90; latitude <= 90; latitude += 10) {
      Observer observer;
      observer.latitude = latitude;
      observer.longitude = d.longitude;
      observer.height = 500;
      for (int step = 0; step <= 96; ++step) {
        const long double jd = midnight + step / 96.0L;
        const Topocentric full = topocentricSun(apparentSun(geocentricSun(jd, deltaT)), observer);
        const Topocentric fast = day.topocentric(jd, ObserverFrame(observer));
        worst = std::max(worst, separation(full, fast));
      }
    }
  }
  RecordProperty("WorstDegrees", std::to_string(static_cast<double>(worst)));
  std::printf("worst interpolation error over whole days: %.3Le degrees\n", worst);
  EXPECT_LT(worst, 0.0001L);
}

// A run of days hands three nodes on from each day to the next; a day that does not follow (a
// gap, another Delta T) is worked out alone. Every day must be the day worked out alone.
TEST(SunDay, ARunOfDaysIsTheSameAsEachDayAlone) {
  const long double start = julianDay(2024, 1, 30) - 1.0L / 24;
  const struct {
    long double offset, deltaT;  // the day's start after `start`, and its Delta T
  } run[] = {{0, 69}, {1, 69}, {2, 69}, {3, 69.1L}, {4, 69.1L}, {6, 69.1L}, {7, 69.1L}};
  std::unique_ptr<SunDay> before;
  for (const auto& d : run) {
    SCOPED_TRACE(static_cast<double>(d.offset));
    const SunDay alone(start + d.offset, d.deltaT);
    const SunDay day = before ? SunDay(start + d.offset, d.deltaT, *before) : alone;
    for (int step = 0; step <= 24; ++step) {
      const ApparentSun a = alone.at(start + d.offset + step / 24.0L);
      const ApparentSun b = day.at(start + d.offset + step / 24.0L);
      EXPECT_NEAR(static_cast<double>(b.alpha), static_cast<double>(a.alpha), 1e-11);
      EXPECT_NEAR(static_cast<double>(b.delta), static_cast<double>(a.delta), 1e-11);
      EXPECT_NEAR(static_cast<double>(b.R), static_cast<double>(a.R), 1e-14);
      EXPECT_NEAR(static_cast<double>(b.nu), static_cast<double>(a.nu), 1e-11);
    }
    before = std::make_unique<SunDay>(day);
  }
}

}  // namespace
}  // namespace kavintor::solar::precise
