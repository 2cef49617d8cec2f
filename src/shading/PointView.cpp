// SPDX-License-Identifier: Apache-2.0
#include "shading/PointView.h"

#include <algorithm>
#include <cmath>

#include "shading/DayPieces.h"
#include "shading/SignChanges.h"
#include "solar/Units.h"

namespace kavintor::shading {
namespace {

Vector3 minus(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
long double length(const Vector3& v) { return std::sqrt(dot(v, v)); }

// Where the sun is on the day, at the middle of the first stretch it may be seen.
long double someMomentOf(const std::vector<Interval>& possible) {
  return (possible.front().start + possible.front().end) / 2;
}

// The range of pole·s over the directions toward an edge, from its ends' directions a and b
// (unit vectors) and pole·a, pole·b: along the great circle from a toward b, s = a cos t +
// toward sin t and pole·s = A cos t + B sin t, highest where tan t = B / A.
struct Range {
  long double low, high;
};
Range arcRange(const Vector3& a, const Vector3& b, long double poleA, long double poleB,
               const Vector3& pole) {
  Range r{std::min(poleA, poleB), std::max(poleA, poleB)};
  const long double along = dot(a, b);
  const Vector3 toward = b + (-along) * a;
  const long double across = length(toward);
  if (!(across > 0)) return r;
  const long double A = poleA, B = dot(pole, toward) / across;
  const long double R = std::sqrt(A * A + B * B);
  if (B > 0 && A > R * along) r.high = R;
  if (B < 0 && -A > R * along) r.low = -R;
  return r;
}

}  // namespace

Viewpoint observerViewpoint() { return {{0, 0, 0}, Vector3{1, 0, 0}, true}; }

Viewpoint viewpointOf(const SceneSurfaces& scene, const ScenePoint& point) {
  Viewpoint v;
  v.at = {point.at.x, point.at.y, point.at.z};
  if (point.facing) {
    // The frame's x runs along the corrected wall bearing and y a quarter turn clockwise.
    const long double turn = static_cast<long double>(*point.facing) * solar::kPi / 180 -
                             static_cast<long double>(scene.record.wallBearingRad);
    v.facing = Vector3{std::cos(turn), std::sin(turn), 0};
  }
  return v;
}

PointView::PointView(const SceneSurfaces& scene, const Viewpoint& where)
    : scene_(scene), where_(where) {
  opaque_.resize(scene.obstructions.size());
  crowns_.resize(scene.obstructions.size());
  for (std::size_t i = 0; i < scene.obstructions.size(); ++i) {
    const SceneObstruction& o = scene.obstructions[i];
    if (o.kind == ObstructionKind::RecordOutline && where.observer) continue;
    if (o.crown)
      crowns_[i] = crownView(*o.crown);
    else if (!o.faces.empty())
      opaque_[i] = opaqueView(o);
  }
}

bool PointView::Outlook::missedBy(const SceneDay& day) const {
  if (never) return true;
  if (wholeSky) return false;
  return day.level() < low - day.margin() || day.level() > high + day.margin();
}

// Which directions from the point hold the sphere of `reach` about `centre`.
PointView::Outlook PointView::outlook(const Vector3& centre, long double reach) const {
  Outlook out;
  out.never = false;
  const Vector3 d = minus(centre, where_.at);
  const long double distance = length(d);
  out.wholeSky = !(distance > reach);
  if (out.wholeSky) return out;
  // They lie within an angle `spread` of the centre's direction, which is `fromPole` off the
  // pole: pole·s runs from cos(fromPole + spread) to cos(fromPole - spread), or to -1 and 1
  // where those pass the poles.
  const long double sinSpread = reach / distance, cosSpread = std::sqrt(1 - sinSpread * sinSpread);
  const long double cosPole = std::clamp(dot(scene_.pole, d) / distance, -1.0L, 1.0L);
  const long double sinPole = std::sqrt(1 - cosPole * cosPole);
  out.low = cosPole < -cosSpread ? -1 : cosPole * cosSpread - sinPole * sinSpread;
  out.high = cosPole > cosSpread ? 1 : cosPole * cosSpread + sinPole * sinSpread;
  return out;
}

// A ray toward the sun in the sky and in front of the facing rises from the point and moves
// away from the facing's plane: what lies wholly below the point or behind that plane never
// stands in its way.
bool PointView::outOfReach(const std::vector<Vector3>& corners) const {
  const Vector3& p = where_.at;
  const bool above =
      std::any_of(corners.begin(), corners.end(), [&](const Vector3& c) { return c.z > p.z; });
  const bool inFront =
      !where_.facing || std::any_of(corners.begin(), corners.end(), [&](const Vector3& c) {
        return dot(minus(c, p), *where_.facing) > 0;
      });
  return !(above && inFront);
}

PointView::OpaqueView PointView::opaqueView(const SceneObstruction& o) const {
  OpaqueView v;
  bool anyFace = false;
  for (const Face& f : o.faces) {
    // Most faces lie far from the point's plane; only the near ones need the full distance.
    const long double across = std::fabs(dot(f.normal, where_.at) - f.offset) / length(f.normal);
    v.counts.push_back(across > scene_.touching || f.distanceTo(where_.at) > scene_.touching);
    anyFace = anyFace || v.counts.back();
  }
  v.outlook = outlook(o.centre, o.reach);
  v.outlook.never = !anyFace || outOfReach(o.corners);
  return v;
}

PointView::CrownView PointView::crownView(const Crown& crown) const {
  CrownView c;
  const Vector3 d = minus(crown.centre, where_.at);
  c.stretch = crown.radius / crown.halfHeight;
  c.toCentre = {d.x, d.y, d.z * c.stretch};
  const long double distance = length(c.toCentre);
  c.inside = distance <= crown.radius;
  if (c.inside) return c;
  const long double bound = std::max(crown.radius, crown.halfHeight);
  c.outlook = outlook(crown.centre, bound);
  // Wholly below the point, or behind its facing by more than the crown's horizontal radius.
  c.outlook.never = crown.centre.z + crown.halfHeight <= where_.at.z ||
                    (where_.facing && dot(d, *where_.facing) <= -crown.radius);
  c.halfAngle = std::asin(crown.radius / distance);
  c.axis = (1 / length(d)) * d;
  const long double ratio = bound / length(d);
  if (ratio < 1) c.boundCosine = std::sqrt(1 - ratio * ratio);
  return c;
}

bool PointView::meets(std::size_t index, const Vector3& s) const {
  const std::vector<Face>& faces = scene_.obstructions[index].faces;
  const std::vector<char>& counts = opaque_[index].counts;
  for (std::size_t f = 0; f < faces.size(); ++f)
    if (counts[f] && faces[f].meets(where_.at, s)) return true;
  return false;
}

long double PointView::outsideCrown(std::size_t index, const Vector3& s) const {
  const CrownView& c = crowns_[index];
  if (c.inside) return -1;
  const Vector3 stretched{s.x, s.y, s.z * c.stretch};
  const Vector3 across = cross(stretched, c.toCentre);
  return std::atan2(length(across), dot(stretched, c.toCentre)) - c.halfAngle;
}

const std::vector<PointView::EdgeView>& PointView::edgeViews(std::size_t index) const {
  std::optional<std::vector<EdgeView>>& kept = opaque_[index].edges;
  if (kept) return *kept;
  const SceneObstruction& o = scene_.obstructions[index];
  const Vector3& pole = scene_.pole;
  // Each corner's place and direction from the point, and how near the pole that lies.
  const std::size_t n = o.corners.size();
  std::vector<Vector3> toCorner(n), direction(n);
  std::vector<long double> nearPole(n), distance(n);
  for (std::size_t c = 0; c < n; ++c) {
    toCorner[c] = minus(o.corners[c], where_.at);
    distance[c] = length(toCorner[c]);
    direction[c] = (1 / distance[c]) * toCorner[c];
    nearPole[c] = dot(pole, direction[c]);
  }
  kept.emplace();
  for (const auto& [i, j] : o.edges) {
    const Vector3 normal = cross(toCorner[i], toCorner[j]);
    // An edge in line with the point is seen as a single direction: no plane, no crossing.
    if (!(dot(normal, normal) > 1e-30L * distance[i] * distance[i] * distance[j] * distance[j]))
      continue;
    const Range r = arcRange(direction[i], direction[j], nearPole[i], nearPole[j], pole);
    kept->push_back({toCorner[i], toCorner[j], normal, r.low, r.high});
  }
  return *kept;
}

std::vector<long double> PointView::edgeCrossings(const SceneDay& day, std::size_t index) const {
  const long double level = day.level(), margin = day.margin();
  std::vector<long double> times;
  for (const EdgeView& e : edgeViews(index)) {
    // A day whose circle passes wide of the edge's directions cannot cross it.
    if (level < e.low - margin || level > e.high + margin) continue;
    for (const auto& [t, s] : crossings(day.path(), e.normal, 0))
      if (spansDirection(e.a, e.b, s)) times.push_back(t);
  }
  return times;
}

std::vector<Interval> PointView::hides(const SceneDay& day, std::size_t index,
                                       const std::vector<Interval>& possible) const {
  if (possible.empty() || opaque_[index].outlook.missedBy(day)) return {};
  const WallFrameDay& path = day.path();
  const std::vector<long double> times = edgeCrossings(day, index);
  // Nothing changes all day: one look decides it.
  if (times.empty())
    return meets(index, path.direction(someMomentOf(possible))) ? possible
                                                                : std::vector<Interval>{};
  return piecesWhere(
      times, [&](long double t) { return meets(index, path.direction(t)); }, &possible);
}

std::vector<Interval> PointView::behindCrown(const SceneDay& day, std::size_t index,
                                             const std::vector<Interval>& possible) const {
  const CrownView& c = crowns_[index];
  if (possible.empty()) return {};
  if (c.inside) return possible;
  if (c.outlook.missedBy(day)) return {};
  const WallFrameDay& path = day.path();
  // First when the sun is within a circular cone that holds the crown: for a sphere that is
  // its tangent cone and the answer.
  std::vector<Interval> windows = possible;
  if (c.boundCosine > -1)
    windows = piecesWhere(
        crossingTimes(path, c.axis, c.boundCosine),
        [&](long double t) { return dot(c.axis, path.direction(t)) >= c.boundCosine; }, &possible);
  if (c.stretch == 1 && c.boundCosine > -1) return windows;
  const auto outside = [&](long double t) { return outsideCrown(index, path.direction(t)); };
  // Stretching the sky to make the crown a sphere speeds the sun up by at most this much.
  const long double rate = day.fastest() * std::max(c.stretch, 1 / c.stretch);
  std::vector<long double> times;
  for (const Interval& w : windows) {
    times.push_back(w.start);
    times.push_back(w.end);
    const std::vector<long double> found = signChanges(outside, w.start, w.end, rate);
    times.insert(times.end(), found.begin(), found.end());
  }
  return piecesWhere(
      times, [&](long double t) { return outside(t) < 0; }, &windows);
}

}  // namespace kavintor::shading
