// SPDX-License-Identifier: Apache-2.0
#include "shading/DayPieces.h"

#include <algorithm>

#include "shading/SunDay.h"

namespace kavintor::shading {

// Cuts the day at the given times, asks the predicate once at the middle of each piece and gathers
// the pieces that hold. Neighbouring pieces share the very same boundary value, so an exact
// comparison is enough to join them here.
void extendIntervals(std::vector<Interval>& intervals, long double start, long double end) {
  if (!intervals.empty() && intervals.back().end == start)
    intervals.back().end = end;
  else
    intervals.push_back({start, end});
}

std::vector<Interval> piecesWhere(std::vector<long double> times,
                                  const std::function<bool(long double)>& holds,
                                  const std::vector<Interval>* within) {
  times.push_back(0);
  times.push_back(kSecondsPerDay);
  // Written as a negation so that a NaN is dropped too; it would break the ordering std::sort
  // relies on.
  std::erase_if(times, [](long double t) { return !(t >= 0 && t <= kSecondsPerDay); });
  std::sort(times.begin(), times.end());
  std::vector<Interval> result;
  // Only moves forward, which needs `within` in ascending order, as the pieces are.
  std::size_t next = 0;  // the first interval of `within` not wholly before the piece
  for (std::size_t k = 0; k + 1 < times.size(); ++k) {
    const long double from = times[k], to = times[k + 1];
    if (!(to > from)) continue;
    if (within) {
      while (next < within->size() && (*within)[next].end <= from) ++next;
      if (next == within->size()) break;
      if ((*within)[next].start >= to) continue;
    }
    if (holds((from + to) / 2)) extendIntervals(result, from, to);
  }
  return result;
}

}  // namespace kavintor::shading
