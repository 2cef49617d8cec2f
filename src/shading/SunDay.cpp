// SPDX-License-Identifier: Apache-2.0
#include "shading/SunDay.h"

#include <cmath>

namespace kavintor::shading {

Vector3 DailyCircle::at(long double seconds) const {
  // One reduction of the angle for both (the same digits as std::sin and std::cos apart): the
  // extended sines are the larger part of the sun-hours calculation's time.
  long double sinH, cosH;
  sincosl(angleAt(seconds), &sinH, &cosH);
  return cosH * cosTerm + sinH * sinTerm + constant;
}

DailyCircle hourAngleCircle(long double latitude, long double declination,
                            long double hourAngleAtMidnight, long double radiansPerSecond) {
  const long double sinP = std::sin(latitude), cosP = std::cos(latitude);
  const long double sinD = std::sin(declination), cosD = std::cos(declination);
  DailyCircle circle;
  // east -cos d sin H, north cos p sin d - sin p cos d cos H, up sin p sin d + cos p cos d cos H
  circle.cosTerm = {0, -sinP * cosD, cosP * cosD};
  circle.sinTerm = {-cosD, 0, 0};
  circle.constant = {0, cosP * sinD, sinP * sinD};
  circle.angleAtMidnight = hourAngleAtMidnight;
  circle.radiansPerSecond = radiansPerSecond;
  return circle;
}

}  // namespace kavintor::shading
