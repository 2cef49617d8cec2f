// SPDX-License-Identifier: Apache-2.0
// The sun-hours answer for one site record: the day's intervals and totals, with and without
// the obstruction, and a check's result when one is asked.
#pragma once

#include <optional>
#include <string>

#include "shading/SiteGeometry.h"
#include "shading/SunChecks.h"
#include "shading/SunModel.h"
#include "shading/SunlitDay.h"
#include "shading/YearHours.h"
#include "solar/Site.h"

namespace kavintor::shading {

struct SunHoursRequest {
  std::optional<int> dayNumber;        // nothing: the record's "Date"
  std::optional<NamedDate> namedDate;  // in the record's year; before dayNumber
  long double fromSeconds = kDefaultFrom, toSeconds = kDefaultTo;
  long double minElevationDeg = 0;
  std::optional<SunCheck> check;  // its date, window and elevation replace the above
  OutlineMode mode = OutlineMode::BelowOutline;
  bool operator==(const SunHoursRequest&) const = default;
};

struct SunHoursAnswer {
  int dayNumber = 0;
  long double fromSeconds = 0, toSeconds = 0;
  SunlitDay day;
  long double hours = 0, windowHours = 0;
  long double longestHours = 0;        // the whole day's longest stretch
  long double longestWindowHours = 0;  // the longest stretch within the window
  long double possibleHours = 0, possibleWindowHours = 0;
  std::optional<CheckResult> check;
};

// The request as worked out: a check's date, window and minimum elevation in place of the
// request's own.
SunHoursRequest withCheck(SunHoursRequest request);
// The conditions on the sun the request sets (its minimum elevation).
SunConditions conditionsOf(const SunHoursRequest& request);
// The answer for the day `dayNumber` whose sun is `day`, to a request `withCheck` gave.
SunHoursAnswer answerOf(int dayNumber, SunlitDay day, const SunHoursRequest& request);

// Whether the record's site lies south of the equator ("N or S" is "S").
bool southernSite(const solar::Site& site);

// The day the request asks about, resolved against the record.
int requestedDay(const solar::Site& site, const SunHoursRequest& request);

SunHoursAnswer sunHours(const solar::Site& record, const SunModel& model,
                        const SunHoursRequest& request);

// The record's year (of its "Date") with the request's minimum elevation and outline mode.
YearHours sunHoursOfYear(const solar::Site& record, const SunModel& model,
                         const SunHoursRequest& request);

// What the Sun Hours window and kavintor-cli hours give for one record: the day's answer, the
// check in its numbers and, when asked, the year.
struct SunHoursResult {
  std::string model;             // the model's name: "classic", "precise"
  std::string checkDescription;  // the check in its numbers ("2 h between ..."); empty without one
  SunHoursAnswer answer;
  std::optional<YearHours> year;
};

// The one entry point of the sun hours below both front ends: `model` made for `record` (the
// record refused beforehand where the model cannot use it), the request's day, window and check,
// and with `withYear` the record's year too.
SunHoursResult sunHoursFor(const solar::Site& record, const SunModel& model,
                           const SunHoursRequest& request, bool withYear);

}  // namespace kavintor::shading
