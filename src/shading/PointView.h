// SPDX-License-Identifier: Apache-2.0
// A point of the scene made ready for any number of days: each obstruction as seen from it, and
// for one day the moments at which each one starts and stops standing in the sun's way.
//
// Seen from the point, each edge of an opaque face spans a plane through the point; the sun's
// path crosses it where a·cos h + b·sin h + c = 0 (refined on the real path with the precise
// model), and only the crossings within the edge's span count. A crown's tangent cone is no
// plane: its crossings are searched for, bracketed, within the times the sun passes through a
// circular cone around it. Between two moments nothing changes, so one ray cast at the middle
// of each piece decides it. What the day's circle passes wide of (seen along the celestial pole:
// an obstruction's bounding sphere, an edge's directions) needs no closer look that day.
#pragma once

#include <optional>
#include <vector>

#include "shading/SceneDay.h"
#include "shading/SceneSurfaces.h"

namespace kavintor::shading {

// Where the sun is looked for: a position in the scene's frame and, for a window, the
// horizontal direction it faces (a unit vector in the frame); without one the whole sky counts.
// The observer sees the record's outline as the record defines it (below it or inside it,
// projected), every other point sees it as a surface.
struct Viewpoint {
  Vector3 at;
  std::optional<Vector3> facing;
  bool observer = false;
};

// The record's observer: at the origin, facing along the corrected wall bearing.
Viewpoint observerViewpoint();
// A point of the scene; its facing is a true bearing in degrees.
Viewpoint viewpointOf(const SceneSurfaces& scene, const ScenePoint& point);

// A point view keeps what it works out on one day for the next, so each thread of work needs
// its own.
class PointView {
 public:
  PointView(const SceneSurfaces& scene, const Viewpoint& where);

  const Viewpoint& where() const { return where_; }
  const SceneSurfaces& scene() const { return scene_; }

  // When opaque obstruction `index` hides the sun from the point over `day`, within `possible`
  // (the point's possible sun that day; outside it the answer is not looked for).
  std::vector<Interval> hides(const SceneDay& day, std::size_t index,
                              const std::vector<Interval>& possible) const;
  // When the sun seen from the point lies behind crown `index`, within `possible`.
  std::vector<Interval> behindCrown(const SceneDay& day, std::size_t index,
                                    const std::vector<Interval>& possible) const;

  // Whether the ray from the point toward `s` (a unit vector) meets opaque obstruction `index`
  // (a face within the touching distance of the point does not count).
  bool meets(std::size_t index, const Vector3& s) const;
  // How far `s` lies outside crown `index`'s tangent cone from the point, as an angle in the
  // crown's own scaling (negative inside); -1 when the point is inside the crown.
  long double outsideCrown(std::size_t index, const Vector3& s) const;

 private:
  // What the point sees of an obstruction before any day: whether it can stand in the sun's way
  // at all, and, unless the point is within its bounding sphere, the range of pole·s over the
  // directions toward that sphere, which a day's circle must reach to pass behind it.
  struct Outlook {
    bool never = true;
    bool wholeSky = false;
    long double low = 1, high = -1;
    bool missedBy(const SceneDay& day) const;
  };
  // An edge seen from the point: its ends relative to the point, the normal of its plane, and
  // the range of pole·s over the directions toward it, which a day's circle must reach to
  // cross it.
  struct EdgeView {
    Vector3 a, b, normal;
    long double low, high;
  };
  struct OpaqueView {
    Outlook outlook;
    std::vector<char> counts;  // per face: not touching the point
    // Worked out the first day the sun's path comes near, and kept for the days after.
    mutable std::optional<std::vector<EdgeView>> edges;
  };
  // A crown in the scaling that makes it a sphere (z stretched by radius over half height).
  struct CrownView {
    Outlook outlook;
    bool inside = false;
    long double stretch = 1;       // radius over half height
    Vector3 toCentre;              // stretched
    long double halfAngle = 0;     // of the tangent cone, stretched
    Vector3 axis;                  // toward the centre, unstretched unit vector
    long double boundCosine = -1;  // of a circular cone holding the tangent cone; -1: the sky
  };

  Outlook outlook(const Vector3& centre, long double reach) const;
  bool outOfReach(const std::vector<Vector3>& corners) const;
  OpaqueView opaqueView(const SceneObstruction& o) const;
  CrownView crownView(const Crown& crown) const;
  const std::vector<EdgeView>& edgeViews(std::size_t index) const;
  // The moments the sun's path crosses an edge of obstruction `index` within its span.
  std::vector<long double> edgeCrossings(const SceneDay& day, std::size_t index) const;

  const SceneSurfaces& scene_;
  Viewpoint where_;
  std::vector<OpaqueView> opaque_;  // per obstruction; empty for the other kinds
  std::vector<CrownView> crowns_;
};

}  // namespace kavintor::shading
