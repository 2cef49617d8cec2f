// SPDX-License-Identifier: Apache-2.0
#include "shading/SceneCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "shading/SceneError.h"

namespace kavintor::shading {
namespace {

// Fifteen significant digits print 0.1 as 0.1 rather than with the tail of its binary value. The
// longest result, such as -1.23456789012345e-308, takes 22 characters, so the buffer holds any
// double.
std::string numberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

// The leading space belongs to the name, so an unnamed item's label ends cleanly: "area 1", but
// "area 1 'Lawn'".
std::string quoted(const std::string& name) { return name.empty() ? "" : " '" + name + "'"; }

// Every check of one item throws with that item's label.
class ItemCheck {
 public:
  explicit ItemCheck(std::string label) : label_(std::move(label)) {}

  [[noreturn]] void fail(const std::string& what) const { throw SceneError(label_, what); }

  void finite(const std::string& what, double value) const {
    if (!std::isfinite(value)) fail(what + " is not a finite number");
  }
  void coordinate(const std::string& what, double value) const {
    // Must come before the limit test: a NaN compares false with everything and would pass it.
    finite(what, value);
    if (std::fabs(value) > kSceneCoordinateLimit)
      fail(what + " is " + numberText(value) + ", beyond " + numberText(kSceneCoordinateLimit) +
           " either way");
  }
  // Goes through coordinate, so a radius or a grid spacing is also held to kSceneCoordinateLimit.
  void positive(const std::string& what, double value) const {
    coordinate(what, value);
    if (value <= 0) fail(what + " is " + numberText(value) + "; it must be greater than 0");
  }
  // Both ends are allowed: a transmission of exactly 0 or 1 passes.
  void within(const std::string& what, double value, double low, double high) const {
    finite(what, value);
    if (value < low || value > high)
      fail(what + " is " + numberText(value) + ", outside " + numberText(low) + " to " +
           numberText(high));
  }
  void cornerCount(const std::string& what, std::size_t count, std::size_t fewest,
                   std::size_t most) const {
    if (count < fewest || count > most)
      fail("has " + std::to_string(count) + " " + what + "; it needs " + std::to_string(fewest) +
           " to " + std::to_string(most));
  }
  void name(const std::string& text) const {
    if (text.size() > static_cast<std::size_t>(kMaxSceneNameLength))
      fail("the name is longer than " + std::to_string(kMaxSceneNameLength) + " characters");
  }
  void xy(const std::string& what, std::size_t index, const Xy& p) const {
    // Messages count corners from 1, while the index counts from 0.
    const std::string corner = what + " " + std::to_string(index + 1);
    coordinate(corner + " x", p.x);
    coordinate(corner + " y", p.y);
  }
  void xyz(const std::string& what, std::size_t index, const Xyz& p) const {
    xy(what, index, {p.x, p.y});
    coordinate(what + " " + std::to_string(index + 1) + " z", p.z);
  }
  // The order matters. The count bounds the pairwise edge test that follows (256 corners give at
  // most 32,640 pairs), and the coordinates must be known to be finite, since NaN would make its
  // comparisons false and hide a crossing.
  void polygon(const std::vector<Xy>& corners) const {
    cornerCount("corners", corners.size(), 3, kMaxSceneCorners);
    for (std::size_t i = 0; i < corners.size(); ++i) xy("corner", i, corners[i]);
    if (selfCrossing(corners)) fail("its edges cross each other");
  }

 private:
  std::string label_;
};

void checkOutline(const ItemCheck& check, const OutlineShape& outline) {
  // Two corners already make one edge. Unlike a footprint, an outline may cross itself, so
  // polygon() is not used here.
  check.cornerCount("corners", outline.corners.size(), 2, kMaxSceneCorners);
  for (std::size_t i = 0; i < outline.corners.size(); ++i)
    check.xyz("corner", i, outline.corners[i]);
}

void checkBlock(const ItemCheck& check, const BlockShape& block) {
  check.polygon(block.footprint);
  check.coordinate("base", block.base);
  check.coordinate("top", block.top);
  // Only the difference counts: base -3 with top -1 passes, while base 2 with top 2 fails.
  if (block.top - block.base <= 0)
    check.fail("the height (top " + numberText(block.top) + " less base " + numberText(block.base) +
               ") must be greater than 0");
}

void checkTree(const ItemCheck& check, const TreeShape& tree) {
  check.coordinate("trunk x", tree.at.x);
  check.coordinate("trunk y", tree.at.y);
  check.coordinate("crown centre", tree.crownCentre);
  check.positive("crown radius", tree.crownRadius);
  if (tree.crownHalfHeight) check.positive("crown half height", *tree.crownHalfHeight);
  check.within("leaf-on transmission", tree.leafOnTransmission, 0, 1);
  check.within("leaf-off transmission", tree.leafOffTransmission, 0, 1);
  // The two months are not compared with each other, because a first month later than the last (11
  // and 4) is a valid season over the new year.
  if (tree.leafOnMonths) {
    for (int month : {tree.leafOnMonths->first, tree.leafOnMonths->second})
      if (month < 1 || month > 12)
        check.fail("leaf-on month " + std::to_string(month) + " is outside 1 to 12");
  }
}

void checkHorizon(const ItemCheck& check, const FarHorizonShape& horizon) {
  check.cornerCount("profile points", horizon.profile.size(), 1, kMaxHorizonSamples);
  // Holds the azimuths seen so far. Samples may come in any order, but two at the same azimuth
  // would leave no single elevation there.
  std::set<double> azimuths;
  for (std::size_t i = 0; i < horizon.profile.size(); ++i) {
    const auto& sample = horizon.profile[i];
    const std::string point = "profile point " + std::to_string(i + 1);
    check.finite(point + " azimuth", sample.azimuth);
    // Half-open, unlike within(): 360 is refused so that north can only be written as 0, and the
    // duplicate test below cannot miss a 0 and 360 pair.
    if (sample.azimuth < 0 || sample.azimuth >= 360)
      check.fail(point + " azimuth is " + numberText(sample.azimuth) +
                 ", outside 0 to 360 (less than 360)");
    check.within(point + " elevation", sample.elevation, kLowestHorizonElevation, 90);
    if (!azimuths.insert(sample.azimuth).second)
      check.fail(point + " repeats the azimuth " + numberText(sample.azimuth));
  }
}

void checkArea(const ItemCheck& check, const SceneArea& area) {
  check.name(area.name);
  check.polygon(area.polygon);
  check.coordinate("height", area.height);
  check.positive("spacing", area.spacing);
  // Corner 0 exists because polygon() has already thrown for fewer than three.
  double minX = area.polygon[0].x, maxX = minX, minY = area.polygon[0].y, maxY = minY;
  for (const Xy& p : area.polygon) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // Cells of the bounding box, part cells rounded up: 10 by 4.2 at spacing 0.5 gives 20 * 9 = 180.
  // The product stays a double because a tiny spacing could take it beyond any integer type before
  // the limit is tested.
  const double cells = std::max(1.0, std::ceil((maxX - minX) / area.spacing)) *
                       std::max(1.0, std::ceil((maxY - minY) / area.spacing));
  if (cells > kMaxAreaCells)
    check.fail("spacing " + numberText(area.spacing) + " gives " + numberText(cells) +
               " cells, more than " + std::to_string(kMaxAreaCells));
}

// Positive when c lies to the left of a->b, negative to the right, 0 on the line.
double turn(const Xy& a, const Xy& b, const Xy& c) {
  // The cross product of a->b and a->c, twice the signed area of the triangle: a (0,0), b (2,0), c
  // (1,3) gives 6, so c is to the left.
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Tests only the bounding box of a-b, ends included, so the answer means something only for a p
// already found to be on the line through a and b.
bool onSegment(const Xy& a, const Xy& b, const Xy& p) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// Whether segments a-b and c-d share any point.
bool segmentsMeet(const Xy& a, const Xy& b, const Xy& c, const Xy& d) {
  const double d1 = turn(c, d, a), d2 = turn(c, d, b), d3 = turn(a, b, c), d4 = turn(a, b, d);
  // A true crossing: each segment has its ends strictly on opposite sides of the other.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  // What remains is touching: an end lying on the other segment, which also catches collinear
  // segments that overlap.
  return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) ||
         (d3 == 0 && onSegment(a, b, c)) || (d4 == 0 && onSegment(a, b, d));
}

}  // namespace

// Compares each edge with every later one, so each pair is met once. In a triangle all pairs are
// neighbours, and only the folding test applies.
bool selfCrossing(const std::vector<Xy>& polygon) {
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Xy& a = polygon[i];
    const Xy& b = polygon[(i + 1) % n];
    if (a.x == b.x && a.y == b.y) return true;  // a repeated corner: an edge of no length
    for (std::size_t j = i + 1; j < n; ++j) {
      const Xy& c = polygon[j];
      const Xy& d = polygon[(j + 1) % n];
      // The last edge ends where edge 0 starts, so these two are neighbours as well.
      const bool next = j == i + 1, wraps = i == 0 && j == n - 1;
      if (next || wraps) {
        // Neighbours share one corner; they cross only by folding back along each other.
        const Xy& shared = next ? b : a;
        const Xy& far1 = next ? a : b;
        const Xy& far2 = next ? d : c;
        // Collinear with a positive dot product means both edges leave the shared corner the same
        // way. From (0,0) to (4,0) and back to (2,0) gives 8, a fold; going on to (6,0) gives -8,
        // a corner on a straight side, which is allowed.
        if (turn(far1, shared, far2) == 0 &&
            (far2.x - shared.x) * (far1.x - shared.x) + (far2.y - shared.y) * (far1.y - shared.y) >
                0)
          return true;
        // segmentsMeet would report the shared corner as a meeting and refuse every polygon.
        continue;
      }
      if (segmentsMeet(a, b, c, d)) return true;
    }
  }
  return false;
}

std::string obstructionLabel(const Scene& scene, std::size_t index) {
  return "obstruction " + std::to_string(index + 1) + quoted(scene.obstructions[index].name);
}

// Stops at the first failure, in the order scene, obstructions, points, areas; returning normally
// means that all passed.
void checkScene(const Scene& scene) {
  const ItemCheck sceneCheck("the scene");
  sceneCheck.coordinate("ground level", scene.groundLevel);
  if (scene.groundLevel > 0)
    sceneCheck.fail("ground level " + numberText(scene.groundLevel) + " is above 0");
  // Counted across all obstructions, so a second horizon is refused before its profile is looked
  // at.
  int horizons = 0;
  for (std::size_t i = 0; i < scene.obstructions.size(); ++i) {
    const Obstruction& obstruction = scene.obstructions[i];
    const ItemCheck check(obstructionLabel(scene, i));
    check.name(obstruction.name);
    std::visit(
        [&](const auto& shape) {
          using Shape = std::decay_t<decltype(shape)>;
          // Only the branch for the actual shape is compiled for each type. A new kind of shape
          // needs its own branch here, or it would pass with nothing but its name checked.
          if constexpr (std::is_same_v<Shape, OutlineShape>) checkOutline(check, shape);
          if constexpr (std::is_same_v<Shape, BlockShape>) checkBlock(check, shape);
          if constexpr (std::is_same_v<Shape, TreeShape>) checkTree(check, shape);
          if constexpr (std::is_same_v<Shape, FarHorizonShape>) {
            if (++horizons > 1) check.fail("a scene has at most one far horizon");
            checkHorizon(check, shape);
          }
        },
        obstruction.shape);
  }
  for (std::size_t i = 0; i < scene.points.size(); ++i) {
    const ScenePoint& point = scene.points[i];
    const ItemCheck check("point " + std::to_string(i + 1) + quoted(point.name));
    check.name(point.name);
    check.name(point.room);
    check.coordinate("x", point.at.x);
    check.coordinate("y", point.at.y);
    check.coordinate("z", point.at.z);
    // Here 0 and 360 are both accepted, unlike a horizon azimuth.
    if (point.facing) check.within("facing", *point.facing, 0, 360);
    // A point exactly at ground level passes.
    if (point.at.z < scene.groundLevel)
      check.fail("z " + numberText(point.at.z) + " is below the ground level " +
                 numberText(scene.groundLevel));
  }
  for (std::size_t i = 0; i < scene.areas.size(); ++i)
    checkArea(ItemCheck("area " + std::to_string(i + 1) + quoted(scene.areas[i].name)),
              scene.areas[i]);
}

}  // namespace kavintor::shading
