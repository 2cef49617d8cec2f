// SPDX-License-Identifier: Apache-2.0
// The observer's surroundings in the wall's frame: x along the wall bearing W (corrected by the
// magnetic variation as the chart corrects it), y at right angles (90 degrees clockwise of W),
// z up; and the obstruction's outline in that frame.
//
// The outline runs through corner points 1, 2, ... up to the first whose X is not greater than
// 0. By default the obstruction is everything below that open outline down to the horizon; a
// closed outline (back to point 1) hides only what lies inside it, for obstructions that do not
// reach down to the observer's level such as awnings.
#pragma once

#include <vector>

#include "shading/Vector3.h"
#include "solar/Site.h"

namespace kavintor::shading {

enum class OutlineMode { BelowOutline, ClosedOutline };

// A direction or point centrally projected onto the plane one unit in front of the observer.
struct Projected {
  long double u = 0, v = 0;  // y/x and z/x
};

struct SiteGeometry {
  float wallBearingRad = 0;      // W corrected by the magnetic variation, as the chart holds it
  std::vector<Vector3> outline;  // corner points in front of the observer, in order
  OutlineMode mode = OutlineMode::BelowOutline;

  // The wall frame's coordinates of a direction given as (east, north, up).
  Vector3 toWallFrame(const Vector3& eastNorthUp) const;
  // The edges of the outline as pairs of point indices: the open polyline, and in the closed
  // mode also the edge back to point 1.
  std::vector<std::pair<int, int>> edges() const;
};

// The wall bearing corrected by the magnetic variation, radians, 32-bit: a variation side of
// exactly "E" adds the variation, exactly "W" subtracts it, any other text applies none. The
// chart and the shadow plan turn the wall through this too, so all three agree on where it faces.
float correctedWallBearingRad(const solar::WallFacing& wall);

// The site's wall and its outline in the wall's frame.
SiteGeometry readSiteGeometry(const solar::Site& site, OutlineMode mode);

}  // namespace kavintor::shading
