// SPDX-License-Identifier: Apache-2.0
// The moments of a day at which the sun's direction crosses a plane through the observer (or,
// for a minimum elevation, a cone around the vertical): where normal·s = offset.
#pragma once

#include <vector>

#include "shading/SunDay.h"

namespace kavintor::shading {

// The sun's path in the wall's frame: the day's circle rotated once, and direction() through it.
class WallFrameDay {
 public:
  WallFrameDay(const SunDay& day, float wallBearingRad);

  Vector3 direction(long double seconds) const;
  const DailyCircle& circle() const { return circle_; }
  bool exact() const { return day_.exact(); }

 private:
  Vector3 rotate(const Vector3& eastNorthUp) const;

  const SunDay& day_;
  long double sinW_, cosW_;
  DailyCircle circle_;
};

// Times in [0, 86400) where normal·direction(t) = offset. On the circle this is
// a·cos h + b·sin h + c = 0, at most two solutions per day; when the circle is only a guide,
// each is refined by Newton steps on the real direction.
std::vector<long double> crossingTimes(const WallFrameDay& day, const Vector3& normal,
                                       long double offset);

// How far outside an edge's span a crossing may fall, as an angle (radians), and still be kept:
// the state's change is then confirmed or not by the pieces on either side, so a crossing kept
// needlessly costs one more look. A crossing refined on the real path lies up to a millisecond
// from it, some 1e-7 of the sun's motion in angle; ten times that keeps every crossing of an
// edge seen end-on too, whose span has no width across it.
inline constexpr long double kSpanSlack = 1e-6L;

// Whether the direction s, found on the plane through the point and the edge whose ends lie in
// directions a and b from it, lies between them (s = alpha a + beta b with alpha and beta not
// negative), within kSpanSlack.
bool spansDirection(const Vector3& a, const Vector3& b, const Vector3& s);

struct Crossing {
  long double time;
  Vector3 direction;  // toward the sun at `time`, in the wall's frame
};

// The same moments with the sun's direction at each, for a caller that looks at it: a refined
// crossing brings the direction its last step saw.
std::vector<Crossing> crossings(const WallFrameDay& day, const Vector3& normal, long double offset);

}  // namespace kavintor::shading
