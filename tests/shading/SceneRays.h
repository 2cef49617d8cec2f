// SPDX-License-Identifier: Apache-2.0
// A scene for the rays, built straight from what its values say: an outline is a curtain of
// triangles down to the ground (or the triangles fanned from its first corner when closed), a
// block its walls as triangles and its roof as its footprint at the top, a tree an ellipsoid
// the ray passes or not, a far horizon an elevation looked up at the sun's azimuth. At the
// observer the record's outline hides as the record says (below it, or inside it closed).
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

#include "RayCasting.h"
#include "shading/Scene.h"
#include "solar/Site.h"

namespace kavintor::shading::testing {

inline double distanceToSegment(const P3& p, const P3& a, const P3& b) {
  const P3 ab = b - a, ap = p - a;
  const double span = dotOf(ab, ab);
  const double k = span > 0 ? std::clamp(dotOf(ap, ab) / span, 0.0, 1.0) : 0;
  const P3 d = ap - k * ab;
  return std::sqrt(dotOf(d, d));
}

inline double distanceToTriangle(const P3& p, const Triangle& t) {
  const P3 n = crossOf(t.b - t.a, t.c - t.a);
  const double area = std::sqrt(dotOf(n, n));
  if (area > 0) {
    const P3 unitN = (1 / area) * n;
    const double across = dotOf(p - t.a, unitN);
    const P3 foot = p - across * unitN;
    // The foot is inside when it lies on the inner side of all three edges.
    const auto inner = [&](const P3& u, const P3& v) {
      return dotOf(crossOf(v - u, foot - u), n) >= 0;
    };
    if (inner(t.a, t.b) && inner(t.b, t.c) && inner(t.c, t.a)) return std::fabs(across);
  }
  return std::min({distanceToSegment(p, t.a, t.b), distanceToSegment(p, t.b, t.c),
                   distanceToSegment(p, t.c, t.a)});
}

inline bool insideFootprint(const std::vector<Xy>& polygon, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Xy& a = polygon[i];
    const Xy& b = polygon[j];
    if ((a.y > y) == (b.y > y)) continue;
    if (x < a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

inline double distanceToRoof(const P3& p, const std::vector<Xy>& footprint, double top) {
  if (insideFootprint(footprint, p.x, p.y)) return std::fabs(p.z - top);
  double nearest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < footprint.size(); ++i) {
    const Xy& a = footprint[i];
    const Xy& b = footprint[(i + 1) % footprint.size()];
    nearest = std::min(nearest, distanceToSegment(p, {a.x, a.y, top}, {b.x, b.y, top}));
  }
  return nearest;
}

// What the ray from the point toward the sun finds at one moment.
struct RayLook {
  bool possible = false;      // in the sky, in front of the facing
  std::vector<int> inTheWay;  // obstructions met, in the engine's order
  bool opaque = false;        // one of them is opaque
  double transmission = 1;    // the product over the crowns met
};

class SceneRays {
 public:
  // The scene `choice` of `scene` around `record`, seen from `point` (the observer when
  // absent), on a day of `month`.
  SceneRays(const solar::Site& record, const Scene& scene, SceneChoice choice, bool closedRecord,
            const std::optional<ScenePoint>& point, int month, double minElevationDeg = 0)
      : wallDeg_(trueWallDegrees(record.wall)),
        minElevationDeg_(minElevationDeg),
        month_(month),
        southern_(record.place.northOrSouth == "S"),
        observer_(!point),
        closedRecord_(closedRecord),
        recordAtObserver_(record) {
    if (point) {
      at_ = {point->at.x, point->at.y, point->at.z};
      facingDeg_ = point->facing;
    } else {
      facingDeg_ = wallDeg_;
    }
    const std::vector<P3> recordCorners = recordOutline(record);
    if (!recordCorners.empty()) {
      Item item;
      item.record = true;
      if (!observer_)
        item.triangles =
            closedRecord ? fanOf(recordCorners) : curtainOf(recordCorners, scene.groundLevel);
      items_.push_back(item);
    }
    const double touching = scene.unit == LengthUnit::Foot ? 0.001 / 0.3048 : 0.001;
    for (const Obstruction& o : scene.obstructions) {
      const bool stands =
          o.status == ObstructionStatus::Existing ||
          (choice == SceneChoice::Proposed) == (o.status == ObstructionStatus::Proposed);
      if (stands) items_.push_back(itemOf(o.shape, scene.groundLevel, touching));
    }
  }

  std::size_t count() const { return items_.size(); }

  // At the sun's direction (east, north, up).
  RayLook look(const Vector3& sun) const {
    RayLook r;
    const double e = static_cast<double>(sun.x), n = static_cast<double>(sun.y);
    const double up = static_cast<double>(sun.z);
    const double elevation = std::asin(std::clamp(up, -1.0, 1.0)) * 180 / M_PI;
    const double f = facingDeg_.value_or(0) * M_PI / 180;
    r.possible = up > 0 && elevation >= minElevationDeg_ &&
                 (!facingDeg_ || e * std::sin(f) + n * std::cos(f) > 0);
    if (!r.possible) return r;
    const P3 s = inRecordFrame(sun, wallDeg_);
    double azimuth = std::atan2(e, n) * 180 / M_PI;
    if (azimuth < 0) azimuth += 360;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const Item& item = items_[i];
      bool met = false;
      if (item.record && observer_)
        met = recordAtObserver_.hides(s, closedRecord_);
      else if (item.crown)
        met = meetsCrown(*item.crown, s);
      else if (!item.profile.empty())
        met = elevation < horizonAt(item.profile, azimuth);
      else
        met = meetsSurfaces(item, s);
      if (!met) continue;
      r.inTheWay.push_back(static_cast<int>(i));
      if (item.crown)
        r.transmission *= crownTransmission(*item.crown);
      else
        r.opaque = true;
    }
    return r;
  }

 private:
  struct Crown {
    TreeShape tree;
  };
  struct Item {
    bool record = false;
    std::vector<Triangle> triangles;  // those not within the touching distance of the point
    std::vector<Xy> roof;
    double roofTop = 0;
    std::optional<Crown> crown;
    std::vector<HorizonSample> profile;  // ascending azimuth
  };

  // The surfaces, each as its triangles: a curtain's panel under one edge, a fanned triangle,
  // a wall. A surface within the touching distance of the point is left out whole.
  Item itemOf(const ObstructionShape& shape, double ground, double touching) const {
    Item item;
    std::vector<std::vector<Triangle>> surfaces;
    if (const auto* outline = std::get_if<OutlineShape>(&shape)) {
      std::vector<P3> corners;
      for (const Xyz& c : outline->corners) corners.push_back({c.x, c.y, c.z});
      if (outline->closed)
        for (const Triangle& t : fanOf(corners)) surfaces.push_back({t});
      else
        for (std::size_t i = 0; i + 1 < corners.size(); ++i)
          surfaces.push_back(curtainOf({corners[i], corners[i + 1]}, ground));
    } else if (const auto* block = std::get_if<BlockShape>(&shape)) {
      const std::size_t n = block->footprint.size();
      for (std::size_t i = 0; i < n; ++i) {
        const Xy& p = block->footprint[i];
        const Xy& q = block->footprint[(i + 1) % n];
        addQuad(surfaces.emplace_back(), {p.x, p.y, block->base}, {q.x, q.y, block->base},
                {q.x, q.y, block->top}, {p.x, p.y, block->top});
      }
      if (distanceToRoof(at_, block->footprint, block->top) > touching) {
        item.roof = block->footprint;
        item.roofTop = block->top;
      }
    } else if (const auto* tree = std::get_if<TreeShape>(&shape)) {
      item.crown = Crown{*tree};
    } else {
      item.profile = std::get<FarHorizonShape>(shape).profile;
      for (HorizonSample& h : item.profile) h.azimuth = std::fmod(h.azimuth + 360, 360);
      std::sort(
          item.profile.begin(), item.profile.end(),
          [](const HorizonSample& a, const HorizonSample& b) { return a.azimuth < b.azimuth; });
    }
    for (const std::vector<Triangle>& surface : surfaces) {
      double distance = std::numeric_limits<double>::infinity();
      for (const Triangle& t : surface) distance = std::min(distance, distanceToTriangle(at_, t));
      if (distance > touching)
        item.triangles.insert(item.triangles.end(), surface.begin(), surface.end());
    }
    return item;
  }

  bool meetsSurfaces(const Item& item, const P3& s) const {
    for (const Triangle& t : item.triangles)
      if (rayDistance(t, at_, s) > 0) return true;
    if (item.roof.empty() || s.z == 0) return false;
    const double distance = (item.roofTop - at_.z) / s.z;
    return distance > 0 &&
           insideFootprint(item.roof, at_.x + distance * s.x, at_.y + distance * s.y);
  }

  // The ray meets the ellipsoid when, stretched upright into a sphere, it passes within the
  // radius of the centre ahead of the point; a point inside is always in it.
  bool meetsCrown(const Crown& c, const P3& s) const {
    const double r = c.tree.crownRadius;
    const double k = r / c.tree.crownHalfHeight.value_or(r);
    const P3 d{at_.x - c.tree.at.x, at_.y - c.tree.at.y, (at_.z - c.tree.crownCentre) * k};
    const P3 v{s.x, s.y, s.z * k};
    const double a = dotOf(v, v), b = 2 * dotOf(v, d), cc = dotOf(d, d) - r * r;
    if (cc <= 0) return true;
    const double disc = b * b - 4 * a * cc;
    return disc >= 0 && -b > 0;
  }

  double crownTransmission(const Crown& c) const {
    const auto [first, last] =
        c.tree.leafOnMonths.value_or(southern_ ? std::pair{11, 4} : std::pair{5, 10});
    const bool leaves =
        first <= last ? month_ >= first && month_ <= last : month_ >= first || month_ <= last;
    return leaves ? c.tree.leafOnTransmission : c.tree.leafOffTransmission;
  }

  static double horizonAt(const std::vector<HorizonSample>& p, double azimuth) {
    if (p.size() == 1) return p[0].elevation;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const HorizonSample& a = p[i];
      const HorizonSample& b = p[(i + 1) % p.size()];
      double width = b.azimuth - a.azimuth, from = azimuth - a.azimuth;
      if (i + 1 == p.size()) width += 360;
      if (from < 0) from += 360;
      if (from <= width) return a.elevation + (b.elevation - a.elevation) * from / width;
    }
    return p[0].elevation;
  }

  P3 at_;
  std::optional<double> facingDeg_;
  double wallDeg_, minElevationDeg_;
  int month_;
  bool southern_, observer_, closedRecord_;
  OutlineAtObserver recordAtObserver_;
  std::vector<Item> items_;
};

}  // namespace kavintor::shading::testing
