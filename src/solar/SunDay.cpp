// SPDX-License-Identifier: Apache-2.0
#include "solar/SunDay.h"

#include <cmath>
#include <numbers>

namespace kavintor::solar::precise {
namespace {

// The cubic's weights for the nodes at -1, 0, 1 and 2 (days from the start), at p.
struct CubicWeights {
  double w[4];
  explicit CubicWeights(double p) {
    const double a = p + 1, b = p, c = p - 1, d = p - 2;
    w[0] = -b * c * d / 6;
    w[1] = a * c * d / 2;
    w[2] = -a * b * d / 2;
    w[3] = a * b * c / 6;
  }
  double operator()(const double (&f)[4]) const {
    return w[0] * f[0] + w[1] * f[1] + w[2] * f[2] + w[3] * f[3];
  }
};

double nearTo(double angle, double reference) {
  while (angle - reference > 180) angle -= 360;
  while (angle - reference < -180) angle += 360;
  return angle;
}

// Within this of a day two starts are the same moment, written down by different sums (a
// millionth of a second).
constexpr long double kSameStart = 1e-11L;

// The Earth turns this many degrees relative to the equinox in a day of universal time.
constexpr double kSiderealDegreesPerDay = 360.98564736629;

}  // namespace

SunDay::Node SunDay::node(long double jd, long double deltaT) {
  const Geocentric g = geocentricSun(jd, deltaT);
  return {static_cast<double>(g.alpha), static_cast<double>(g.delta), static_cast<double>(g.R),
          static_cast<double>(g.nu - g.nu0)};
}

SunDay::SunDay(long double startJd, long double deltaT)
    : start_(startJd), deltaT_(deltaT), startSiderealTime_(meanSiderealTime(startJd)) {
  for (int i = 0; i < kNodes; ++i) nodes_[i] = node(startJd + (i - 1), deltaT);
  interpolate();
}

SunDay::SunDay(long double startJd, long double deltaT, const SunDay& before)
    : start_(startJd), deltaT_(deltaT), startSiderealTime_(meanSiderealTime(startJd)) {
  const bool follows =
      deltaT == before.deltaT_ && std::fabs(startJd - (before.start_ + 1)) < kSameStart;
  for (int i = 0; i < kNodes; ++i)
    nodes_[i] = follows && i + 1 < kNodes ? before.nodes_[i + 1] : node(startJd + (i - 1), deltaT);
  interpolate();
}

void SunDay::interpolate() {
  for (int i = 0; i < kNodes; ++i) {
    alpha_[i] = i == 0 ? nodes_[i].alpha : nearTo(nodes_[i].alpha, alpha_[i - 1]);
    delta_[i] = nodes_[i].delta;
    radius_[i] = nodes_[i].radius;
    equinoxes_[i] = nodes_[i].equinoxes;
  }
}

ApparentSun SunDay::at(long double jd) const {
  // Within the day the sidereal time's quadratic and cubic terms change by under 1e-8 degrees.
  const double days = static_cast<double>(jd - start_);
  const CubicWeights cubic(days);
  ApparentSun sun;
  sun.alpha = cubic(alpha_);
  sun.delta = cubic(delta_);
  sun.R = cubic(radius_);
  sun.nu = startSiderealTime_ + kSiderealDegreesPerDay * days + cubic(equinoxes_);
  return sun;
}

}  // namespace kavintor::solar::precise
