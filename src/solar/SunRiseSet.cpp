// SPDX-License-Identifier: Apache-2.0
#include "solar/SunRiseSet.h"

#include <cmath>
#include <numbers>

namespace kavintor::solar::precise {
namespace {

// Works out transit, rise and set from the sun's place at three successive midnights.
// riseTransitSet fills a Nodes, makes a first estimate of each time from the middle day, and has
// atFraction interpolate the place at that estimate. How far the resulting hour angle or elevation
// misses its target gives one correction, not a loop. Angles pass between functions in degrees and
// become radians only for trigonometry; times are fractions of the universal day until localHours
// turns them into clock hours.
constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kHorizon = -0.8333L;  // the sun's centre at rise and set, degrees

long double rad(long double degrees) { return degrees * (kPi / 180); }
long double deg(long double radians) { return radians * (180 / kPi); }

// Rounds down, not toward zero, so -0.25 becomes 0.75 and the result lies in [0, 1).
long double fractionOfDay(long double days) { return days - std::floor(days); }

long double limitPlusMinus180(long double degrees) {
  const long double limited = limitDegrees(degrees);
  return limited > 180 ? limited - 360 : limited;
}

// A difference between consecutive days; across the 360/0 seam it is brought back near the
// true daily motion.
long double dailyChange(long double later, long double earlier) {
  const long double change = later - earlier;
  // From 359.5 to 0.41 the change is -359.09, which lies 0.91 above its floor of -360. This suits
  // a forward motion below one degree a day.
  return std::fabs(change) > 2 ? fractionOfDay(change) : change;
}

struct Nodes {
  long double alpha[3], delta[3];  // day before, the day, day after, at 0 h TT
};

struct Instant {
  long double alpha, delta, hourAngle, elevation;
};

Instant atFraction(const Nodes& n, long double m, long double nu, long double deltaT,
                   const Observer& observer) {
  // The nodes stand at 0 h terrestrial time, so deltaT, in seconds, is added here; the hour angle
  // below follows the earth's rotation and takes m without it.
  const long double t = m + deltaT / 86400;
  const long double a = dailyChange(n.alpha[1], n.alpha[0]);
  const long double b = dailyChange(n.alpha[2], n.alpha[1]);
  const long double ad = dailyChange(n.delta[1], n.delta[0]);
  const long double bd = dailyChange(n.delta[2], n.delta[1]);
  Instant i;
  // Second-order interpolation through all three nodes: t = 1 gives alpha[1] + b, which is
  // alpha[2], and t = -1 gives alpha[0].
  i.alpha = n.alpha[1] + t * (a + b + (b - a) * t) / 2;
  i.delta = n.delta[1] + t * (ad + bd + (bd - ad) * t) / 2;
  i.hourAngle = limitPlusMinus180(nu + 360.985647L * m + observer.longitude - i.alpha);
  const long double phi = rad(observer.latitude), delta = rad(i.delta);
  i.elevation = deg(std::asin(std::sin(phi) * std::sin(delta) +
                              std::cos(phi) * std::cos(delta) * std::cos(rad(i.hourAngle))));
  return i;
}

long double correctedCrossing(const Nodes& n, long double m, long double nu, long double deltaT,
                              const Observer& observer) {
  const Instant i = atFraction(n, m, nu, deltaT, observer);
  // One step along the slope of elevation against time. On the equator at declination 0 and hour
  // angle -90, a sun one degree too high moves the rise by -1/360 day, four minutes earlier; after
  // noon the sine is positive and the set moves later.
  return m +
         (i.elevation - kHorizon) / (360 * std::cos(rad(i.delta)) *
                                     std::cos(rad(observer.latitude)) * std::sin(rad(i.hourAngle)));
}

long double localHours(long double utFraction, long double zoneHours) {
  // The day carried over is dropped: 0.9 in a zone 10 hours ahead is 1.3167, shown as 7.6 hours.
  return 24 * fractionOfDay(utFraction + zoneHours / 24);
}

}  // namespace

RiseTransitSet riseTransitSet(int year, int month, int day, long double zoneHours,
                              long double deltaT, const Observer& observer) {
  const long double jd0 = julianDay(year, month, day);
  const long double nu = geocentricSun(jd0, 0).nu;
  Nodes n;
  for (int i = 0; i < 3; ++i) {
    const Geocentric g = geocentricSun(jd0 + i - 1, 0);
    n.alpha[i] = g.alpha;
    n.delta[i] = g.delta;
  }

  const long double m0 = fractionOfDay((n.alpha[1] - observer.longitude - nu) / 360);
  RiseTransitSet result;
  // The hour angle is zero at transit, so 0.36 degrees past it takes 0.001 day off the estimate.
  result.transit =
      localHours(m0 - atFraction(n, m0, nu, deltaT, observer).hourAngle / 360, zoneHours);

  const long double phi = rad(observer.latitude), delta0 = rad(n.delta[1]);
  const long double cosH0 = (std::sin(rad(kHorizon)) - std::sin(phi) * std::sin(delta0)) /
                            (std::cos(phi) * std::cos(delta0));
  // Beyond 1 in magnitude the sun does not cross the horizon that day, and only the transit is
  // returned. The negated test also catches a NaN, which would pass a plain "> 1".
  if (!(std::fabs(cosH0) <= 1)) return result;
  const long double h0 = deg(std::acos(cosH0));
  const long double rise = fractionOfDay(m0 - h0 / 360);
  const long double set = fractionOfDay(m0 + h0 / 360);
  result.sunrise = localHours(correctedCrossing(n, rise, nu, deltaT, observer), zoneHours);
  result.sunset = localHours(correctedCrossing(n, set, nu, deltaT, observer), zoneHours);
  return result;
}

}  // namespace kavintor::solar::precise
