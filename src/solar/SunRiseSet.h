// SPDX-License-Identifier: Apache-2.0
// Sunrise, transit and sunset of the precise sun for one date, by the method of Reda and
// Andreas: the sun's place at 0 h terrestrial time of the day before, of and after the date,
// interpolated to the approximate times and corrected once. Sunrise and sunset are when the
// sun's upper limb touches the horizon with standard refraction (centre 0.8333 degrees below).
#pragma once

#include <optional>

#include "solar/PreciseSun.h"

namespace kavintor::solar::precise {

struct RiseTransitSet {
  long double transit = 0;             // local clock hours, [0, 24)
  std::optional<long double> sunrise;  // none when the sun stays above or below the horizon
  std::optional<long double> sunset;
};

// For the date (year, month, day) at an observer whose clock runs zoneHours ahead of universal
// time. Throws RangeError for a year outside the algorithm's range.
RiseTransitSet riseTransitSet(int year, int month, int day, long double zoneHours,
                              long double deltaT, const Observer& observer);

}  // namespace kavintor::solar::precise
