// The JSON line that kavintor-cli prints for one calculation (sun, calc): the day, the
// corrections, the components and both angles in degrees and radians.
#pragma once

#include "solar/SiteRecord.h"
#include "solar/SolarState.h"

namespace kavintor::cli {

// Writes {"DayCount": ..., ..., "AzimuthRad": ...} and a newline to standard output; the
// angles in degrees are read back from the record the calculation wrote them into.
void printSunJson(const solar::SolarState& state, const solar::SiteRecord& record);

}  // namespace kavintor::cli
