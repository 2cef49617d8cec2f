// SPDX-License-Identifier: Apache-2.0
#include "solar/SunDay.h"

#include <cmath>
#include <numbers>

namespace kavintor::solar::precise {
namespace {

// The parabola through f[0], f[1], f[2] at p = 0, 1, 2, at p.
double parabola(const double (&f)[3], double p) {
  const double d1 = f[1] - f[0];
  const double d2 = f[2] - f[1];
  return f[0] + p * d1 + p * (p - 1) / 2 * (d2 - d1);
}

double nearTo(double angle, double reference) {
  while (angle - reference > 180) angle -= 360;
  while (angle - reference < -180) angle += 360;
  return angle;
}

// The Earth turns this many degrees relative to the equinox in a day of universal time.
constexpr double kSiderealDegreesPerDay = 360.98564736629;

}  // namespace

SunDay::Node SunDay::node(long double jd, long double deltaT) {
  const Geocentric g = geocentricSun(jd, deltaT);
  return {static_cast<double>(g.alpha), static_cast<double>(g.delta), static_cast<double>(g.R),
          static_cast<double>(g.nu - g.nu0)};
}

SunDay::SunDay(long double startJd, long double deltaT)
    : SunDay(startJd, deltaT, node(startJd, deltaT)) {}

SunDay::SunDay(long double startJd, long double deltaT, const Node& start)
    : start_(startJd), startSiderealTime_(meanSiderealTime(startJd)) {
  end_ = node(startJd + 1, deltaT);
  const Node nodes[3] = {start, node(startJd + 0.5L, deltaT), end_};
  for (int i = 0; i < 3; ++i) {
    alpha_[i] = i == 0 ? nodes[i].alpha : nearTo(nodes[i].alpha, alpha_[i - 1]);
    delta_[i] = nodes[i].delta;
    radius_[i] = nodes[i].radius;
    equinoxes_[i] = nodes[i].equinoxes;
  }
}

ApparentSun SunDay::at(long double jd) const {
  // Within the day the sidereal time's quadratic and cubic terms change by under 1e-8 degrees.
  const double days = static_cast<double>(jd - start_);
  const double p = 2 * days;
  ApparentSun sun;
  sun.alpha = parabola(alpha_, p);
  sun.delta = parabola(delta_, p);
  sun.R = parabola(radius_, p);
  sun.nu = startSiderealTime_ + kSiderealDegreesPerDay * days + parabola(equinoxes_, p);
  return sun;
}

}  // namespace kavintor::solar::precise
