// SPDX-License-Identifier: Apache-2.0
#include "diagrams/ChartObstruction.h"

#include <cmath>

#include "diagrams/ChartGeometry.h"
#include "solar/AngleRoutines.h"

namespace kavintor::diagrams {
namespace {

// Row of an elevation angle given as its tangent.
std::optional<int> rowOfSlope(long double slope, float zoom) {
  // The rise is rounded before it is taken from the horizon row: slope 1 at zoom 1 gives 480 ·
  // 0.7854 = 376.99, so 377 and row 103.
  const auto rise = toPixel(zoom * kElevationScalePx * atanl(slope));
  if (!rise) return std::nullopt;
  return kHorizonRowPx - *rise;
}

// A Y of 0 at the far end does not count, so a corner on the centre line is found by the segment
// leaving it, not the one arriving.
bool changesSign(float from, float to) { return (from <= 0 && to > 0) || (from >= 0 && to < 0); }

}  // namespace

std::optional<CentreCrossing> findCentreCrossing(const ObstructionPoints& c) {
  for (int k = 0; k + 1 < kPlanPointCount; ++k) {
    if (!changesSign(c.Y[k], c.Y[k + 1])) continue;
    // The sign change guarantees that the two Y differ, so the divisor is not 0. Y from -2 to 6
    // gives f = 0.25, and X from 4 to 8 then gives Xc = 5.
    const float f = static_cast<float>(-static_cast<long double>(c.Y[k]) /
                                       (static_cast<long double>(c.Y[k + 1]) - c.Y[k]));
    CentreCrossing crossing;
    crossing.index = k;
    crossing.Xc = static_cast<float>((static_cast<long double>(c.X[k + 1]) - c.X[k]) * f + c.X[k]);
    crossing.Zc = static_cast<float>((static_cast<long double>(c.Z[k + 1]) - c.Z[k]) * f + c.Z[k]);
    return crossing;
  }
  return std::nullopt;
}

std::vector<QPoint> chartOutline(const ObstructionPoints& c,
                                 const std::optional<CentreCrossing>& crossing, float zoom) {
  std::vector<QPoint> outline;
  // Stopping at X <= 0 also keeps the division by X below valid.
  for (int i = 0; i < kPlanPointCount && c.X[i] > 0; ++i) {
    const auto across = toPixel(zoom * kTangentScalePx * c.Y[i] / c.X[i]);
    const auto row =
        rowOfSlope(c.Z[i] / static_cast<long double>(solar::Hypotenuse(c.Y[i], c.X[i])), zoom);
    if (across && row) outline.emplace_back(kCentreColumnPx + *across, *row);
    // The crossing follows its own corner, which keeps the vertices in outline order, and is added
    // even when the next corner lies behind the observer. With no vertex before it, it is dropped.
    if (!crossing || crossing->index != i || !(crossing->Xc > 0) || outline.empty()) continue;
    if (const auto centreRow =
            rowOfSlope(crossing->Zc / static_cast<long double>(crossing->Xc), zoom))
      outline.emplace_back(kCentreColumnPx, *centreRow);
  }
  return outline;
}

}  // namespace kavintor::diagrams
