// SPDX-License-Identifier: Apache-2.0
// A site's scene: what stands around the observer besides the record's own outline (further
// outlines, buildings, trees, a far horizon), each existing, proposed or to be removed, and the
// windows and open spaces whose sun is assessed. Plain values; checking them, reading and writing
// them and computing with them live beside this header.
//
// The frame is the record's: +x points along the wall bearing corrected by the magnetic
// variation (out from the wall), +y 90 degrees clockwise of +x seen from above, +z up, with
// z = 0 at the observer's level. Every length is in the scene's unit, the unit the record's
// corners X1..Z8 are written in. The record's outline itself stays in the record: it is always
// part of the existing scene and never one of `obstructions`.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kavintor::shading {

enum class LengthUnit { Metre, Foot };

// Existing obstructions stand in both scenes; a removed one stands today and is gone in the
// proposal; a proposed one is only in the proposal.
enum class ObstructionStatus { Existing, Proposed, Removed };

// The site as it stands (existing and removed) or as proposed (existing and proposed).
enum class SceneChoice { Existing, Proposed };

inline bool standsIn(ObstructionStatus status, SceneChoice scene) {
  if (status == ObstructionStatus::Existing) return true;
  return scene == SceneChoice::Proposed ? status == ObstructionStatus::Proposed
                                        : status == ObstructionStatus::Removed;
}

struct Xy {
  double x = 0, y = 0;
};

struct Xyz {
  double x = 0, y = 0, z = 0;
};

// A polyline, opaque from each edge straight down to the ground level (a fence, a wall's top);
// closed, instead the surface of the triangles fanned from corner 1 (an awning, a balcony slab).
struct OutlineShape {
  std::vector<Xyz> corners;
  bool closed = false;
};

// A building: opaque walls on a simple footprint from `base` up to `top`, and a flat roof.
struct BlockShape {
  std::vector<Xy> footprint;
  double base = 0, top = 0;
};

// A tree's crown: a sphere, or an upright ellipsoid when it has a half height. It filters the
// sun rather than hiding it; the trunk casts no shade.
struct TreeShape {
  Xy at;                                  // the trunk
  double crownCentre = 0;                 // height of the crown's centre
  double crownRadius = 0;                 // horizontal radius
  std::optional<double> crownHalfHeight;  // vertical half axis; the radius when absent
  double leafOnTransmission = 0, leafOffTransmission = 0;  // 0 opaque to 1 clear
  // The first and last month (1 to 12) with leaves, wrapping over the new year when the first is
  // the later; absent: May to October north of the equator, November to April south of it.
  std::optional<std::pair<int, int>> leafOnMonths;
};

// One point of a far horizon: a true azimuth (degrees clockwise from north) and an elevation
// (degrees).
struct HorizonSample {
  double azimuth = 0, elevation = 0;
};

// Hills and distant buildings: the same elevation seen from every point, linear in azimuth
// between the samples and around the full circle; opaque.
struct FarHorizonShape {
  std::vector<HorizonSample> profile;
};

using ObstructionShape = std::variant<OutlineShape, BlockShape, TreeShape, FarHorizonShape>;

struct Obstruction {
  std::string name;
  ObstructionStatus status = ObstructionStatus::Existing;
  ObstructionShape shape;
};

// A window or other place whose sun is assessed; `facing` is the true bearing (degrees) the
// window faces, absent when the whole sky counts; points sharing a room name form a room.
struct ScenePoint {
  std::string name;
  Xyz at;
  std::optional<double> facing;
  std::string room;
};

// An open space assessed on a grid of square cells of `spacing` at height `height`.
struct SceneArea {
  std::string name;
  std::vector<Xy> polygon;
  double height = 0;
  double spacing = 0.5;
};

struct Scene {
  LengthUnit unit = LengthUnit::Metre;
  double groundLevel = 0;  // z of the ground, at most 0
  std::vector<Obstruction> obstructions;
  std::vector<ScenePoint> points;
  std::vector<SceneArea> areas;

  // Nothing beyond the defaults: the site behaves as one without a scene.
  bool empty() const {
    return unit == LengthUnit::Metre && groundLevel == 0 && obstructions.empty() &&
           points.empty() && areas.empty();
  }
};

}  // namespace kavintor::shading
