// SPDX-License-Identifier: Apache-2.0
#include "shading/SceneHours.h"

#include "solar/Calendar.h"

namespace kavintor::shading {
namespace {

// Times are summed in seconds and answered in hours, so 5400 seconds of clear sun come out as 1.5.
constexpr long double kHour = 3600;

// Pairs by position: `lostSeconds` needs an entry for each of the scene's obstructions, in the
// same order.
std::vector<ObstructionHours> obstructionsOf(const SceneSurfaces& scene,
                                             const std::vector<long double>& lostSeconds) {
  std::vector<ObstructionHours> list;
  for (std::size_t i = 0; i < scene.obstructions.size(); ++i) {
    const SceneObstruction& o = scene.obstructions[i];
    list.push_back({o.name, o.kind, o.status, lostSeconds[i] / kHour});
  }
  return list;
}

// What a request asks about, made ready: the request as worked out, the scene chosen and the
// point in it.
class AskedPoint {
 public:
  // Members are initialised in the order they are declared, not as listed here. The surfaces need
  // the finished request and the view needs the surfaces, so the three declarations must keep
  // their order.
  AskedPoint(const solar::Site& record, const Scene& scene, const SunHoursRequest& asked,
             SceneChoice choice, const std::optional<std::string>& point)
      : request(withCheck(asked)),
        surfaces(sceneSurfaces(record, scene, choice, request.mode)),
        view(surfaces, chosenViewpoint(surfaces, scene, point)) {}
  AskedPoint(const AskedPoint&) = delete;
  AskedPoint& operator=(const AskedPoint&) = delete;

  const SunHoursRequest request;
  const SceneSurfaces surfaces;
  const PointView view;
};

}  // namespace

// No name means the observer. If two points share a name the first one wins, and a name that
// matches none throws instead of falling back to the observer.
Viewpoint chosenViewpoint(const SceneSurfaces& surfaces, const Scene& scene,
                          const std::optional<std::string>& point) {
  if (!point) return observerViewpoint();
  for (const ScenePoint& p : scene.points)
    if (p.name == *point) return viewpointOf(surfaces, p);
  throw UnknownPointError("The scene has no point named '" + *point + "'");
}

SceneHoursAnswer sceneSunHours(const solar::Site& record, const Scene& scene, const SunModel& model,
                               const SunHoursRequest& request, SceneChoice choice,
                               const std::optional<std::string>& point) {
  const AskedPoint asked(record, scene, request, choice, point);
  const int dayNumber = requestedDay(record, asked.request);
  const auto sun = model.day(dayNumber);
  // The SceneDay is a temporary holding references to `asked.surfaces` and `*sun`. Both are locals
  // that live to the end of the function, while the SceneDay itself is gone after this statement.
  PointDay day =
      pointDay(SceneDay(asked.surfaces, *sun, dayNumber, conditionsOf(asked.request)), asked.view);
  SceneHoursAnswer answer;
  // These sums must be taken before the lists of `day` are moved out below.
  answer.filteredHours = day.filteredSeconds() / kHour;
  answer.effectiveHours = day.effectiveSeconds() / kHour;
  answer.obstructions = obstructionsOf(asked.surfaces, day.lostSeconds);
  answer.filtered = std::move(day.filtered);
  answer.sun =
      answerOf(dayNumber, SunlitDay{std::move(day.clear), std::move(day.possible)}, asked.request);
  return answer;
}

SceneYear pointYear(const SunModel& model, int year, const PointView& point,
                    const SunConditions& conditions) {
  SceneYear result;
  result.hours.year = year;
  std::vector<long double> lost(point.scene().obstructions.size());
  const int first = static_cast<int>(solar::encodeDate(year, 1, 1));
  const int last = static_cast<int>(solar::encodeDate(year, 12, 31));
  // Each day adds one entry to `days`, `filteredHours` and `effectiveHours`, so the same index
  // means the same day in all three.
  model.forEachDay(first, last, [&](int n, const SunDay& sun) {
    const PointDay day = pointDay(SceneDay(point.scene(), sun, n, conditions), point);
    const solar::CalendarDate date = solar::decodeDate(n);
    const DayHours hours{n, date.month, date.day, day.clearSeconds() / kHour,
                         totalSeconds(day.possible) / kHour};
    result.hours.days.push_back(hours);
    // Months count from 1 and the array from 0, so June is entry 5.
    MonthHours& month = result.hours.months[date.month - 1];
    month.hours += hours.hours;
    month.possibleHours += hours.possibleHours;
    result.filteredHours.push_back(day.filteredSeconds() / kHour);
    result.effectiveHours.push_back(day.effectiveSeconds() / kHour);
    for (std::size_t i = 0; i < lost.size(); ++i) lost[i] += day.lostSeconds[i];
  });
  result.obstructions = obstructionsOf(point.scene(), lost);
  return result;
}

SceneYear sceneHoursOfYear(const solar::Site& record, const Scene& scene, const SunModel& model,
                           const SunHoursRequest& request, SceneChoice choice,
                           const std::optional<std::string>& point) {
  // The year is that of the record's own date, whatever day the request names.
  const AskedPoint asked(record, scene, request, choice, point);
  return pointYear(model, solar::decodeDate(record.clock.date).year, asked.view,
                   conditionsOf(asked.request));
}

std::optional<long double> hoursRatio(long double existing, long double proposed) {
  // Written as a negation so that zero, a negative and a NaN all give nothing. With 4 hours
  // existing and 3 proposed the ratio is 0.75.
  if (!(existing > 0)) return std::nullopt;
  return proposed / existing;
}

}  // namespace kavintor::shading
