// SPDX-License-Identifier: Apache-2.0
// When the sun reaches the observer over one day, found from the exact moments of change rather
// than by sampling: where the sun's path crosses the horizon (or the minimum elevation), the
// wall's plane, the plane of each edge of the outline with the observer, and the vertical plane
// through each corner. Between two such moments nothing changes, so one look at the middle of
// each piece decides it.
#pragma once

#include <vector>

#include "shading/SiteGeometry.h"
#include "shading/SunDay.h"
#include "shading/Visibility.h"

namespace kavintor::shading {

// A stretch of the day, seconds of the record's clock from midnight.
struct Interval {
  long double start = 0, end = 0;
  long double length() const { return end - start; }
};

struct SunlitDay {
  std::vector<Interval> sun;       // the sun reaches the observer
  std::vector<Interval> possible;  // it would without the obstruction: above the horizon, in front
};

SunlitDay sunlitDay(const SunDay& day, const SiteGeometry& site, const SunConditions& conditions);

// The length of the intervals, all of it or the part within [from, to].
long double totalSeconds(const std::vector<Interval>& intervals);
long double secondsWithin(const std::vector<Interval>& intervals, long double from, long double to);
// The longest stretch within [from, to].
long double longestWithin(const std::vector<Interval>& intervals, long double from, long double to);

}  // namespace kavintor::shading
