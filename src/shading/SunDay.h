// SPDX-License-Identifier: Apache-2.0
// The sun over one day of the site's clock, as the sun-hours calculation needs it: the
// direction toward the sun at any moment, and the day's path as a circle on the sky.
//
// Times are seconds of the record's clock from midnight of the day (0 to 86400); directions are
// unit vectors (east, north, up). Over a day the sun moves on a circle of the sky: its direction
// is cosTerm·cos h + sinTerm·sin h + constant with h changing uniformly in time. For the classic
// model that circle is the path itself, so crossings solve in closed form; a model whose path
// only nearly follows it (the sun's declination drifting through the day, refraction near the
// horizon) says so, and each crossing found on the circle is then refined on direction().
#pragma once

#include "shading/Vector3.h"

namespace kavintor::shading {

inline constexpr long double kSecondsPerDay = 86400;

struct DailyCircle {
  Vector3 cosTerm, sinTerm, constant;
  long double angleAtMidnight = 0;   // h at clock time 0, radians
  long double radiansPerSecond = 0;  // dh/dt; h turns once per day

  long double angleAt(long double seconds) const {
    return angleAtMidnight + radiansPerSecond * seconds;
  }
  Vector3 at(long double seconds) const;
};

// The circle of a sun at a fixed declination seen from `latitude` (radians, north positive), its
// local hour angle (from the meridian toward the west, radians) `hourAngleAtMidnight` at clock
// time 0 and growing uniformly: the guide a model with a drifting declination can give.
DailyCircle hourAngleCircle(long double latitude, long double declination,
                            long double hourAngleAtMidnight, long double radiansPerSecond);

class SunDay {
 public:
  virtual ~SunDay() = default;
  // Direction toward the sun at `seconds` of the clock day.
  virtual Vector3 direction(long double seconds) const = 0;
  // The day's path as a circle: the path itself when exact(), else a guide close to it.
  virtual const DailyCircle& circle() const = 0;
  virtual bool exact() const = 0;
};

}  // namespace kavintor::shading
