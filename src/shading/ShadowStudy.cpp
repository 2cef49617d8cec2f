// SPDX-License-Identifier: Apache-2.0
#include "shading/ShadowStudy.h"

#include <algorithm>
#include <cmath>

#include "shading/PlaneShadows.h"
#include "shading/SiteGeometry.h"
#include "shading/SunHours.h"
#include "shading/SunModel.h"
#include "solar/Calendar.h"
#include "solar/Units.h"

namespace kavintor::shading {
namespace {

// Turns dates and clock times into sun directions and clips the shadows they cast on horizontal
// planes. computeShadowStudy prepares the sun model, both scenes' obstructions and the areas'
// polygons once, then walks the dates and, within each, the times. Each moment gets its ground
// shadows first, then every area's sunlit figures on a plane at that area's own height.
constexpr long double kHour = 3600;

// The scenes' obstructions and the planes their areas lie on, worked out once for all moments.
struct StandingScenes {
  std::vector<Obstruction> existing, proposed;
};

Region areaPolygon(const SceneArea& area) { return unite(std::vector<Ring>{area.polygon}); }

// The result is an area in the scene's square units, not a fraction. A sun at or below the horizon
// gives 0 before any shadow is worked out.
double sunlitShare(const Region& polygon, const std::vector<Obstruction>& standing,
                   double groundLevel, const Vector3& sun, double height) {
  if (!(sun.z > 0)) return 0;
  return area(subtract(polygon, shadowsOnPlane(standing, groundLevel, sun, height)));
}

// Needs both scenes' shadows in place. With 10 units shaded now, 12 as proposed and 8 shared, both
// is 8, additional 4 and returned 2.
void compareScenes(ShadowMoment& m) {
  m.both = intersect(m.existing, m.proposed);
  m.additional = subtract(m.proposed, m.existing);
  m.returned = subtract(m.existing, m.proposed);
}

}  // namespace

std::vector<long double> defaultStudyTimes() {
  std::vector<long double> times;
  for (int hour = 9; hour <= 15; ++hour) times.push_back(hour * kHour);
  return times;
}

// A day number passes through unchanged; a named date takes its year from the record's date.
int studyDay(const solar::Site& record, const StudyDate& date) {
  if (const int* day = std::get_if<int>(&date)) return *day;
  const int recordYear = solar::decodeDate(record.clock.date).year;
  return namedDateDay(std::get<NamedDate>(date), recordYear, southernSite(record));
}

ShadowStudy computeShadowStudy(const solar::Site& record, const Scene& scene,
                               const ShadowStudyRequest& request) {
  solar::Site clockSite = record;
  // Cleared on a copy, so the caller's record keeps its own flag.
  if (request.timeBase == TimeBase::Standard) clockSite.clock.daylightSaving = false;
  const auto model = makeSunModel(clockSite, request.model, request.air);
  SiteGeometry frame;
  frame.wallBearingRad = correctedWallBearingRad(record.wall);

  StandingScenes standing{standingObstructions(record, scene, SceneChoice::Existing),
                          standingObstructions(record, scene, SceneChoice::Proposed)};
  std::vector<Region> areaPolygons;
  for (const SceneArea& a : scene.areas) areaPolygons.push_back(areaPolygon(a));

  ShadowStudy study;
  study.modelName = model->name();
  study.compare = request.compare;
  study.timeBase = request.timeBase;
  std::vector<StudyDate> dates = request.dates;
  if (dates.empty()) dates.push_back(static_cast<int>(record.clock.date));
  const std::vector<long double> times =
      request.times.empty() ? defaultStudyTimes() : request.times;
  for (const StudyDate& date : dates) {
    const int dayNumber = studyDay(record, date);
    const auto day = model->day(dayNumber);
    for (const long double seconds : times) {
      ShadowMoment m;
      m.dayNumber = dayNumber;
      m.seconds = seconds;
      m.daylightSaving = clockSite.clock.daylightSaving;
      const Vector3 enu = day->direction(seconds);
      // East over north gives the angle clockwise from north, but atan2 stops at 180, so western
      // suns get a full turn added: due west is -90 + 360 = 270.
      m.azimuthDeg =
          static_cast<double>(std::atan2(enu.x, enu.y) * 180 / solar::kPi + (enu.x < 0 ? 360 : 0));
      // Rounding can push a unit vector's z just past 1, where asin has no value.
      m.elevationDeg =
          static_cast<double>(std::asin(std::clamp(enu.z, -1.0L, 1.0L)) * 180 / solar::kPi);
      m.sunUp = enu.z > 0;
      const Vector3 sun = frame.toWallFrame(enu);
      m.sun = sun;
      const double ground = scene.groundLevel;
      if (request.compare) m.existing = shadowsOnPlane(standing.existing, ground, sun, ground);
      m.proposed = shadowsOnPlane(standing.proposed, ground, sun, ground);
      if (request.compare) compareScenes(m);
      for (std::size_t k = 0; k < scene.areas.size(); ++k) {
        const SceneArea& a = scene.areas[k];
        AreaSun figures{a.name, area(areaPolygons[k]), 0, 0};
        figures.sunlitProposed =
            sunlitShare(areaPolygons[k], standing.proposed, ground, sun, a.height);
        // Without a comparison this repeats the proposed figure, although the existing shadow
        // stays empty.
        figures.sunlitExisting =
            request.compare ? sunlitShare(areaPolygons[k], standing.existing, ground, sun, a.height)
                            : figures.sunlitProposed;
        m.areas.push_back(std::move(figures));
      }
      study.moments.push_back(std::move(m));
    }
  }
  return study;
}

}  // namespace kavintor::shading
