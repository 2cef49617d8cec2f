// SPDX-License-Identifier: Apache-2.0
// Geometry of the shadow plan: scale, origin, outline and shadow pixels, the wall bearing.
#include "diagrams/PlanGeometry.h"

#include <cmath>
#include <limits>

#include "shading/SiteGeometry.h"
#include "solar/AngleRoutines.h"
#include "solar/Units.h"

namespace kavintor::diagrams {
namespace {

// Row of a corner at distance x along the wall bearing: the largest X sits on row 0.
long double rowOf(float x, float maxX, float scale) {
  // Widened before subtracting, so the difference is not rounded to a float. With maxX 4, x 1 and
  // scale 50 the row is 150.
  return (static_cast<long double>(maxX) - x) * scale;
}

}  // namespace

ObstructionPoints readObstructionPoints(const solar::Site& record) {
  ObstructionPoints points;
  for (int i = 0; i < kPlanPointCount; ++i) {
    points.X[i] = static_cast<float>(record.corners[i].x);
    points.Y[i] = static_cast<float>(record.corners[i].y);
    points.Z[i] = static_cast<float>(record.corners[i].z);
  }
  return points;
}

float largestX(const ObstructionPoints& points) {
  // Starting from point 1 instead of 0 lets a record whose X values are all negative give a
  // negative maximum, and so a negative scale.
  float maxX = points.X[0];
  for (int i = 1; i < kPlanPointCount; ++i)
    if (points.X[i] > maxX) maxX = points.X[i];
  return maxX;
}

PlanFrame planFrame(int clientWidthPx, int clientHeightPx, float maxX, const PlanState& plan) {
  PlanFrame frame;
  frame.HalfHeight = clientHeightPx / 2;
  frame.OriginX = clientWidthPx / 2 + (plan.PlanOffsetUsed ? plan.PlanOffset : 0);
  if (maxX == 0) throw PlanArithmeticError(std::string(kDivisionByZeroMessage));
  // A HalfHeight of 187 and a maxX of 4 give 46.75 pixels per unit: X 4 then falls on row 0 and X
  // 0 on row 187, the observer's.
  frame.PlanScale = static_cast<float>(static_cast<long double>(frame.HalfHeight) / maxX);
  return frame;
}

int planPixel(long double value) {
  const long double rounded = std::nearbyint(value);
  // Asked as "not in range" because a NaN fails both comparisons and so throws too. The test must
  // come before the cast, which is undefined for a value that does not fit.
  if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
        rounded <= std::numeric_limits<std::int32_t>::max()))
    throw PlanArithmeticError(std::string(kInvalidPixelMessage));
  return static_cast<int>(rounded);
}

int outlineLineEnds(const ObstructionPoints& points) {
  int ends = 0;
  // The first X not above 0 ends the outline even if larger ones follow: X values 5, 5, 0, 3 give
  // 1. Point 1 is not tested.
  for (int i = 1; i < kPlanPointCount && points.X[i] > 0; ++i) ++ends;
  return ends;
}

int shadowPointCount(const ObstructionPoints& points) {
  int count = 0;
  // Here point 1 is tested as well, so the same 5, 5, 0, 3 give 2, and a first X of 0 gives no
  // shadow.
  for (int i = 0; i < kPlanPointCount && points.X[i] > 0; ++i) ++count;
  return count;
}

PixelPoint outlinePixel(const ObstructionPoints& points, int index, const PlanFrame& frame,
                        float maxX, bool lineEnd) {
  // The offset is rounded on its own and the origin added in long double, so a large sum reaches
  // the range check in planPixel instead of overflowing an int.
  const long double col = static_cast<long double>(frame.OriginX) +
                          planPixel(static_cast<long double>(points.Y[index]) * frame.PlanScale);
  const long double row =
      static_cast<long double>(planPixel(rowOf(points.X[index], maxX, frame.PlanScale))) +
      (lineEnd ? 1 : 0);
  return {planPixel(col), planPixel(row)};
}

float clampedSin(float elevationRad) {
  return solar::ClampDivisor(static_cast<float>(std::sin(static_cast<long double>(elevationRad))));
}

float bearingDelta(float azimuthRad, float wallBearingRad) {
  return static_cast<float>(static_cast<long double>(azimuthRad) - wallBearingRad);
}

ShadowPoint shadowPoint(float x, float y, float z, const PlanFrame& frame, float maxX,
                        const SunOnPlan& sun) {
  const long double e = sun.ElevationRad;
  const long double d = sun.BearingDelta;
  const long double lift = std::cos(e) * z;  // Z cot(E) once divided by the clamped sine
  ShadowPoint shadow;
  // With Z 2, an elevation of 45 degrees and BearingDelta 0, the shadow lies 2 units further down
  // the picture than its corner.
  shadow.ShadowRow = static_cast<float>(
      (lift * std::cos(d) / sun.ClampedSin + (static_cast<long double>(maxX) - x)) *
      frame.PlanScale);
  // Subtracted because the shadow falls away from the sun: the same corner with a BearingDelta of
  // a quarter turn has its shadow 2 units to the left.
  shadow.ShadowCol =
      static_cast<float>((static_cast<long double>(y) * frame.PlanScale + frame.OriginX) -
                         (lift * std::sin(d) / sun.ClampedSin) * frame.PlanScale);
  return shadow;
}

}  // namespace kavintor::diagrams
