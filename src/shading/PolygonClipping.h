// SPDX-License-Identifier: Apache-2.0
// Exact polygon booleans for the shadow diagrams: union, intersection and difference of plane
// regions, and their areas. The work is done by the Clipper library on integer coordinates; this
// header is the only place that knows it, so the library could change without touching a caller.
//
// Coordinates are in the scene's unit and rounded to a millionth of it (a micrometre for a scene
// in metres) before the booleans, which then are exact on those integers. A region is a list of
// rings: outer boundaries run counter-clockwise (positive area, +x to the right and +y up) and
// holes clockwise, so a filling rule of either kind draws it.
#pragma once

#include <stdexcept>
#include <vector>

#include "platform/errors/UserError.h"
#include "shading/Scene.h"

namespace kavintor::shading {

using Ring = std::vector<Xy>;

struct Region {
  std::vector<Ring> rings;
  bool empty() const { return rings.empty(); }
};

// A coordinate beyond what the booleans can hold (about 4.6e12 units) or not a number.
class PolygonRangeError : public platform::UserError {
 public:
  using platform::UserError::UserError;
};

// The points covered by any of the simple polygons, each winding either way.
Region unite(const std::vector<Ring>& polygons);
Region unite(const Region& a, const Region& b);
Region intersect(const Region& a, const Region& b);
Region subtract(const Region& from, const Region& taken);

// The region's area in square units: outer rings less holes.
double area(const Region& region);

// The axis-parallel rectangle as a region.
Region rectangle(double minX, double minY, double maxX, double maxY);

}  // namespace kavintor::shading
