// SPDX-License-Identifier: Apache-2.0
// The shadows a scene casts on a level plane: corners where the rays meet the plane, the
// existing and proposed shadows told apart, and sunlit shares against a ray cast from a grid of
// points toward the sun.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "shading/PlaneShadows.h"
#include "shading/PolygonClipping.h"

namespace kavintor::shading {
namespace {

// The sun toward -x and +y of the frame, 5 up for 3 back and 4 across: a shadow steps (0.6,
// -0.8) per unit of height.
const Vector3 kSun{-3 / 5.0L / std::sqrt(2.0L), 4 / 5.0L / std::sqrt(2.0L), 1 / std::sqrt(2.0L)};

Obstruction block(std::vector<Xy> footprint, double base, double top,
                  ObstructionStatus status = ObstructionStatus::Existing) {
  return {"block", status, BlockShape{std::move(footprint), base, top}};
}

const std::vector<Xy> kSquare{{10, -2}, {14, -2}, {14, 2}, {10, 2}};

bool hasCorner(const Region& region, Xy corner) {
  for (const auto& ring : region.rings)
    for (const auto& p : ring)
      if (std::fabs(p.x - corner.x) < 1e-5 && std::fabs(p.y - corner.y) < 1e-5) return true;
  return false;
}

TEST(PlaneShadowsTest, BlockShadowIsTheHullOfItsFootprintAndItsTopsShadow) {
  const Region shadow = shadowsOnPlane({block(kSquare, 0, 5)}, 0, kSun, 0);
  ASSERT_EQ(shadow.rings.size(), 1u);
  EXPECT_EQ(shadow.rings[0].size(), 6u);
  // The top's corners step (3, -4); two of them lie inside the hull.
  for (const Xy corner : {Xy{10, -2}, Xy{13, -6}, Xy{17, -6}, Xy{17, -2}, Xy{14, 2}, Xy{10, 2}})
    EXPECT_TRUE(hasCorner(shadow, corner)) << corner.x << ", " << corner.y;
  EXPECT_NEAR(area(shadow), 16 + 4 * 4 + 4 * 3, 1e-6);
  // On a plane 2 above the ground the block stands 3 high and its footprint there is shaded.
  EXPECT_NEAR(area(shadowsOnPlane({block(kSquare, 0, 5)}, 0, kSun, 2)), 16 + 4 * 2.4 + 4 * 1.8,
              1e-6);
  // A block wholly below the plane, and any block with the sun down, cast nothing.
  EXPECT_TRUE(shadowsOnPlane({block(kSquare, 0, 5)}, 0, kSun, 6).empty());
  EXPECT_TRUE(shadowsOnPlane({block(kSquare, 0, 5)}, 0, {0, 1, -0.1L}, 0).empty());
}

TEST(PlaneShadowsTest, AProposalThatOnlyLengthensAShadowAddsOnlyTheLengthening) {
  // Straight from -x at 45 degrees: the existing block's shadow reaches x = 19, the raised
  // proposal's x = 24.
  const Vector3 sun{-1 / std::sqrt(2.0L), 0, 1 / std::sqrt(2.0L)};
  const Region existing = shadowsOnPlane({block(kSquare, 0, 5)}, 0, sun, 0);
  const Region proposed = shadowsOnPlane(
      {block(kSquare, 0, 5), block(kSquare, 5, 10, ObstructionStatus::Proposed)}, 0, sun, 0);
  const Region additional = subtract(proposed, existing);
  EXPECT_NEAR(area(existing), 9 * 4, 1e-6);
  EXPECT_NEAR(area(additional), 5 * 4, 1e-6);
  EXPECT_NEAR(area(intersect(existing, proposed)), 9 * 4, 1e-6);
  EXPECT_TRUE(subtract(existing, proposed).empty());
  for (const auto& ring : additional.rings)
    for (const auto& p : ring) EXPECT_GE(p.x, 19 - 1e-6);
}

TEST(PlaneShadowsTest, RecordOutlineStandsAsACurtainInBothScenes) {
  solar::Site record;
  record.firstCornerEmpty = false;
  record.corners[0] = {4, -3, 3};
  record.corners[1] = {4, 3, 3};
  record.corners[2] = {0, 9, 9};  // X not greater than 0: the outline ends before it
  Scene scene;
  scene.obstructions.push_back(block(kSquare, 0, 5, ObstructionStatus::Proposed));
  EXPECT_EQ(standingObstructions(record, scene, SceneChoice::Existing).size(), 1u);
  EXPECT_EQ(standingObstructions(record, scene, SceneChoice::Proposed).size(), 2u);
  // A 6 wide curtain 3 high from -x at 45 degrees: a 6 by 3 strip behind it.
  const Vector3 sun{-1 / std::sqrt(2.0L), 0, 1 / std::sqrt(2.0L)};
  EXPECT_NEAR(area(shadowsOnPlane(recordObstructions(record), 0, sun, 0)), 18, 1e-6);
  record.firstCornerEmpty = true;
  record.corners = {};
  EXPECT_TRUE(recordObstructions(record).empty());
}

// ---- the brute force: a ray from each point of a fine grid toward the sun ----

bool rayHitsBlock(const Xyz& p, const Vector3& d, const BlockShape& b) {
  // Slabs of an axis-parallel box.
  double lo = 1e-9, hi = 1e18;
  const double minX = std::min(b.footprint[0].x, b.footprint[2].x),
               maxX = std::max(b.footprint[0].x, b.footprint[2].x);
  const double minY = std::min(b.footprint[0].y, b.footprint[2].y),
               maxY = std::max(b.footprint[0].y, b.footprint[2].y);
  const double origin[3] = {p.x, p.y, p.z}, dir[3] = {double(d.x), double(d.y), double(d.z)};
  const double low[3] = {minX, minY, b.base}, high[3] = {maxX, maxY, b.top};
  for (int k = 0; k < 3; ++k) {
    if (std::fabs(dir[k]) < 1e-15) {
      if (origin[k] < low[k] || origin[k] > high[k]) return false;
      continue;
    }
    double t0 = (low[k] - origin[k]) / dir[k], t1 = (high[k] - origin[k]) / dir[k];
    if (t0 > t1) std::swap(t0, t1);
    lo = std::max(lo, t0), hi = std::min(hi, t1);
  }
  return lo <= hi;
}

bool rayHitsCurtain(const Xyz& p, const Vector3& d, const Xyz& a, const Xyz& b, double ground) {
  // Where the ray crosses the vertical plane through a and b, between them and under the edge.
  const double ex = b.x - a.x, ey = b.y - a.y;
  const double denom = double(d.x) * ey - double(d.y) * ex;
  if (std::fabs(denom) < 1e-15) return false;
  const double t = ((a.x - p.x) * ey - (a.y - p.y) * ex) / denom;
  if (t <= 0) return false;
  const double x = p.x + t * double(d.x), y = p.y + t * double(d.y), z = p.z + t * double(d.z);
  const double s = std::fabs(ex) > std::fabs(ey) ? (x - a.x) / ex : (y - a.y) / ey;
  return s >= 0 && s <= 1 && z >= ground && z <= a.z + s * (b.z - a.z);
}

bool rayHitsCrown(const Xyz& p, const Vector3& d, const TreeShape& t) {
  const double c = t.crownHalfHeight.value_or(t.crownRadius), r = t.crownRadius;
  // In the crown's unit-sphere frame.
  const double ox = (p.x - t.at.x) / r, oy = (p.y - t.at.y) / r, oz = (p.z - t.crownCentre) / c;
  const double dx = double(d.x) / r, dy = double(d.y) / r, dz = double(d.z) / c;
  const double a = dx * dx + dy * dy + dz * dz, b = 2 * (ox * dx + oy * dy + oz * dz),
               k = ox * ox + oy * oy + oz * oz - 1;
  const double disc = b * b - 4 * a * k;
  return disc >= 0 && (-b + std::sqrt(disc)) > 0;
}

bool sunlitByRay(const Xyz& p, const Vector3& d, const std::vector<Obstruction>& scene,
                 double ground) {
  for (const Obstruction& o : scene) {
    if (const auto* b = std::get_if<BlockShape>(&o.shape)) {
      if (rayHitsBlock(p, d, *b)) return false;
    } else if (const auto* t = std::get_if<TreeShape>(&o.shape)) {
      if (rayHitsCrown(p, d, *t)) return false;
    } else if (const auto* line = std::get_if<OutlineShape>(&o.shape)) {
      for (std::size_t i = 0; i + 1 < line->corners.size(); ++i)
        if (rayHitsCurtain(p, d, line->corners[i], line->corners[i + 1], ground)) return false;
    }
  }
  return true;
}

TEST(PlaneShadowsTest, SunlitShareAgreesWithARayCastFromAGrid) {
  TreeShape sphere{{16, 4}, 6, 2, std::nullopt, 0, 0, std::nullopt};
  TreeShape ellipsoid{{6, -6}, 5, 1.5, 3.0, 0, 0, std::nullopt};
  const std::vector<Obstruction> scene{
      block(kSquare, 0, 5),
      block({{3, 3}, {6, 3}, {6, 7}, {3, 7}}, 1, 4),  // raised off the ground
      {"fence", ObstructionStatus::Existing, OutlineShape{{{0, -8, 2}, {8, -8, 3.5}}, false}},
      {"tree", ObstructionStatus::Existing, sphere},
      {"tall tree", ObstructionStatus::Existing, ellipsoid},
  };
  const struct {
    const char* name;
    Vector3 sun;
    double plane;
  } cases[] = {
      {"high from the south west", {-0.3L, 0.4L, 0.866L}, 0},
      {"low from +x", {0.8L, -0.2L, 0.4L}, 0},
      {"across, on a terrace at 1", {-0.2L, -0.9L, 0.5L}, 1},
  };
  const double minX = -4, maxX = 24, minY = -14, maxY = 14;
  const Region ground = rectangle(minX, minY, maxX, maxY);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const long double length = std::sqrt(dot(c.sun, c.sun));
    const Vector3 sun = (1 / length) * c.sun;
    const double exact =
        area(subtract(ground, shadowsOnPlane(scene, 0, sun, c.plane))) / area(ground);
    const int steps = 280;
    int lit = 0;
    for (int i = 0; i < steps; ++i)
      for (int j = 0; j < steps; ++j) {
        const Xyz p{minX + (i + 0.5) * (maxX - minX) / steps,
                    minY + (j + 0.5) * (maxY - minY) / steps, c.plane};
        lit += sunlitByRay(p, sun, scene, 0);
      }
    // The grid's cells along the shadows' edges are the only ones that can disagree.
    EXPECT_NEAR(exact, double(lit) / (steps * steps), 0.005);
  }
}

}  // namespace
}  // namespace kavintor::shading
