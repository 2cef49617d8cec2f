// SPDX-License-Identifier: Apache-2.0
// The shadows a scene casts on a level plane: for a sun direction, the region of the plane at
// height z that the standing obstructions hide from the sun, as exact polygons (see
// PolygonClipping.h for the rounding).
//
// Each obstruction's shadow is the union of its faces' shadows, each face cut at the plane first
// (only what stands above the plane shades it):
//   - an open outline is a curtain from its polyline down to the scene's ground level;
//   - a closed outline is the triangles fanned from its corner 1;
//   - a block is its footprint's prism from its base to its top; the footprint's own ground
//     counts as shaded, since no sun falls on the plane inside the block;
//   - a tree counts as its crown: the outline the sphere or ellipsoid casts, drawn as a polygon
//     of kCrownOutlineCorners corners, as though the crown were opaque (it filters the sun in
//     the sun-hours work; a plan shows where its shade falls);
//   - a far horizon casts no shadow on a plan: it only hides the sun for the whole site at once,
//     which the sun's position already says.
#pragma once

#include <vector>

#include "shading/PolygonClipping.h"
#include "shading/Scene.h"
#include "shading/Vector3.h"
#include "solar/Site.h"

namespace kavintor::shading {

// Corners of the polygon standing for a crown's shadow (an ellipse).
inline constexpr int kCrownOutlineCorners = 72;

// The longest shadow per unit of height: the sun at about 0.006 degrees. A lower sun's shadows
// are cut there, far beyond any sheet, so the corners stay within the booleans' range.
inline constexpr long double kLongestShadowPerHeight = 1e4;

// The record's own outline as an existing obstruction: the curtain below its polyline through
// corners 1, 2, ... up to the first whose X is not greater than 0. Nothing when it has no corner.
std::vector<Obstruction> recordObstructions(const solar::Site& record);

// The record's outline and the scene's obstructions that stand in `choice`.
std::vector<Obstruction> standingObstructions(const solar::Site& record, const Scene& scene,
                                              SceneChoice choice);

// Where the point `p` falls on the plane z = planeZ along the sun's rays; `sun` is the direction
// toward the sun in the scene's frame, above the horizon.
Xy shadowOf(const Xyz& p, const Vector3& sun, double planeZ);

// The union of the obstructions' shadows on the plane z = planeZ; empty when the sun is not
// above the horizon (nothing casts a shadow; the whole plane is out of the sun).
Region shadowsOnPlane(const std::vector<Obstruction>& obstructions, double groundLevel,
                      const Vector3& sun, double planeZ);

}  // namespace kavintor::shading
