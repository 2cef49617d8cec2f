// SPDX-License-Identifier: Apache-2.0
// Whether the sun reaches the observer, for one direction of the sun in the wall's frame: above
// the horizon (and the minimum elevation), in front of the wall, and not behind the obstruction.
#pragma once

#include <vector>

#include "shading/SiteGeometry.h"
#include "shading/Vector3.h"

namespace kavintor::shading {

// The outline centrally projected, ready to test many sun directions against it.
class ProjectedOutline {
 public:
  explicit ProjectedOutline(const SiteGeometry& site);

  // Whether the sun in direction s (wall frame, s.x > 0) lies behind the obstruction: below some
  // edge that spans its u, or, for a closed outline, inside it (even-odd).
  bool hides(const Vector3& s) const;

  const std::vector<Projected>& points() const { return points_; }
  const std::vector<std::pair<int, int>>& edges() const { return edges_; }

 private:
  bool coversFromAbove(const Projected& sun) const;
  bool encloses(const Projected& sun) const;

  std::vector<Projected> points_;
  std::vector<std::pair<int, int>> edges_;
  OutlineMode mode_;
};

// What a check may add to the horizon: the sun's elevation must be at least this much.
struct SunConditions {
  long double minElevationSine = 0;  // sine of the minimum elevation; 0 for the horizon alone
};

// Above the horizon and at the minimum elevation, and in front of the wall: the sun the site
// could have without the obstruction.
inline bool possibleSun(const Vector3& s, const SunConditions& c) {
  return s.z > 0 && s.z >= c.minElevationSine && s.x > 0;
}

inline Projected project(const Vector3& s) { return {s.y / s.x, s.z / s.x}; }

}  // namespace kavintor::shading
