// SPDX-License-Identifier: Apache-2.0
#include "diagrams/ChartGeometry.h"

#include <cmath>

#include "shading/SiteGeometry.h"
#include "solar/AngleRoutines.h"
#include "solar/Units.h"

namespace kavintor::diagrams {

using solar::kPi;
using solar::kTwoPi;

Wall readWall(const solar::Site& record) {
  Wall wall;
  wall.bearingRad = shading::correctedWallBearingRad(record.wall);
  const float cosine = solar::ClampDivisor(static_cast<float>(cosl(wall.bearingRad)));
  wall.tangent = static_cast<float>(sinl(wall.bearingRad) / cosine);
  return wall;
}

std::optional<int> toPixel(long double position) {
  const long double rounded = std::nearbyintl(position);
  // Tested before the cast, because converting a long double outside int's range is undefined.
  // Halves go to even in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
  if (!std::isfinite(rounded) || std::fabs(rounded) > kPixelLimit) return std::nullopt;
  return static_cast<int>(rounded);
}

bool inFrontOfWall(float azimuthRad, float wallRad) {
  long double difference =
      std::fmod(static_cast<long double>(azimuthRad) - wallRad, kTwoPi);  // (-2 pi, 2 pi)
  // The remainder is under one turn either way, so a single correction is enough: azimuth 350° and
  // wall 10° give 340°, then -20°, in front.
  if (difference > kPi) difference -= kTwoPi;
  if (difference <= -kPi) difference += kTwoPi;
  return -kPi / 2 < difference && difference < kPi / 2;
}

}  // namespace kavintor::diagrams
