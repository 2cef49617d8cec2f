// SPDX-License-Identifier: Apache-2.0
// The precise sun over one day, cheaply: the geocentric right ascension, declination, distance
// and equation of the equinoxes change smoothly, so they are computed in full at three nodes
// (the start of the day, half a day later and one day later) and interpolated by the parabola
// through them; per position only the sidereal time, hour angle, parallax, refraction and
// azimuth remain. Over a whole day this departs from the full algorithm by well under
// 0.0001 degrees (the tests measure it).
#pragma once

#include "solar/PreciseSun.h"

namespace kavintor::solar::precise {

class SunDay {
 public:
  // startJd: the Julian day (UT) where the day starts, usually the local midnight.
  SunDay(long double startJd, long double deltaT);

  // The interpolated geocentric sun at a Julian day (UT), meant for the day's span.
  ApparentSun at(long double jd) const;

  // The sun seen from the observer at a Julian day (UT).
  Topocentric topocentric(long double jd, const ObserverFrame& observer) const {
    return topocentricSun(at(jd), observer);
  }

  long double startJd() const { return start_; }

 private:
  long double start_;
  long double startSiderealTime_;  // mean, at start_
  double alpha_[3];                // unwrapped: no jump of 360 between nodes
  double delta_[3];
  double radius_[3];
  double equinoxes_[3];  // nutation in longitude times cos(obliquity)
};

}  // namespace kavintor::solar::precise
