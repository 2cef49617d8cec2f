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
  // What the interpolation keeps of the full algorithm at one node.
  struct Node {
    double alpha = 0, delta = 0, radius = 1;
    double equinoxes = 0;  // nutation in longitude times cos(obliquity)
  };
  static Node node(long double jd, long double deltaT);

  // startJd: the Julian day (UT) where the day starts, usually the local midnight.
  SunDay(long double startJd, long double deltaT);
  // The same day with its first node given: a run of days hands each day's last node on to the
  // next day as its first, which the full algorithm would work out again.
  SunDay(long double startJd, long double deltaT, const Node& start);

  // The node at startJd + 1, as node() gives it.
  const Node& end() const { return end_; }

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
  Node end_;
};

}  // namespace kavintor::solar::precise
