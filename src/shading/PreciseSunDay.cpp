// SPDX-License-Identifier: Apache-2.0
#include "shading/PreciseSunDay.h"

#include <cmath>

#include "solar/Units.h"

namespace kavintor::shading {
namespace {

constexpr long double kRadiansPerDegree = solar::kPi / 180;

long double clockStart(const solar::PreciseSite& site) {
  return site.midnightJulianDay - (site.daylightSaving ? 1.0L / 24 : 0);
}

}  // namespace

PreciseSunDay::PreciseSunDay(const solar::PreciseSite& site)
    : startJd_(clockStart(site)), day_(startJd_, site.deltaT), observer_(site.observer) {
  // The guide turns with the sun's own hour angle over the day, at the declination of its
  // middle; the day's drift of the declination is left to the refinement.
  const auto start = day_.topocentric(startJd_, observer_);
  const auto middle = day_.topocentric(startJd_ + 0.5L, observer_);
  const auto end = day_.topocentric(startJd_ + 1, observer_);
  // Near one turn a day, a little over or under as the right ascension runs.
  const long double turn = 360 + std::remainder(end.H - start.H, 360.0L);
  circle_ = hourAngleCircle(site.observer.latitude * kRadiansPerDegree,
                            middle.deltaPrime * kRadiansPerDegree, start.H * kRadiansPerDegree,
                            turn * kRadiansPerDegree / kSecondsPerDay);
}

Vector3 PreciseSunDay::direction(long double seconds) const {
  const auto t = day_.topocentric(startJd_ + seconds / kSecondsPerDay, observer_);
  // Double is ample: the direction is good to 1e-4 degrees at best, and the long double sines
  // would cost most of a year's work.
  const double e = static_cast<double>(t.e * kRadiansPerDegree);
  const double a = static_cast<double>(t.azimuth * kRadiansPerDegree);
  const double cosE = std::cos(e);
  return {cosE * std::sin(a), cosE * std::cos(a), std::sin(e)};
}

}  // namespace kavintor::shading
