// SPDX-License-Identifier: Apache-2.0
// The obstruction as the observer at the wall sees it: the record's eight corner points
// (readObstructionPoints, shared with the shadow plan) drawn
// in the chart's projection, with a vertex where the outline crosses the wall's centre line.
//
// X is the distance along the wall bearing (in front when positive), Y at right angles to it
// (positive toward positive relative bearings), Z the height above the observer; one unit of
// length for all three. A corner projects to column 500 + z·1000·Y/X and to the row of its
// elevation angle arctan(Z / sqrt(X² + Y²)).
#pragma once

#include <QPoint>
#include <optional>
#include <vector>

#include "diagrams/PlanGeometry.h"

namespace kavintor::diagrams {

// Where the outline crosses the centre line (Y = 0): after corner `index` (0-based), at the
// interpolated distance Xc and height Zc.
struct CentreCrossing {
  int index = 0;
  float Xc = 0, Zc = 0;
};

// The first of segments 1..7 whose ends change the sign of Y (a Y of 0 at the first end counts
// as either sign), or nothing.
std::optional<CentreCrossing> findCentreCrossing(const ObstructionPoints& corners);

// The outline's vertices from corner 1 up to the first corner not in front of the observer
// (X <= 0); a crossing adds a vertex on column 500. A crossing whose Xc is 0 or negative lies
// level with or behind the observer and adds none; a corner that projects beyond the pixel range
// is left out.
std::vector<QPoint> chartOutline(const ObstructionPoints& corners,
                                 const std::optional<CentreCrossing>& crossing, float zoom);

}  // namespace kavintor::diagrams
