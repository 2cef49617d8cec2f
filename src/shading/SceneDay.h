// SPDX-License-Identifier: Apache-2.0
// One day of a scene's sun, worked out once for every point assessed on it: the sun's path in
// the scene's frame, when it is above the horizon (and the minimum elevation), when the far
// horizon hides it (the same from every point), and what each crown lets through that month.
#pragma once

#include <optional>
#include <vector>

#include "shading/Crossings.h"
#include "shading/SceneSurfaces.h"
#include "shading/SunDay.h"
#include "shading/SunlitDay.h"
#include "shading/Visibility.h"

namespace kavintor::shading {

class SceneDay {
 public:
  // The day `dayNumber` of `sun` over `scene`; both must outlive this day.
  SceneDay(const SceneSurfaces& scene, const SunDay& sun, int dayNumber,
           const SunConditions& conditions);

  const SceneSurfaces& scene() const { return scene_; }
  const SunDay& sun() const { return sun_; }
  // The sun's path in the scene's frame.
  const WallFrameDay& path() const { return path_; }
  const SunConditions& conditions() const { return conditions_; }

  // When the sun is above the horizon and the minimum elevation and, given a facing (a
  // horizontal normal in the frame), in front of that plane.
  std::vector<Interval> possible(const std::optional<Vector3>& facing) const;

  // When obstruction `index`, a far horizon, stands above the sun; empty for the other kinds.
  const std::vector<Interval>& farHorizonHides(std::size_t index) const { return farHides_[index]; }
  // The share of the sun crown `index` lets through this day (leaves on or off by the month).
  long double transmission(std::size_t index) const { return transmissions_[index]; }

  // The sun's daily circle as seen along the pole: every direction on it has pole·s = level(),
  // give or take margin() where the path only nearly follows the circle.
  long double level() const { return level_; }
  long double margin() const { return margin_; }
  // The fastest the sun can move across the sky, radians per second (with room to spare for the
  // air's lift near the horizon).
  long double fastest() const { return fastest_; }

 private:
  std::vector<Interval> farHorizonHidden(const FarHorizon& horizon) const;

  const SceneSurfaces& scene_;
  const SunDay& sun_;
  WallFrameDay path_;
  SunConditions conditions_;
  std::vector<long double> skyTimes_;  // where the sun crosses the horizon or minimum elevation
  std::vector<std::vector<Interval>> farHides_;
  std::vector<long double> transmissions_;
  long double level_ = 0, margin_ = 0, fastest_ = 0;
};

}  // namespace kavintor::shading
