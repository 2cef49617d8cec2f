// SPDX-License-Identifier: Apache-2.0
#include "shading/SunlitDay.h"

#include <algorithm>
#include <cmath>

#include "shading/Crossings.h"
#include "shading/DayPieces.h"

namespace kavintor::shading {
namespace {

class MomentsOfChange {
 public:
  MomentsOfChange(const WallFrameDay& day, const SiteGeometry& site,
                  const ProjectedOutline& outline)
      : day_(day), site_(site), outline_(outline) {}

  std::vector<long double> collect(const SunConditions& conditions) {
    add(crossingTimes(day_, {0, 0, 1}, 0));  // the horizon
    if (conditions.minElevationSine != 0)
      add(crossingTimes(day_, {0, 0, 1}, conditions.minElevationSine));
    add(crossingTimes(day_, {1, 0, 0}, 0));  // the wall's plane
    for (const auto& [i, j] : outline_.edges()) addEdge(i, j);
    if (site_.mode == OutlineMode::BelowOutline)
      for (int i = 0; i < static_cast<int>(site_.outline.size()); ++i) addBelowCorner(i);
    times_.push_back(0);
    times_.push_back(kSecondsPerDay);
    std::erase_if(times_, [](long double t) { return !(t >= 0 && t <= kSecondsPerDay); });
    std::sort(times_.begin(), times_.end());
    return times_;
  }

 private:
  void add(const std::vector<long double>& times) {
    times_.insert(times_.end(), times.begin(), times.end());
  }

  // Where the sun crosses the edge's plane within the edge's span, which is measured along the
  // edge: an edge seen end-on (a vertical one, at a single bearing) has a span only upward.
  void addEdge(int i, int j) {
    const Vector3& a = site_.outline[i];
    const Vector3& b = site_.outline[j];
    for (const auto& [t, s] : crossings(day_, cross(a, b), 0))
      if (s.x > 0 && spansDirection(a, b, s)) times_.push_back(t);
  }

  // Where the sun passes beneath a corner: an end of the outline, or where it turns back. The
  // slack is an angle, carried onto the plane one unit in front.
  void addBelowCorner(int i) {
    const Vector3& p = site_.outline[i];
    const auto [u, v] = outline_.points()[i];
    const long double slack = kSpanSlack * (1 + u * u) * (1 + v * v);
    for (const auto& [t, s] : crossings(day_, {p.y, -p.x, 0}, 0))
      if (s.x > 0 && s.z / s.x <= v + slack) times_.push_back(t);
  }

  const WallFrameDay& day_;
  const SiteGeometry& site_;
  const ProjectedOutline& outline_;
  std::vector<long double> times_;
};

}  // namespace

SunlitDay sunlitDay(const SunDay& day, const SiteGeometry& site, const SunConditions& conditions) {
  const WallFrameDay wallDay(day, site.wallBearingRad);
  const ProjectedOutline outline(site);
  const std::vector<long double> times =
      MomentsOfChange(wallDay, site, outline).collect(conditions);
  SunlitDay result;
  for (std::size_t k = 0; k + 1 < times.size(); ++k) {
    const long double from = times[k], to = times[k + 1];
    if (!(to > from)) continue;
    const Vector3 s = wallDay.direction((from + to) / 2);
    if (!possibleSun(s, conditions)) continue;
    extendIntervals(result.possible, from, to);
    if (!outline.hides(s)) extendIntervals(result.sun, from, to);
  }
  return result;
}

long double totalSeconds(const std::vector<Interval>& intervals) {
  long double total = 0;
  for (const Interval& i : intervals) total += i.length();
  return total;
}

long double secondsWithin(const std::vector<Interval>& intervals, long double from,
                          long double to) {
  long double total = 0;
  for (const Interval& i : intervals)
    total += std::max(0.0L, std::min(i.end, to) - std::max(i.start, from));
  return total;
}

long double longestWithin(const std::vector<Interval>& intervals, long double from,
                          long double to) {
  long double longest = 0;
  for (const Interval& i : intervals)
    longest = std::max(longest, std::min(i.end, to) - std::max(i.start, from));
  return longest;
}

}  // namespace kavintor::shading
