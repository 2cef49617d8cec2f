// SPDX-License-Identifier: Apache-2.0
// When a rule looks: its days for a record (in the year of the record's "Date", a solstice by
// the site's hemisphere) and, on each day, its window in the record's clock time.
#pragma once

#include <vector>

#include "assess/Rule.h"
#include "shading/SunDay.h"

namespace kavintor::assess {

// The day numbers a rule that is not an anyOf looks at, in order, none twice. 29 February in a
// year without it is the 28th.
std::vector<int> ruleDays(const Rule& rule, int year, bool southern);

struct ClockWindow {
  long double from = 0, to = 0;  // seconds of the record's clock from midnight
};

// The rule's window on the day whose sun is `sun`, in the record's clock: standard time is an
// hour earlier than the clock when `daylightSaving`; solar time has 12:00 at the sun's transit.
ClockWindow clockWindow(const Rule& rule, const shading::SunDay& sun, bool daylightSaving);

// When the sun crosses the meridian above the horizon's pole side (its transit), seconds of the
// clock day; noon when the day's sun never turns from east to west.
long double sunTransit(const shading::SunDay& sun);

}  // namespace kavintor::assess
