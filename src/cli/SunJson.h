// SPDX-License-Identifier: Apache-2.0
// The JSON line that kavintor-cli prints for one calculation (sun, calc): the model, the day,
// the corrections, the components and both angles in degrees and radians.
#pragma once

#include "solar/PreciseSiteCalculation.h"
#include "solar/Site.h"
#include "solar/SolarState.h"

namespace kavintor::cli {

// Writes {"Model": "classic", "DayCount": ..., ..., "AzimuthRad": ...} and a newline to
// standard output; the angles in degrees are read back from the record the calculation wrote
// them into.
void printSunJson(const solar::SolarState& state, const solar::Site& record);

// The precise model's line: {"Model": "precise", ...}. The keys shared with the classic line
// mean the same (EquationOfTime in seconds, mean time ahead of sundial time positive); keys
// only the classic model has are left out; it adds TrueElevationAngle (without refraction),
// Zenith, the topocentric RightAscension and Declination, DeltaT, and Sunrise, Transit and
// Sunset as the record's clock times "HH:MM:SS" (null when the sun does not rise or set).
void printPreciseSunJson(const solar::SolarState& state, const solar::PreciseResult& result,
                         const solar::Site& record);

}  // namespace kavintor::cli
