// SPDX-License-Identifier: Apache-2.0
#include "shading/PlaneShadows.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "shading/SiteGeometry.h"

namespace kavintor::shading {
namespace {

using Face = std::vector<Xyz>;

// The horizontal step of a shadow per unit of height above the plane.
Xy shadowStep(const Vector3& sun) {
  // `sun` points toward the sun, so a shadow runs the opposite way. With sun (0.6, 0, 0.8) the
  // step is (-0.75, 0), and a point 4 above the plane falls 3 away. The caller must see to it that
  // sun.z is not zero.
  long double dx = -sun.x / sun.z, dy = -sun.y / sun.z;
  const long double length = std::hypot(dx, dy);
  // Scaling both parts by one factor shortens the shadow without turning it: (30000, 40000) has
  // length 50000 and becomes (6000, 8000).
  if (length > kLongestShadowPerHeight) {
    dx *= kLongestShadowPerHeight / length;
    dy *= kLongestShadowPerHeight / length;
  }
  return {static_cast<double>(dx), static_cast<double>(dy)};
}

// The part of a flat face at or above the plane (one step of Sutherland and Hodgman's clipping).
Face aboveOnly(const Face& face, double planeZ) {
  Face kept;
  for (std::size_t i = 0; i < face.size(); ++i) {
    const Xyz& a = face[i];
    const Xyz& b = face[(i + 1) % face.size()];
    // A corner exactly on the plane counts as kept.
    const bool aIn = a.z >= planeZ, bIn = b.z >= planeZ;
    if (aIn) kept.push_back(a);
    if (aIn != bIn) {
      // One end is kept and the other is not, so the heights differ and the division is sound.
      // From z = 1 to z = 5 with the plane at 2, t is 0.25. The new corner takes planeZ itself
      // rather than a computed height, so its shadow falls exactly where it stands.
      const double t = (planeZ - a.z) / (b.z - a.z);
      kept.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), planeZ});
    }
  }
  return kept;
}

void addFace(const Face& face, const Xy& step, double planeZ, std::vector<Ring>& shadows) {
  const Face kept = aboveOnly(face, planeZ);
  // A face wholly below the plane keeps no corner and adds no ring.
  if (kept.size() < 3) return;
  Ring ring;
  ring.reserve(kept.size());
  // Parallel rays carry straight edges to straight edges, so moving the corners alone gives the
  // whole shadow.
  for (const Xyz& p : kept)
    ring.push_back({p.x + step.x * (p.z - planeZ), p.y + step.y * (p.z - planeZ)});
  shadows.push_back(std::move(ring));
}

void addOutline(const OutlineShape& outline, double groundLevel, const Xy& step, double planeZ,
                std::vector<Ring>& shadows) {
  const auto& c = outline.corners;
  if (outline.closed) {
    // Three corners always lie in one plane, which the clipping relies on, while a longer outline
    // may be bent. Fewer than three corners give no triangle.
    for (std::size_t i = 1; i + 1 < c.size(); ++i)
      addFace({c[0], c[i], c[i + 1]}, step, planeZ, shadows);
    return;
  }
  for (std::size_t i = 0; i + 1 < c.size(); ++i) {
    const Xyz& a = c[i];
    const Xyz& b = c[i + 1];
    addFace({{a.x, a.y, groundLevel}, a, b, {b.x, b.y, groundLevel}}, step, planeZ, shadows);
  }
}

void addBlock(const BlockShape& block, const Xy& step, double planeZ, std::vector<Ring>& shadows) {
  // Starting at the plane leaves the sides nothing to cut. With base 0, top 6 and the plane at 2,
  // the lower level lies at 2 and casts the footprint itself, unmoved.
  const double bottom = std::max(block.base, planeZ);
  if (!(block.top > bottom) || block.footprint.size() < 3) return;
  for (const double z : {bottom, block.top}) {
    Face level;
    for (const Xy& p : block.footprint) level.push_back({p.x, p.y, z});
    addFace(level, step, planeZ, shadows);
  }
  const auto& f = block.footprint;
  // The sides fill the sweep between the shadows of the two levels; the last side wraps back to
  // corner 0.
  for (std::size_t i = 0; i < f.size(); ++i) {
    const Xy& a = f[i];
    const Xy& b = f[(i + 1) % f.size()];
    addFace({{a.x, a.y, bottom}, {b.x, b.y, bottom}, {b.x, b.y, block.top}, {a.x, a.y, block.top}},
            step, planeZ, shadows);
  }
}

// The crown's outline seen from the sun is where the rays graze it: on the unit sphere that the
// crown is a stretch of, the great circle square to the stretched ray.
void addCrown(const TreeShape& tree, const Vector3& sun, const Xy& step, double planeZ,
              std::vector<Ring>& shadows) {
  const long double r = tree.crownRadius;
  const long double c = tree.crownHalfHeight.value_or(tree.crownRadius);
  // Both sizes are divisors below, so zero must not get past here.
  if (!(r > 0) || !(c > 0) || tree.crownCentre < planeZ) return;
  const Vector3 d{sun.x / r, sun.y / r, sun.z / c};
  const long double length = std::sqrt(dot(d, d));
  const Vector3 n = (1 / length) * d;
  // Any unit vector square to n, then the third of the frame.
  Vector3 u = std::fabs(n.z) < 0.9L ? cross(n, {0, 0, 1}) : cross(n, {1, 0, 0});
  // The axis is chosen so that the cross product is never shorter than about 0.43, which keeps
  // this division steady.
  u = (1 / std::sqrt(dot(u, u))) * u;
  const Vector3 v = cross(n, u);
  Ring ring;
  ring.reserve(kCrownOutlineCorners);
  // Corners come every 5 degrees (360 / 72), and the first is not repeated at the end. Each is
  // found on the unit sphere, then scaled back by r and c to the real crown.
  for (int k = 0; k < kCrownOutlineCorners; ++k) {
    const long double a = 2 * std::numbers::pi_v<long double> * k / kCrownOutlineCorners;
    const Vector3 s = std::cos(a) * u + std::sin(a) * v;
    const Xyz p{static_cast<double>(tree.at.x + r * s.x), static_cast<double>(tree.at.y + r * s.y),
                static_cast<double>(tree.crownCentre + c * s.z)};
    ring.push_back({p.x + step.x * (p.z - planeZ), p.y + step.y * (p.z - planeZ)});
  }
  shadows.push_back(std::move(ring));
}

}  // namespace

std::vector<Obstruction> recordObstructions(const solar::Site& record) {
  const SiteGeometry geometry = readSiteGeometry(record, OutlineMode::BelowOutline);
  if (geometry.outline.empty()) return {};
  OutlineShape outline;
  for (const Vector3& p : geometry.outline)
    outline.corners.push_back(
        {static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z)});
  return {{"Record outline", ObstructionStatus::Existing, outline}};
}

std::vector<Obstruction> standingObstructions(const solar::Site& record, const Scene& scene,
                                              SceneChoice choice) {
  // The record's outline is included whatever the choice; only the scene's own obstructions are
  // sorted by status.
  std::vector<Obstruction> standing = recordObstructions(record);
  for (const Obstruction& o : scene.obstructions)
    if (standsIn(o.status, choice)) standing.push_back(o);
  return standing;
}

Xy shadowOf(const Xyz& p, const Vector3& sun, double planeZ) {
  // Using the same capped step as shadowsOnPlane keeps a single point in agreement with the
  // region's corners.
  const Xy step = shadowStep(sun);
  return {p.x + step.x * (p.z - planeZ), p.y + step.y * (p.z - planeZ)};
}

Region shadowsOnPlane(const std::vector<Obstruction>& obstructions, double groundLevel,
                      const Vector3& sun, double planeZ) {
  // Must come before shadowStep, which divides by sun.z; written this way it also turns away a
  // NaN.
  if (!(sun.z > 0)) return {};
  const Xy step = shadowStep(sun);
  std::vector<Ring> shadows;
  for (const Obstruction& o : obstructions) {
    if (const auto* outline = std::get_if<OutlineShape>(&o.shape))
      addOutline(*outline, groundLevel, step, planeZ, shadows);
    else if (const auto* block = std::get_if<BlockShape>(&o.shape))
      addBlock(*block, step, planeZ, shadows);
    else if (const auto* tree = std::get_if<TreeShape>(&o.shape))
      addCrown(*tree, sun, step, planeZ, shadows);
  }
  // The rings overlap freely, as a block's top, bottom and sides do, so only their union is the
  // shadow.
  return unite(shadows);
}

}  // namespace kavintor::shading
