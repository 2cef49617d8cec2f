// SPDX-License-Identifier: Apache-2.0
#include "shading/SceneSurfaces.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "solar/Units.h"

namespace kavintor::shading {
namespace {

constexpr long double kRadiansPerDegree = solar::kPi / 180;
constexpr long double kMetresPerFoot = 0.3048L;

// The vector from b to a.
Vector3 minus(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
long double length(const Vector3& v) { return std::sqrt(dot(v, v)); }

// The polygon's normal by Newell's sums, which hold for any flat polygon however its corners
// turn.
Vector3 newellNormal(const std::vector<Vector3>& corners) {
  // The sum's length is twice the polygon's area and its sign follows the way the corners turn.
  // The unit square (0,0), (1,0), (1,1), (0,1) at height 0 gives (0, 0, 2). Corners all on one
  // line give zero, which is how SurfaceBuilder spots a face without area.
  Vector3 n;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vector3& p = corners[i];
    const Vector3& q = corners[(i + 1) % corners.size()];
    n.x += (p.y - q.y) * (p.z + q.z);
    n.y += (p.z - q.z) * (p.x + q.x);
    n.z += (p.x - q.x) * (p.y + q.y);
  }
  return n;
}

// The two coordinates that keep a face's shape best when the third is dropped.
struct Plane2 {
  // Axis numbers as coordinate() takes them: 0 is x, 1 is y and 2 is z.
  int u, v;
};
// Dropping the normal's largest component keeps a face with area from collapsing to a line. A
// level face keeps x and y; a wall whose normal runs along x keeps y and z.
Plane2 dropLargest(const Vector3& n) {
  const long double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
  if (az >= ax && az >= ay) return {0, 1};
  if (ay >= ax) return {0, 2};
  return {1, 2};
}
long double coordinate(const Vector3& p, int axis) {
  return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

// Whether p (on the face's plane) lies inside the polygon, by the even-odd rule.
bool insidePolygon(const std::vector<Vector3>& corners, const Vector3& normal, const Vector3& p) {
  const Plane2 axes = dropLargest(normal);
  const long double pu = coordinate(p, axes.u), pv = coordinate(p, axes.v);
  bool inside = false;
  // j trails i by one and starts at the last corner, so the closing edge is tested as well.
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const long double ui = coordinate(corners[i], axes.u), vi = coordinate(corners[i], axes.v);
    const long double uj = coordinate(corners[j], axes.u), vj = coordinate(corners[j], axes.v);
    // Skips edges that do not cross the line v = pv. Edges with vi equal to vj always fall here,
    // so the division below is never by zero. A corner exactly on the line counts as below it, so
    // two edges meeting there are not miscounted.
    if ((vi > pv) == (vj > pv)) continue;
    // Counts only crossings on the larger-u side of p; an odd number of them means inside.
    if (pu < ui + (uj - ui) * (pv - vi) / (vj - vi)) inside = !inside;
  }
  return inside;
}

// The clamp holds the nearest point between the ends. From (7,4,0) to the segment (0,0,0)–(4,0,0),
// k is 28/16, cut to 1, so the distance is measured to (4,0,0) and is 5. A segment without length
// is treated as the point a.
long double distanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = minus(b, a), ap = minus(p, a);
  const long double span = dot(ab, ab);
  const long double k = span > 0 ? std::clamp(dot(ap, ab) / span, 0.0L, 1.0L) : 0;
  return length(minus(ap, k * ab));
}

Vector3 at(const Xyz& p) { return {p.x, p.y, p.z}; }
Vector3 lowered(const Vector3& p, long double z) { return {p.x, p.y, z}; }

// Collects an obstruction's corners, faces and edges, leaving out faces without area and edges
// without length.
class SurfaceBuilder {
 public:
  explicit SurfaceBuilder(SceneObstruction& into) : into_(into) {}

  // Returns an index, not a reference, because adding further corners may move the list's storage.
  int corner(const Vector3& p) {
    into_.corners.push_back(p);
    return static_cast<int>(into_.corners.size()) - 1;
  }
  // A face copies its corners' positions, while an edge keeps indices into the obstruction's list,
  // so corners must not be reordered once edges exist.
  void face(const std::vector<int>& corners) {
    Face f;
    for (const int c : corners) f.corners.push_back(into_.corners[c]);
    f.normal = newellNormal(f.corners);
    // The negated test also drops a normal that is NaN. It matters to Face::distanceTo, which
    // divides by the normal's length.
    if (!(length(f.normal) > 0)) return;
    // The plane is normal·p = offset. The normal is not scaled to length 1, so the offset carries
    // the same factor and the two must be used together.
    f.offset = dot(f.normal, f.corners[0]);
    into_.faces.push_back(std::move(f));
  }
  void edge(int a, int b) {
    if (length(minus(into_.corners[a], into_.corners[b])) > 0) into_.edges.emplace_back(a, b);
  }

 private:
  SceneObstruction& into_;
};

// From each edge straight down to the ground.
void buildCurtain(SceneObstruction& o, const std::vector<Vector3>& corners, long double ground) {
  SurfaceBuilder build(o);
  std::vector<int> top, bottom;
  for (const Vector3& c : corners) {
    top.push_back(build.corner(c));
    bottom.push_back(build.corner(lowered(c, ground)));
    build.edge(top.back(), bottom.back());
  }
  // The run stays open: four corners make three panels, and the last is not joined to the first.
  // Writing i + 1 on the left keeps the test right for an empty list, where size() - 1 would wrap
  // round.
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
    build.face({top[i], top[i + 1], bottom[i + 1], bottom[i]});
    build.edge(top[i], top[i + 1]);
    build.edge(bottom[i], bottom[i + 1]);
  }
}

// The triangles fanned from the first corner: where one folds against the next, the diagonal
// between them is an edge too.
void buildFan(SceneObstruction& o, const std::vector<Vector3>& corners) {
  const std::size_t n = corners.size();
  // Fewer than three corners leave the obstruction with no corners at all, so enclose() then
  // changes nothing.
  if (n < 3) return;
  SurfaceBuilder build(o);
  for (const Vector3& c : corners) build.corner(c);
  const int last = static_cast<int>(n) - 1;
  // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4. The outline's five edges follow, then
  // the diagonals 0-2 and 0-3, which are added for a flat outline too.
  for (int i = 1; i < last; ++i) build.face({0, i, i + 1});
  for (int i = 0; i <= last; ++i) build.edge(i, i == last ? 0 : i + 1);
  for (int i = 2; i < last; ++i) build.edge(0, i);
}

void buildBlock(SceneObstruction& o, const BlockShape& block) {
  SurfaceBuilder build(o);
  const int n = static_cast<int>(block.footprint.size());
  std::vector<int> base, top;
  for (const Xy& p : block.footprint) {
    base.push_back(build.corner({p.x, p.y, block.base}));
    top.push_back(build.corner({p.x, p.y, block.top}));
  }
  for (int i = 0; i < n; ++i) {
    // Wraps round so that the last wall joins the first.
    const int j = (i + 1) % n;
    build.face({base[i], base[j], top[j], top[i]});
    build.edge(base[i], base[j]);
    build.edge(top[i], top[j]);
    build.edge(base[i], top[i]);
  }
  // The top is closed by a face; the underside gets edges only.
  if (n >= 3) build.face(top);
}

// The middle of the corners' box and the distance to the farthest corner.
void enclose(SceneObstruction& o) {
  // Trees and far horizons have no corners, so their centre and reach keep their defaults. For the
  // others this must run after the corners are built.
  if (o.corners.empty()) return;
  Vector3 low = o.corners[0], high = o.corners[0];
  for (const Vector3& c : o.corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y), std::min(low.z, c.z)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y), std::max(high.z, c.z)};
  }
  // The middle of the box, not the average of the corners. Corners (0,0,0) and (6,8,0) give the
  // centre (3,4,0) and a reach of 5.
  o.centre = 0.5L * (low + high);
  for (const Vector3& c : o.corners) o.reach = std::max(o.reach, length(minus(c, o.centre)));
}

Crown crownOf(const TreeShape& tree, bool southern) {
  Crown c;
  c.centre = {tree.at.x, tree.at.y, tree.crownCentre};
  c.radius = tree.crownRadius;
  c.halfHeight = tree.crownHalfHeight.value_or(tree.crownRadius);
  c.leafOnTransmission = tree.leafOnTransmission;
  c.leafOffTransmission = tree.leafOffTransmission;
  // The southern default runs over the new year, so the first month is greater than the last;
  // Crown::transmission handles that order.
  const auto [first, last] =
      tree.leafOnMonths.value_or(southern ? std::pair{11, 4} : std::pair{5, 10});
  c.firstLeafMonth = first;
  c.lastLeafMonth = last;
  return c;
}

SceneObstruction recordObstruction(const SiteGeometry& record, long double ground) {
  SceneObstruction o;
  o.name = "Record outline";
  o.kind = ObstructionKind::RecordOutline;
  if (record.mode == OutlineMode::ClosedOutline)
    buildFan(o, record.outline);
  else
    buildCurtain(o, record.outline, ground);
  enclose(o);
  return o;
}

SceneObstruction sceneObstruction(const Obstruction& from, long double ground, bool southern) {
  SceneObstruction o;
  o.name = from.name;
  o.status = from.status;
  if (const auto* outline = std::get_if<OutlineShape>(&from.shape)) {
    o.kind = ObstructionKind::Outline;
    std::vector<Vector3> corners;
    for (const Xyz& p : outline->corners) corners.push_back(at(p));
    if (outline->closed)
      buildFan(o, corners);
    else
      buildCurtain(o, corners, ground);
  } else if (const auto* block = std::get_if<BlockShape>(&from.shape)) {
    o.kind = ObstructionKind::Block;
    buildBlock(o, *block);
  } else if (const auto* tree = std::get_if<TreeShape>(&from.shape)) {
    o.kind = ObstructionKind::Tree;
    o.crown = crownOf(*tree, southern);
  } else {
    // The only kind left. std::get throws if a new shape is added to the variant without a branch
    // above.
    o.kind = ObstructionKind::FarHorizon;
    o.horizon = FarHorizon(std::get<FarHorizonShape>(from.shape).profile);
  }
  enclose(o);
  return o;
}

}  // namespace

std::optional<long double> Face::meets(const Vector3& from, const Vector3& direction) const {
  const long double along = dot(normal, direction);
  // The direction runs parallel to the face, so there is no single meeting point, and the division
  // below would be by zero.
  if (along == 0) return std::nullopt;
  // The normal's length cancels out here. The result counts lengths of `direction`, so it is a
  // true distance only when that is a unit vector. A face at height 3 with normal (0,0,2) has
  // offset 6; straight up from the origin this gives 6/2 = 3.
  const long double distance = (offset - dot(normal, from)) / along;
  // Drops a face behind the start and one the start lies on.
  if (!(distance > 0)) return std::nullopt;
  if (!insidePolygon(corners, normal, from + distance * direction)) return std::nullopt;
  return distance;
}

long double Face::distanceTo(const Vector3& point) const {
  const long double n = length(normal);
  // The signed distance to the plane. Dividing by n undoes the normal's scale, and it is divided
  // once more below to make the step along the normal a true length.
  const long double across = (dot(normal, point) - offset) / n;
  const Vector3 foot = point + (-across / n) * normal;
  if (insidePolygon(corners, normal, foot)) return std::fabs(across);
  // The foot of the perpendicular misses the face, so the nearest point is on its boundary.
  long double nearest = std::numeric_limits<long double>::infinity();
  for (std::size_t i = 0; i < corners.size(); ++i)
    nearest =
        std::min(nearest, distanceToSegment(point, corners[i], corners[(i + 1) % corners.size()]));
  return nearest;
}

long double Crown::transmission(int month) const {
  // When the first month is the later one the span crosses the new year: with 11 to 4, months 12
  // and 2 are in leaf and 6 is not.
  const bool leafOn = firstLeafMonth <= lastLeafMonth
                          ? month >= firstLeafMonth && month <= lastLeafMonth
                          : month >= firstLeafMonth || month <= lastLeafMonth;
  return leafOn ? leafOnTransmission : leafOffTransmission;
}

FarHorizon::FarHorizon(const std::vector<HorizonSample>& profile) {
  for (const HorizonSample& s : profile) {
    // fmod keeps the sign of its input, so -90° stays negative until the full turn is added and it
    // becomes 270°.
    long double azimuth = std::fmod(s.azimuth * kRadiansPerDegree, solar::kTwoPi);
    if (azimuth < 0) azimuth += solar::kTwoPi;
    points_.push_back({azimuth, s.elevation * kRadiansPerDegree});
  }
  // elevationAt searches by halves and needs this order.
  std::sort(points_.begin(), points_.end(),
            [](const Point& a, const Point& b) { return a.azimuth < b.azimuth; });
  highest_ = -solar::kPi / 2;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const Point& p = points_[i];
    const Point& q = points_[(i + 1) % points_.size()];
    highest_ = std::max(highest_, p.elevation);
    // The last gap runs across north, so it gets a full turn: from 350° to 10° is 10 - 350 + 360 =
    // 20°. Points at the same azimuth have no width and are left out of the steepest slope.
    const long double width = q.azimuth - p.azimuth + (i + 1 == points_.size() ? solar::kTwoPi : 0);
    if (width > 0) steepest_ = std::max(steepest_, std::fabs(q.elevation - p.elevation) / width);
  }
}

long double FarHorizon::elevationAt(long double azimuth) const {
  // Without a profile the horizon lies straight down, in step with the starting value of
  // `highest_`.
  if (points_.empty()) return -solar::kPi / 2;
  azimuth = std::fmod(azimuth, solar::kTwoPi);
  if (azimuth < 0) azimuth += solar::kTwoPi;
  const auto next = std::upper_bound(points_.begin(), points_.end(), azimuth,
                                     [](long double a, const Point& p) { return a < p.azimuth; });
  // Between the last point and the first the profile runs on across north.
  const Point& after = next == points_.end() ? points_.front() : *next;
  const Point& before = next == points_.begin() ? points_.back() : *(next - 1);
  // Across north both differences come out negative and gain a full turn. At 0° between samples at
  // 350° and 10°, the width is 20° and `from` is 10°, so the result is halfway between their
  // elevations.
  long double width = after.azimuth - before.azimuth, from = azimuth - before.azimuth;
  if (width <= 0) width += solar::kTwoPi;
  if (from < 0) from += solar::kTwoPi;
  if (!(width > 0) || width > solar::kTwoPi) return before.elevation;
  return before.elevation + (after.elevation - before.elevation) * from / width;
}

SceneSurfaces sceneSurfaces(const solar::Site& record, const Scene& scene, SceneChoice choice,
                            OutlineMode mode) {
  SceneSurfaces s;
  s.record = readSiteGeometry(record, mode);
  s.groundLevel = scene.groundLevel;
  // One millimetre in the scene's own unit; in feet that is about 0.00328.
  s.touching = scene.unit == LengthUnit::Foot ? 1e-3L / kMetresPerFoot : 1e-3L;
  const bool southern = record.place.northOrSouth == "S";
  // The record's latitude is given its sign from the letter: 34 with "S" becomes -34°. Any other
  // letter counts as north.
  const long double latitude = (southern ? -1 : 1) * record.place.latitude * kRadiansPerDegree;
  // In east, north and up terms the pole stands due north at an elevation equal to the latitude,
  // below the horizon in the south. It is then turned into the wall's frame.
  s.pole = s.record.toWallFrame({0, std::cos(latitude), std::sin(latitude)});
  // The record's outline goes first when there is one, so an index into this list is not an index
  // into the scene's own obstructions.
  if (!s.record.outline.empty())
    s.obstructions.push_back(recordObstruction(s.record, s.groundLevel));
  // Obstructions not standing in the chosen scene are left out, which shifts the indices of those
  // after them.
  for (const Obstruction& o : scene.obstructions)
    if (standsIn(o.status, choice))
      s.obstructions.push_back(sceneObstruction(o, s.groundLevel, southern));
  return s;
}

}  // namespace kavintor::shading
