// SPDX-License-Identifier: Apache-2.0
// The sun-hours answer for a point of a site's scene, in the existing scene or the proposed
// one: the record's answer (intervals, totals, check) counting only the sun nothing filters,
// with the sun through crowns beside it and the hours each obstruction takes. The command line
// and the Sun Hours window both ask here.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shading/PointSun.h"
#include "shading/Scene.h"
#include "shading/SceneSurfaces.h"
#include "shading/SunHours.h"
#include "shading/SunModel.h"
#include "shading/YearHours.h"
#include "solar/Site.h"

namespace kavintor::shading {

// A point the scene does not have. what() is the message for the user.
class UnknownPointError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

struct ObstructionHours {
  std::string name;
  ObstructionKind kind = ObstructionKind::Outline;
  ObstructionStatus status = ObstructionStatus::Existing;
  long double lostHours = 0;  // the clear sun the point would gain were it alone taken away
};

struct SceneHoursAnswer {
  SunHoursAnswer sun;  // its day's sun is the clear sun; a check counts only that
  std::vector<FilteredInterval> filtered;
  long double filteredHours = 0;
  long double effectiveHours = 0;              // the clear hours and the filtered ones weighed
  std::vector<ObstructionHours> obstructions;  // the record's outline first
};

struct SceneYear {
  YearHours hours;  // every day's clear and possible hours, and the months'
  std::vector<long double> filteredHours, effectiveHours;  // per day, as `hours.days`
  std::vector<ObstructionHours> obstructions;              // lost over the year
};

// The point of `scene` named `point`, or the observer when no name is given.
Viewpoint chosenViewpoint(const SceneSurfaces& surfaces, const Scene& scene,
                          const std::optional<std::string>& point);

// The day the request asks about at the point, in the scene `choice`, the record's outline in
// the request's mode. With the observer and no obstruction in the scene this is sunHours().
SceneHoursAnswer sceneSunHours(const solar::Site& record, const Scene& scene, const SunModel& model,
                               const SunHoursRequest& request, SceneChoice choice,
                               const std::optional<std::string>& point = {});

// The record's year at the point, as sunHoursOfYear() gives it at the observer.
SceneYear sceneHoursOfYear(const solar::Site& record, const Scene& scene, const SunModel& model,
                           const SunHoursRequest& request, SceneChoice choice,
                           const std::optional<std::string>& point = {});

// A year at a point already made ready, day after day of `model`.
SceneYear pointYear(const SunModel& model, int year, const PointView& point,
                    const SunConditions& conditions);

// The proposed scene's hours over the existing one's; nothing when the existing has none.
std::optional<long double> hoursRatio(long double existing, long double proposed);

}  // namespace kavintor::shading
