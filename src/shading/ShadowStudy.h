// SPDX-License-Identifier: Apache-2.0
// The shadows a planning application shows: for each date and clock time asked, the shadows of
// the existing and the proposed scene on the ground level, where they overlap and where they
// differ, and how much of each of the scene's areas is in sun in either scene. Values only; the
// sheets that draw them live in diagrams/ShadowSheets.h.
//
// The scene's frame is the record's (see Scene.h): the record's own outline always stands, as an
// existing curtain below its polyline. Times are seconds of the clock day: the record's clock
// (its daylight-saving flag applied to every date), or standard time when asked.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "shading/PolygonClipping.h"
#include "shading/Scene.h"
#include "shading/SunChecks.h"
#include "shading/Vector3.h"
#include "solar/PreciseSiteCalculation.h"
#include "solar/Site.h"
#include "solar/SunModel.h"

namespace kavintor::shading {

enum class TimeBase { Clock, Standard };

// A date as the user gives it: a day number (day 0 = 30 December 1899) or a named date in the
// record's year, placed by the site's hemisphere.
using StudyDate = std::variant<int, NamedDate>;

struct ShadowStudyRequest {
  std::vector<StudyDate> dates;    // none: the record's "Date"
  std::vector<long double> times;  // seconds of the day; none: every hour from 09:00 to 15:00
  TimeBase timeBase = TimeBase::Clock;
  bool compare = true;  // existing against proposed; off: the proposed scene alone
  solar::SunModel model = solar::SunModel::Classic;
  solar::PreciseOptions air;  // the precise model's air and clock
};

// One area at one moment, in square units of the scene.
struct AreaSun {
  std::string name;
  double area = 0;
  double sunlitExisting = 0, sunlitProposed = 0;
};

struct ShadowMoment {
  int dayNumber = 0;
  long double seconds = 0;
  bool daylightSaving = false;  // the clock the time is read on: one hour ahead of standard
  double azimuthDeg = 0;        // true azimuth of the sun, clockwise from north
  double elevationDeg = 0;
  bool sunUp = false;
  Vector3 sun;  // toward the sun in the scene's frame (unit length)
  // On the ground level: each scene's shadow, then where both shade, where only the proposal
  // shades (the additional shadow) and where only the existing scene shades (sun given back).
  // Without the comparison `existing` stays empty and `proposed` is the scene's shadow.
  Region existing, proposed;
  Region both, additional, returned;
  std::vector<AreaSun> areas;
};

struct ShadowStudy {
  std::string modelName;  // "classic" or "precise"
  bool compare = true;
  TimeBase timeBase = TimeBase::Clock;
  std::vector<ShadowMoment> moments;  // date by date, each in the order of the times
};

// The default times: every hour from 09:00 to 15:00.
std::vector<long double> defaultStudyTimes();

// The day number a study date stands for at this site.
int studyDay(const solar::Site& record, const StudyDate& date);

// Throws what the sun model throws for the site (solar::PreciseSiteError, RangeError) and
// PolygonRangeError for a scene too far out to clip.
ShadowStudy computeShadowStudy(const solar::Site& record, const Scene& scene,
                               const ShadowStudyRequest& request);

}  // namespace kavintor::shading
