// SPDX-License-Identifier: Apache-2.0
// The JSON line that kavintor-cli prints for one calculation (sun, calc): the model, the day,
// the corrections, the components and both angles in degrees and radians.
#pragma once

#include "shading/SunModel.h"

namespace kavintor::cli {

// Writes the line of one calculation and a newline to standard output. The classic model's line
// is {"Model": "classic", "DayCount": ..., ..., "AzimuthRad": ...}. The precise model's line is
// {"Model": "precise", ...}: the keys shared with the classic line mean the same (EquationOfTime
// in seconds, mean time ahead of sundial time positive); keys only the classic model has are left
// out; it adds TrueElevationAngle (without refraction), Zenith, the topocentric RightAscension and
// Declination, DeltaT, and Sunrise, Transit and Sunset as the record's clock times "HH:MM:SS"
// (null when the sun does not rise or set).
void printSunJson(const shading::SitePosition& result);

}  // namespace kavintor::cli
