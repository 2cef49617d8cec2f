// SPDX-License-Identifier: Apache-2.0
#include "shading/ClassicSunDay.h"

#include <cmath>
#include <string>

#include "platform/text/IgnoringCase.h"
#include "solar/EquationOfTime.h"
#include "solar/SolarState.h"
#include "solar/SunPosition.h"
#include "solar/Units.h"

namespace kavintor::shading {
namespace {

bool isDateColumn(std::string_view column) {
  return platform::equalIgnoringCase(column, solar::column::kDate);
}

// The site's record seen on another date: the day's first steps read the date from the record.
class RecordOnDate : public solar::SiteRecord {
 public:
  RecordOnDate(const solar::SiteRecord& site, int dayNumber) : site_(site), day_(dayNumber) {}

  bool isNull(std::string_view c) const override {
    return isDateColumn(c) ? false : site_.isNull(c);
  }
  double asFloat(std::string_view c) const override { return site_.asFloat(c); }
  double asDateTime(std::string_view c) const override {
    return isDateColumn(c) ? day_ : site_.asDateTime(c);
  }
  std::string asText(std::string_view c) const override { return site_.asText(c); }
  bool asBoolean(std::string_view c) const override { return site_.asBoolean(c); }
  void setFloat(std::string_view, double) override {}

 private:
  const solar::SiteRecord& site_;
  double day_;
};

}  // namespace

ClassicSunDay::ClassicSunDay(const solar::SiteRecord& record, int dayNumber) {
  const RecordOnDate onDate(record, dayNumber);
  solar::SolarState state;
  solar::beginDay(onDate, state);
  solar::correctForLongitude(onDate, state);
  const bool daylightSaving = record.asBoolean(solar::column::kDaylightSaving);

  // The calculation's hour angle at clock time t (days): H0 - (t - dst - correction - 1/2 -
  // equation of time) · 2 pi, with the clock one hour ahead under daylight saving.
  const long double equationDays =
      solar::EquationOfTime(static_cast<float>(state.DayCount)) * solar::kDaysPerSecond;
  const long double shiftDays =
      (daylightSaving ? 1.0L / 24 : 0) + state.TimeCorrection + solar::kHalfDay;
  circle_.angleAtMidnight = state.HourAngle + (shiftDays + equationDays) * solar::kTwoPi;
  circle_.radiansPerSecond = -solar::kTwoPi / kSecondsPerDay;

  const long double sinD = std::sin(state.DayAngle), cosD = std::cos(state.DayAngle);
  const long double sinP = std::sin(state.LatitudeRad), cosP = std::cos(state.LatitudeRad);
  const long double cosE = solar::kCosObliquity, sinE = solar::kSinObliquity;
  // (east, north, up) of the calculation's unit vector, gathered by cos H, sin H and 1.
  circle_.cosTerm = {-sinD, -sinP * cosD * cosE, cosP * cosD * cosE};
  circle_.sinTerm = {cosD * cosE, -sinP * sinD, cosP * sinD};
  circle_.constant = {0, -cosP * cosD * sinE, -sinP * cosD * sinE};
}

}  // namespace kavintor::shading
