// SPDX-License-Identifier: Apache-2.0
#include "shading/PreciseSunDay.h"

#include <cmath>

#include "solar/Units.h"

namespace kavintor::shading {
namespace {

constexpr long double kRadiansPerDegree = solar::kPi / 180;

}  // namespace

PreciseSunDay::PreciseSunDay(const solar::PreciseSite& site)
    : PreciseSunDay(site, solar::precise::SunDay(site.clockStartJulianDay, site.deltaT)) {}

PreciseSunDay::PreciseSunDay(const solar::PreciseSite& site, const PreciseSunDay& before)
    : PreciseSunDay(site,
                    solar::precise::SunDay(site.clockStartJulianDay, site.deltaT, before.day_)) {}

PreciseSunDay::PreciseSunDay(const solar::PreciseSite& site, const solar::precise::SunDay& day)
    : startJd_(day.startJd()), day_(day), observer_(site.observer) {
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
  const auto s =
      solar::precise::topocentricDirection(day_.at(startJd_ + seconds / kSecondsPerDay), observer_);
  return {s.east, s.north, s.up};
}

}  // namespace kavintor::shading
