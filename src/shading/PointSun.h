// SPDX-License-Identifier: Apache-2.0
// The sun at one point of a scene over one day, found from the moments of change rather than by
// sampling: when it reaches the point with nothing in its way, when only crowns filter it (and
// how much they let through), and how much of it each obstruction takes on its own.
//
// The one entry point for every assessment: a window, a room's windows, an area's cells. Work
// out the day once (SceneDay: the sun's path, the horizon, the far horizon, the crowns' leaves)
// and each point once (PointView), then ask pointDay for every pair:
//
//   const SceneSurfaces scene = sceneSurfaces(record, sceneValue, SceneChoice::Proposed, mode);
//   std::vector<PointView> points;  // one per window or cell, kept for every day
//   model.forEachDay(first, last, [&](int n, const SunDay& sun) {
//     const SceneDay day(scene, sun, n, conditions);
//     for (const PointView& p : points) use(pointDay(day, p));
//   });
#pragma once

#include <vector>

#include "shading/PointView.h"
#include "shading/SceneDay.h"
#include "shading/SunlitDay.h"

namespace kavintor::shading {

// A stretch of sun seen through crowns: the share of it that passes them all.
struct FilteredInterval {
  long double start = 0, end = 0;
  long double transmission = 1;
  long double length() const { return end - start; }
};

struct PointDay {
  // Above the horizon and the minimum elevation, in front of the point's facing: the sun the
  // point would have with nothing standing around it.
  std::vector<Interval> possible;
  std::vector<Interval> clear;             // the sun reaches the point, nothing in its way
  std::vector<FilteredInterval> filtered;  // the sun passes crowns only
  // Per obstruction of the scene (in its order): the clear sun the point would gain were that
  // obstruction alone taken away.
  std::vector<long double> lostSeconds;

  long double clearSeconds() const;
  long double filteredSeconds() const;
  // The clear sun and the filtered sun weighed by the share the crowns let through.
  long double effectiveSeconds() const;
};

// The day's sun at the point. At the observer with the record's outline alone this is the
// record's own day (sunlitDay) to the last digit.
PointDay pointDay(const SceneDay& day, const PointView& point);

// The parts of `from` outside `taken`; both in order and apart, as the day's intervals are.
std::vector<Interval> intervalsWithout(const std::vector<Interval>& from,
                                       const std::vector<Interval>& taken);

}  // namespace kavintor::shading
