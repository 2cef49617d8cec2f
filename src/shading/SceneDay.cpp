// SPDX-License-Identifier: Apache-2.0
#include "shading/SceneDay.h"

#include <algorithm>
#include <cmath>

#include "shading/DayPieces.h"
#include "shading/SignChanges.h"
#include "solar/Calendar.h"

namespace kavintor::shading {
namespace {

constexpr Vector3 kUp{0, 0, 1};

// How far the sun's path may stray from its guide circle, measured along the pole: the
// declination drifts some 0.2 degrees either way over a day and the air lifts the sun by up to
// a degree at the horizon. 0.05 is three degrees.
constexpr long double kGuideMargin = 0.05L;
// The apparent sun near the horizon moves faster than the sun itself as the air's lift falls
// away; half as fast again covers it.
constexpr long double kGuideSpeedUp = 1.5L;

void append(std::vector<long double>& to, const std::vector<long double>& times) {
  to.insert(to.end(), times.begin(), times.end());
}

}  // namespace

SceneDay::SceneDay(const SceneSurfaces& scene, const SunDay& sun, int dayNumber,
                   const SunConditions& conditions)
    : scene_(scene), sun_(sun), path_(sun, scene.record.wallBearingRad), conditions_(conditions) {
  append(skyTimes_, crossingTimes(path_, kUp, 0));
  if (conditions.minElevationSine != 0)
    append(skyTimes_, crossingTimes(path_, kUp, conditions.minElevationSine));
  const DailyCircle& circle = path_.circle();
  level_ = dot(scene.pole, circle.constant);
  // The classic path is its circle: only the pole's rounding separates them. A circle that
  // does not turn about the site's pole would make every level meaningless: then nothing is
  // passed over.
  margin_ = sun.exact() ? 1e-6L : kGuideMargin;
  if (std::fabs(dot(scene.pole, circle.cosTerm)) + std::fabs(dot(scene.pole, circle.sinTerm)) >
      1e-6L)
    margin_ = 3;
  fastest_ = std::fabs(circle.radiansPerSecond) * (sun.exact() ? 1 + 1e-6L : kGuideSpeedUp);
  const int month = solar::decodeDate(dayNumber).month;
  farHides_.resize(scene.obstructions.size());
  transmissions_.resize(scene.obstructions.size(), 1);
  for (std::size_t i = 0; i < scene.obstructions.size(); ++i) {
    const SceneObstruction& o = scene.obstructions[i];
    if (o.crown) transmissions_[i] = o.crown->transmission(month);
    if (o.horizon) farHides_[i] = farHorizonHidden(*o.horizon);
  }
}

std::vector<Interval> SceneDay::possible(const std::optional<Vector3>& facing) const {
  std::vector<long double> times = skyTimes_;
  if (facing) append(times, crossingTimes(path_, *facing, 0));
  const long double minimum = conditions_.minElevationSine;
  return piecesWhere(times, [&](long double t) {
    const Vector3 s = path_.direction(t);
    return s.z > 0 && s.z >= minimum && (!facing || dot(*facing, s) > 0);
  });
}

// Only where the sun is in the sky but lower than the profile's highest point can the profile
// stand above it. There the sun's elevation less the profile's at its azimuth changes sign at
// the moments looked for; it moves no faster than the sun's elevation plus the profile's
// steepest slope times the azimuth's speed, which is the sun's over the cosine of its elevation.
std::vector<Interval> SceneDay::farHorizonHidden(const FarHorizon& horizon) const {
  const long double top = horizon.highest();
  if (!(top > 0)) return {};
  const long double topSine = std::sin(top);
  std::vector<long double> times = skyTimes_;
  append(times, crossingTimes(path_, kUp, topSine));
  const long double minimum = conditions_.minElevationSine;
  const std::vector<Interval> windows = piecesWhere(times, [&](long double t) {
    const Vector3 s = path_.direction(t);
    return s.z > 0 && s.z >= minimum && s.z < topSine;
  });
  if (windows.empty()) return {};
  const long double wall = scene_.record.wallBearingRad;
  const auto above = [&](long double t) {
    const Vector3 s = path_.direction(t);
    const long double elevation = std::asin(std::clamp(s.z, -1.0L, 1.0L));
    return elevation - horizon.elevationAt(wall + std::atan2(s.y, s.x));
  };
  const long double rate = fastest_ * (1 + horizon.steepest() / std::max(std::cos(top), 1e-3L));
  std::vector<long double> changes;
  for (const Interval& w : windows) {
    changes.push_back(w.start);
    changes.push_back(w.end);
    append(changes, signChanges(above, w.start, w.end, rate));
  }
  return piecesWhere(
      changes, [&](long double t) { return above(t) < 0; }, &windows);
}

}  // namespace kavintor::shading
