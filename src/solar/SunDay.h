// SPDX-License-Identifier: Apache-2.0
// The precise sun over one day, cheaply: the geocentric right ascension, declination, distance
// and equation of the equinoxes change smoothly, so they are computed in full at four nodes
// (the midnights a day before the day's start, at its start, at its end and a day after it) and
// interpolated by the cubic through them; per position only the sidereal time, hour angle,
// parallax, refraction and azimuth remain. Over a whole day this departs from the full
// algorithm by well under 0.0001 degrees (the tests measure it). Nodes a whole day apart let a
// run of days share them: each next day needs one new node.
#pragma once

#include "solar/PreciseSun.h"

namespace kavintor::solar::precise {

class SunDay {
 public:
  // startJd: the Julian day (UT) where the day starts, usually the local midnight.
  SunDay(long double startJd, long double deltaT);
  // The day starting at startJd that follows `before` in a run of days: when it starts one day
  // after `before` with the same Delta T it takes three of its nodes from it, and is otherwise
  // worked out alone; either way the same day.
  SunDay(long double startJd, long double deltaT, const SunDay& before);

  // The interpolated geocentric sun at a Julian day (UT), meant for the day's span.
  ApparentSun at(long double jd) const;

  // The sun seen from the observer at a Julian day (UT).
  Topocentric topocentric(long double jd, const ObserverFrame& observer) const {
    return topocentricSun(at(jd), observer);
  }

  long double startJd() const { return start_; }

 private:
  // What the interpolation keeps of the full algorithm at one node.
  struct Node {
    double alpha = 0, delta = 0, radius = 1;
    double equinoxes = 0;  // nutation in longitude times cos(obliquity)
  };
  static constexpr int kNodes = 4;
  static Node node(long double jd, long double deltaT);
  void interpolate();

  long double start_;
  long double deltaT_;
  long double startSiderealTime_;  // mean, at start_
  Node nodes_[kNodes];             // at start_ - 1, start_, start_ + 1, start_ + 2
  double alpha_[kNodes];           // unwrapped: no jump of 360 between nodes
  double delta_[kNodes];
  double radius_[kNodes];
  double equinoxes_[kNodes];
};

}  // namespace kavintor::solar::precise
