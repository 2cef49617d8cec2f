#include "solar/SunDay.h"

#include <cmath>
#include <numbers>

namespace kavintor::solar::precise {
namespace {

// The parabola through f[0], f[1], f[2] at p = 0, 1, 2, at p.
long double parabola(const long double (&f)[3], long double p) {
  const long double d1 = f[1] - f[0];
  const long double d2 = f[2] - f[1];
  return f[0] + p * d1 + p * (p - 1) / 2 * (d2 - d1);
}

long double nearTo(long double angle, long double reference) {
  while (angle - reference > 180) angle -= 360;
  while (angle - reference < -180) angle += 360;
  return angle;
}

}  // namespace

SunDay::SunDay(long double startJd, long double deltaT) : start_(startJd) {
  for (int i = 0; i < 3; ++i) {
    const Geocentric g = geocentricSun(startJd + 0.5L * i, deltaT);
    alpha_[i] = i == 0 ? g.alpha : nearTo(g.alpha, alpha_[i - 1]);
    delta_[i] = g.delta;
    radius_[i] = g.R;
    equinoxes_[i] = g.nu - g.nu0;
  }
}

ApparentSun SunDay::at(long double jd) const {
  const long double p = 2 * (jd - start_);
  ApparentSun sun;
  sun.alpha = limitDegrees(parabola(alpha_, p));
  sun.delta = parabola(delta_, p);
  sun.R = parabola(radius_, p);
  sun.nu = meanSiderealTime(jd) + parabola(equinoxes_, p);
  return sun;
}

}  // namespace kavintor::solar::precise
