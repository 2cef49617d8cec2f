// SPDX-License-Identifier: Apache-2.0
// A scene as the sun-hours engine sees it: each obstruction standing in the scene chosen, turned
// into what the sun's ray can meet. Opaque ones become flat faces with their edges (a curtain
// of quadrilaterals hanging from an outline to the ground, the triangles fanned over a closed
// outline, a block's walls and roof); a tree its crown; a far horizon its profile in radians.
// Everything is in the scene's frame (the record's: x along the corrected wall bearing, y to
// its right, z up from the observer's level), extended precision.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shading/Scene.h"
#include "shading/SiteGeometry.h"
#include "shading/Vector3.h"
#include "solar/Site.h"

namespace kavintor::shading {

enum class ObstructionKind { RecordOutline, Outline, Block, Tree, FarHorizon };

// A flat opaque polygon. Its plane is normal·x = offset; a face without area has no normal.
struct Face {
  std::vector<Vector3> corners;
  Vector3 normal;
  long double offset = 0;
  // Where the ray toward the sun from `from` meets the plane in front of it, if it passes
  // through the polygon: the distance along `direction` (a unit vector), or nothing.
  std::optional<long double> meets(const Vector3& from, const Vector3& direction) const;
  // The distance from `point` to the polygon.
  long double distanceTo(const Vector3& point) const;
};

// A crown: an upright ellipsoid (a sphere when the half height is the radius) that lets through
// a share of the sun, more with the leaves off.
struct Crown {
  Vector3 centre;
  long double radius = 0, halfHeight = 0;
  long double leafOnTransmission = 0, leafOffTransmission = 0;
  int firstLeafMonth = 5, lastLeafMonth = 10;  // wrapping over the new year when first > last

  long double transmission(int month) const;
};

// Hills and distant buildings: elevation (radians) by true azimuth (radians from north,
// clockwise), linear between the points and around the full turn.
class FarHorizon {
 public:
  explicit FarHorizon(const std::vector<HorizonSample>& profile);
  long double elevationAt(long double azimuth) const;
  long double highest() const { return highest_; }
  long double steepest() const { return steepest_; }  // largest |d elevation / d azimuth|

 private:
  struct Point {
    long double azimuth, elevation;
  };
  std::vector<Point> points_;  // ascending azimuth in [0, 2 pi)
  long double highest_ = 0, steepest_ = 0;
};

struct SceneObstruction {
  std::string name;
  ObstructionKind kind = ObstructionKind::Outline;
  ObstructionStatus status = ObstructionStatus::Existing;
  // The opaque kinds: their surfaces, the corners of those, and the edges where the surfaces
  // end (each once, as two corners' places in `corners`).
  std::vector<Face> faces;
  std::vector<Vector3> corners;
  std::vector<std::pair<int, int>> edges;
  // A sphere that holds every corner: a day whose sun passes wide of it needs no closer look.
  Vector3 centre;
  long double reach = 0;
  std::optional<Crown> crown;
  std::optional<FarHorizon> horizon;
};

struct SceneSurfaces {
  // The wall and the record's outline in its mode, as the observer sees them.
  SiteGeometry record;
  // What stands in the scene chosen, the record's outline first when it has one.
  std::vector<SceneObstruction> obstructions;
  long double groundLevel = 0;
  // How near the point a surface may lie and not hide it (a window in a block's own wall):
  // 1 mm in the scene's unit.
  long double touching = 1e-3L;
  // The celestial pole's direction in the frame: the sun's daily circle turns about it.
  Vector3 pole;
};

// The record's outline in `mode` and the scene's obstructions standing in `choice`. Seen from
// any point but the observer, the record's outline is a curtain from its edges down to the
// ground level, or with a closed outline the triangles fanned over it, as the scene's outlines
// are.
SceneSurfaces sceneSurfaces(const solar::Site& record, const Scene& scene, SceneChoice choice,
                            OutlineMode mode);

}  // namespace kavintor::shading
