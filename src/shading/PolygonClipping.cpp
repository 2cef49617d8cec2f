// SPDX-License-Identifier: Apache-2.0
#include "shading/PolygonClipping.h"

#include <clipper.hpp>
#include <cmath>

namespace kavintor::shading {
namespace {

namespace cl = ClipperLib;

// Integer steps per unit of length: a micrometre for a scene in metres, far below what a sheet
// or an area's share can show.
constexpr double kStepsPerUnit = 1e6;
// Clipper's largest coordinate for exact 128-bit products, in steps.
constexpr double kLargestSteps = 4.6e18;

cl::cInt toSteps(double value) {
  const double steps = std::nearbyint(value * kStepsPerUnit);
  if (!(std::fabs(steps) < kLargestSteps))
    throw PolygonRangeError("A shadow or area corner lies too far away to be drawn");
  return static_cast<cl::cInt>(steps);
}

cl::Paths toPaths(const std::vector<Ring>& rings) {
  cl::Paths paths;
  paths.reserve(rings.size());
  for (const Ring& ring : rings) {
    cl::Path path;
    path.reserve(ring.size());
    for (const Xy& p : ring) path.push_back({toSteps(p.x), toSteps(p.y)});
    if (path.size() >= 3) paths.push_back(std::move(path));
  }
  return paths;
}

Region toRegion(const cl::Paths& paths) {
  Region region;
  region.rings.reserve(paths.size());
  for (const cl::Path& path : paths) {
    Ring ring;
    ring.reserve(path.size());
    for (const cl::IntPoint& p : path)
      ring.push_back(
          {static_cast<double>(p.X) / kStepsPerUnit, static_cast<double>(p.Y) / kStepsPerUnit});
    region.rings.push_back(std::move(ring));
  }
  return region;
}

Region execute(cl::ClipType type, const cl::Paths& subject, const cl::Paths& clip,
               cl::PolyFillType fill) {
  cl::Clipper clipper;
  cl::Paths solution;
  try {
    clipper.AddPaths(subject, cl::ptSubject, true);
    clipper.AddPaths(clip, cl::ptClip, true);
    clipper.Execute(type, solution, fill, fill);
  } catch (const cl::clipperException&) {
    throw PolygonRangeError("A shadow or area corner lies too far away to be drawn");
  }
  return toRegion(solution);
}

}  // namespace

// A face seen from the sun may wind either way; each is turned to wind counter-clockwise first,
// so that overlapping faces add up instead of cancelling under the non-zero rule.
Region unite(const std::vector<Ring>& polygons) {
  cl::Paths paths = toPaths(polygons);
  for (cl::Path& path : paths)
    if (!cl::Orientation(path)) cl::ReversePath(path);
  return execute(cl::ctUnion, paths, {}, cl::pftNonZero);
}

// A region's own rings never overlap, and its holes wind against its outer rings, so the
// non-zero rule reads two regions as they are meant.
Region unite(const Region& a, const Region& b) {
  return execute(cl::ctUnion, toPaths(a.rings), toPaths(b.rings), cl::pftNonZero);
}

Region intersect(const Region& a, const Region& b) {
  return execute(cl::ctIntersection, toPaths(a.rings), toPaths(b.rings), cl::pftNonZero);
}

Region subtract(const Region& from, const Region& taken) {
  return execute(cl::ctDifference, toPaths(from.rings), toPaths(taken.rings), cl::pftNonZero);
}

double area(const Region& region) {
  double sum = 0;
  for (const cl::Path& path : toPaths(region.rings)) sum += cl::Area(path);
  return sum / (kStepsPerUnit * kStepsPerUnit);
}

Region rectangle(double minX, double minY, double maxX, double maxY) {
  return {{{{minX, minY}, {maxX, minY}, {maxX, maxY}, {minX, maxY}}}};
}

}  // namespace kavintor::shading
