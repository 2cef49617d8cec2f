// SPDX-License-Identifier: Apache-2.0
#include "shading/SunHours.h"

#include <cmath>

#include "shading/ClockText.h"
#include "solar/Calendar.h"
#include "solar/Units.h"

namespace kavintor::shading {
namespace {

// Answers a sun-hours request for one record, for a single day and, when asked, for the record's
// year. The request first passes through withCheck, so the day, window and minimum elevation read
// afterwards are already those of a check. The day is then resolved against the record, the sun
// model supplies its sun, and answerOf condenses the resulting intervals into hours.
constexpr long double kHour = 3600;

}  // namespace

SunHoursRequest withCheck(SunHoursRequest request) {
  if (!request.check) return request;
  // A check without a date leaves the request's own named date or day number in force.
  if (request.check->date) request.namedDate = request.check->date;
  request.fromSeconds = request.check->fromSeconds;
  request.toSeconds = request.check->toSeconds;
  request.minElevationDeg = request.check->minElevationDeg;
  return request;
}

SunConditions conditionsOf(const SunHoursRequest& request) {
  // The sine can be compared directly with the z of a unit direction: 30 degrees gives 0.5.
  return {std::sin(request.minElevationDeg * solar::kPi / 180)};
}

bool southernSite(const solar::Site& site) { return site.place.northOrSouth == "S"; }

int requestedDay(const solar::Site& record, const SunHoursRequest& request) {
  const int recordDay = static_cast<int>(record.clock.date);
  // A named date wins over dayNumber and takes its year from the record, even if dayNumber lies in
  // another year.
  if (request.namedDate)
    return namedDateDay(*request.namedDate, solar::decodeDate(recordDay).year,
                        southernSite(record));
  return request.dayNumber.value_or(recordDay);
}

SunHoursAnswer answerOf(int dayNumber, SunlitDay day, const SunHoursRequest& request) {
  SunHoursAnswer answer;
  answer.dayNumber = dayNumber;
  answer.fromSeconds = request.fromSeconds;
  answer.toSeconds = request.toSeconds;
  answer.day = std::move(day);
  // Refers to the moved intervals in the answer, since the parameter `day` has been given up.
  const auto& sun = answer.day.sun;
  const auto& possible = answer.day.possible;
  // With sun 08:00-10:00 and 15:00-16:30 and a window 09:00-15:30, hours is 3.5, windowHours 1.5,
  // longestHours 2 and longestWindowHours 1.
  answer.hours = totalSeconds(sun) / kHour;
  answer.windowHours = secondsWithin(sun, request.fromSeconds, request.toSeconds) / kHour;
  answer.longestHours = longestWithin(sun, 0, kSecondsPerDay) / kHour;
  answer.longestWindowHours = longestWithin(sun, request.fromSeconds, request.toSeconds) / kHour;
  answer.possibleHours = totalSeconds(possible) / kHour;
  answer.possibleWindowHours =
      secondsWithin(possible, request.fromSeconds, request.toSeconds) / kHour;
  if (request.check) answer.check = evaluateCheck(*request.check, answer.day, answer.dayNumber);
  return answer;
}

SunHoursAnswer sunHours(const solar::Site& record, const SunModel& model,
                        const SunHoursRequest& asked) {
  const SunHoursRequest request = withCheck(asked);
  const int dayNumber = requestedDay(record, request);
  return answerOf(dayNumber,
                  sunlitDay(*model.day(dayNumber), readSiteGeometry(record, request.mode),
                            conditionsOf(request)),
                  request);
}

SunHoursResult sunHoursFor(const solar::Site& record, const SunModel& model,
                           const SunHoursRequest& request, bool withYear) {
  SunHoursResult result;
  result.model = model.name();
  // Takes the request as asked, because sunHours applies the check itself; the description below
  // needs the day this resolves.
  result.answer = sunHours(record, model, request);
  if (request.check)
    result.checkDescription = describeCheck(*request.check, dayAndMonth(result.answer.dayNumber));
  if (withYear) result.year = sunHoursOfYear(record, model, request);
  return result;
}

YearHours sunHoursOfYear(const solar::Site& record, const SunModel& model,
                         const SunHoursRequest& asked) {
  // Only the check's minimum elevation matters here: the year comes from the record, and neither
  // window nor named date is used.
  const SunHoursRequest request = withCheck(asked);
  const int year = solar::decodeDate(record.clock.date).year;
  return yearHours(model, year, readSiteGeometry(record, request.mode), conditionsOf(request));
}

}  // namespace kavintor::shading
