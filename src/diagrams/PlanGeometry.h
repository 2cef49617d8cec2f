// SPDX-License-Identifier: Apache-2.0
// Geometry of the shadow plan: where the obstruction's corners and their shadows fall on the
// plan picture. Seen from above, +X (the wall bearing's direction) points up the picture and +Y
// to the right; the observer stands at (OriginX, HalfHeight) and one scale serves both axes,
// chosen so that the largest X of the record lies on the top row.
//
// Widths follow the model: the record's points, the scale and the shadow positions are 32-bit
// floats; arithmetic between two stores is extended precision; a pixel is the nearest integer,
// halves to even.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "diagrams/PlanState.h"
#include "platform/errors/UserError.h"
#include "solar/Site.h"

namespace kavintor::diagrams {

// Corners of the obstruction per record.
inline constexpr int kPlanPointCount = 8;
// Width of the plan picture, pixels; its height is the plan window's client height.
inline constexpr int kPlanImageWidthPx = 1000;

// A largest X of 0 gives the plan no scale; the message the error box shows for it.
inline constexpr std::string_view kDivisionByZeroMessage = "Floating point division by zero";
// A pixel position beyond the 32-bit integer range (or no number at all).
inline constexpr std::string_view kInvalidPixelMessage = "Invalid floating point operation";

// An arithmetic failure of the drawing, carrying the message the error box shows.
class PlanArithmeticError : public platform::UserError {
 public:
  using platform::UserError::UserError;
};

// The site's corners (index 0 holds point 1) as 32-bit floats, in the user's unit of length.
struct ObstructionPoints {
  std::array<float, kPlanPointCount> X{};
  std::array<float, kPlanPointCount> Y{};
  std::array<float, kPlanPointCount> Z{};
};

ObstructionPoints readObstructionPoints(const solar::Site& site);

// The largest of all eight X values, also those after a point that ends the outline.
float largestX(const ObstructionPoints& points);

// Where the observer stands on the picture and how many pixels one unit of length spans.
struct PlanFrame {
  int HalfHeight = 0;   // observer's row: half the client height, remainder dropped
  int OriginX = 0;      // observer's column: half the client width, plus the shift when used
  float PlanScale = 0;  // pixels per unit of length; negative when every X is negative
};

// Throws PlanArithmeticError(kDivisionByZeroMessage) when maxX is 0.
PlanFrame planFrame(int clientWidthPx, int clientHeightPx, float maxX, const PlanState& plan);

// The nearest integer to value, halves to even. Throws PlanArithmeticError(kInvalidPixelMessage)
// when it lies outside the 32-bit integer range or is not a number.
int planPixel(long double value);

// Number of line ends of the outline after its starting point 1: points 2, 3, ... as long as
// their X is greater than 0.
int outlineLineEnds(const ObstructionPoints& points);

// Number of shadow points: points 1, 2, ... as long as their X is greater than 0.
int shadowPointCount(const ObstructionPoints& points);

struct PixelPoint {
  int col = 0;
  int row = 0;
  bool operator==(const PixelPoint&) const = default;
};

// Pixel of corner `index` (0-based) of the outline. Line ends (every point but the start) lie one
// row lower than the corner's own row; the shadow has no such offset.
PixelPoint outlinePixel(const ObstructionPoints& points, int index, const PlanFrame& frame,
                        float maxX, bool lineEnd);

// sin(elevation) as a 32-bit float, kept at least 0.000174532 in magnitude (ClampDivisor) since
// it divides the shadow length.
float clampedSin(float elevationRad);

// The sun's azimuth relative to the wall bearing, radians (32-bit).
float bearingDelta(float azimuthRad, float wallBearingRad);

// The sun's direction as the shadow needs it.
struct SunOnPlan {
  float ElevationRad = 0;
  float BearingDelta = 0;
  float ClampedSin = 0;
};

// Pixel position of the shadow of one corner before rounding: the corner moved Z cot(E) straight
// away from the sun, as 32-bit floats.
struct ShadowPoint {
  float ShadowRow = 0;
  float ShadowCol = 0;
};

ShadowPoint shadowPoint(float x, float y, float z, const PlanFrame& frame, float maxX,
                        const SunOnPlan& sun);

}  // namespace kavintor::diagrams
