// SPDX-License-Identifier: Apache-2.0
// Site records for the sun-hours tests, and an independent count of the sun at the observer:
// the calculation's own azimuth and elevation at every second of the day, judged in the chart's
// angles (bearing tangent across, elevation tangent over the bearing's cosine up).
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "RayCasting.h"
#include "records/PlainSiteRecord.h"
#include "shading/SiteGeometry.h"
#include "shading/SunlitDay.h"
#include "solar/Calendar.h"
#include "solar/PreciseSiteCalculation.h"
#include "solar/SunPosition.h"

namespace kavintor::shading::testing {

struct Corner {
  double x, y, z;
};

inline records::PlainSiteRecord siteRecord(double latitude, const char* nOrS, double longitude,
                                           const char* eOrW, double referenceLong, int y, int m,
                                           int d, double wallBearing,
                                           std::vector<Corner> corners = {},
                                           bool daylightSaving = false) {
  records::PlainSiteRecord r;
  r.set("Latitude", latitude);
  r.set("N or S", std::string(nOrS));
  r.set("Longitude", longitude);
  r.set("E or W", std::string(eOrW));
  r.set("Reference Long.", referenceLong);
  r.set("Date", solar::encodeDate(y, m, d));
  r.set("Daylight saving?", daylightSaving);
  r.set("Wall Bearing", wallBearing);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    r.set("X" + n, corners[i].x);
    r.set("Y" + n, corners[i].y);
    r.set("Z" + n, corners[i].z);
  }
  return r;
}

// The calculation's sun at a clock time (seconds): elevation and azimuth in degrees.
struct SunAngles {
  double elevation, azimuth;
};

inline SunAngles sunAt(records::PlainSiteRecord record, long double seconds) {
  record.set("Time", static_cast<double>(seconds / 86400));
  const solar::Site site = record;
  const solar::SunResult result = solar::calculateSunPosition(site.place, site.clock, {});
  return {result.elevationAngle, result.azimuthAngle};
}

// The precise model's full algorithm at a clock time: apparent elevation and azimuth, degrees.
inline SunAngles preciseSunAt(records::PlainSiteRecord record, long double seconds) {
  record.set("Time", static_cast<double>(seconds / 86400));
  const solar::Site site = record;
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
inline std::vector<Interval> bruteForceSun(
    const records::PlainSiteRecord& record, const std::vector<Corner>& outline, bool closed,
    double minElevation = 0, SunAngles (*at)(records::PlainSiteRecord, long double) = sunAt) {
  const double wall =
      static_cast<double>(correctedWallBearingRad(solar::Site(record).wall)) * 180 / M_PI;
  return countedRuns([&](int s) {
    return reachesObserver(at(record, s + 0.5L), wall, outline, closed, minElevation);
  });
}

}  // namespace kavintor::shading::testing
