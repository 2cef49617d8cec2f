// SPDX-License-Identifier: Apache-2.0
// Geometry of the sun path chart: the wall's bearing and tangent, the two scales, the in-front
// test and the rounding of a real position to a pixel.
//
// The chart's horizontal axis is the tangent of the bearing relative to the wall (1000·z pixels
// per unit, the wall's direction at x = 500); the vertical axis is the elevation angle (480·z
// pixels per radian, the horizon on row 480). z is the zoom. Angles are radians; widths follow
// the model: values stored between steps are 32-bit floats, arithmetic is extended precision.
#pragma once

#include <optional>

#include "solar/Site.h"

namespace kavintor::diagrams {

// Size of the chart bitmap, pixels.
inline constexpr int kChartWidthPx = 1000;
inline constexpr int kChartHeightPx = 500;
// Column of the wall's own direction (relative bearing 0) and row of the horizon, pixels.
inline constexpr int kCentreColumnPx = 500;
inline constexpr int kHorizonRowPx = 480;
// Pixels per unit of relative-bearing tangent, and per radian of elevation, at zoom 1.
inline constexpr long double kTangentScalePx = 1000;
inline constexpr long double kElevationScalePx = 480;
// Farthest a computed position may lie from the origin and still be drawn, pixels: far off the
// chart, yet well inside the range where pixel arithmetic and the paint engines are exact.
inline constexpr long double kPixelLimit = 1 << 24;

// The direction the wall faces, corrected for the magnetic variation.
struct Wall {
  float bearingRad = 0;  // W: from north toward east; not reduced to any range
  float tangent = 0;     // T: tan W, its cosine kept away from 0 by ClampDivisor
};

// The site's wall turned by the magnetic variation (shading::correctedWallBearingRad, shared
// with the shadow plan and the sun hours).
Wall readWall(const solar::Site& site);

// A real position rounded to the nearest pixel, halves to even; nothing when it is not a number
// or lies beyond kPixelLimit, so such a position is left undrawn instead of wrapping.
std::optional<int> toPixel(long double position);

// Whether the sun at azimuth a (radians, [0, 2 pi)) stands in front of a wall facing W: the
// difference a - W reduced to (-pi, pi] lies strictly within a quarter turn. Comparing a with
// W -+ pi/2 as they stand would lose, for a wall facing within a quarter turn of north, the sky
// in front of it on the far side of north (for a wall facing due north, all of the west). For
// walls facing between east and west through south both tests agree.
bool inFrontOfWall(float azimuthRad, float wallRad);

}  // namespace kavintor::diagrams
