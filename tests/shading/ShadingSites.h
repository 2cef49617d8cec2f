// SPDX-License-Identifier: Apache-2.0
// Sites for the sun-hours tests, and an independent count of the sun at the observer:
// the calculation's own azimuth and elevation at every second of the day, judged in the chart's
// angles (bearing tangent across, elevation tangent over the bearing's cosine up).
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "RayCasting.h"
#include "shading/SiteGeometry.h"
#include "shading/SunlitDay.h"
#include "solar/Calendar.h"
#include "solar/PreciseSiteCalculation.h"
#include "solar/SunPosition.h"

namespace kavintor::shading::testing {

struct Corner {
  double x, y, z;
};

inline solar::Site siteRecord(double latitude, const char* nOrS, double longitude, const char* eOrW,
                              double referenceLong, int y, int m, int d, double wallBearing,
                              std::vector<Corner> corners = {}, bool daylightSaving = false) {
  solar::Site r;
  r.place = {latitude, nOrS, longitude, eOrW, referenceLong};
  r.clock.date = solar::encodeDate(y, m, d);
  r.clock.daylightSaving = daylightSaving;
  r.wall.bearing = wallBearing;
  for (std::size_t i = 0; i < corners.size() && i < r.corners.size(); ++i)
    r.corners[i] = {corners[i].x, corners[i].y, corners[i].z};
  r.firstCornerEmpty = corners.empty();
  return r;
}

// The calculation's sun at a clock time (seconds): elevation and azimuth in degrees.
struct SunAngles {
  double elevation, azimuth;
};

inline void setTime(solar::Site& site, long double seconds) {
  site.clock.time = static_cast<double>(seconds / 86400);
  site.clock.timeEmpty = false;
}

inline SunAngles sunAt(solar::Site site, long double seconds) {
  setTime(site, seconds);
  const solar::SunResult result = solar::calculateSunPosition(site.place, site.clock, {});
  return {result.elevationAngle, result.azimuthAngle};
}

// The precise model's full algorithm at a clock time: apparent elevation and azimuth, degrees.
inline SunAngles preciseSunAt(solar::Site site, long double seconds) {
  setTime(site, seconds);
  const auto result = solar::calculatePreciseSunPosition(site.place, site.clock, {}, {});
  return {static_cast<double>(result.position.topocentric.e),
          static_cast<double>(result.recordAzimuth)};
}

// Whether the sun with these angles reaches the observer, worked out in angles alone.
inline bool reachesObserver(const SunAngles& sun, double wallDeg,
                            const std::vector<Corner>& outline, bool closed,
                            double minElevation = 0) {
  if (!(sun.elevation > 0 && sun.elevation >= minElevation)) return false;
  const double rel = std::remainder(sun.azimuth - wallDeg, 360.0);
  if (!(std::fabs(rel) < 90)) return false;
  const double r = rel * M_PI / 180;
  const double u = std::tan(r), v = std::tan(sun.elevation * M_PI / 180) / std::cos(r);
  std::vector<std::pair<double, double>> p;
  for (const Corner& c : outline) {
    if (!(c.x > 0)) break;
    p.emplace_back(c.y / c.x, c.z / c.x);
  }
  std::vector<std::pair<int, int>> edges;
  for (int i = 0; i + 1 < static_cast<int>(p.size()); ++i) edges.emplace_back(i, i + 1);
  if (closed && p.size() >= 2) edges.emplace_back(static_cast<int>(p.size()) - 1, 0);
  bool inside = false;
  for (const auto& [i, j] : edges) {
    const auto [ua, va] = p[i];
    const auto [ub, vb] = p[j];
    if (closed ? ((ua > u) == (ub > u))
               : (ua == ub || u < std::min(ua, ub) || u > std::max(ua, ub)))
      continue;
    if (va + (vb - va) * (u - ua) / (ub - ua) > v) {
      if (!closed) return false;
      inside = !inside;
    }
  }
  return !inside;
}

// The runs of seconds (sampled at their middles) in which the sun reaches the observer.
inline std::vector<Interval> bruteForceSun(const solar::Site& record,
                                           const std::vector<Corner>& outline, bool closed,
                                           double minElevation = 0,
                                           SunAngles (*at)(solar::Site, long double) = sunAt) {
  const double wall = static_cast<double>(correctedWallBearingRad(record.wall)) * 180 / M_PI;
  return countedRuns([&](int s) {
    return reachesObserver(at(record, s + 0.5L), wall, outline, closed, minElevation);
  });
}

}  // namespace kavintor::shading::testing
