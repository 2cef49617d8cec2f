// SPDX-License-Identifier: Apache-2.0
#include "solar/SunPosition.h"

#include <cmath>
#include <cstdint>

#include "solar/AngleRoutines.h"
#include "solar/Calendar.h"
#include "solar/detail/SineCosine.h"
#include "solar/EquationOfTime.h"
#include "solar/Units.h"

namespace kavintor::solar {
namespace {

double finiteValue(std::string_view column, double value) {
  if (!std::isfinite(value)) throw NotFiniteError(notFiniteMessage(column));
  return value;
}

double finiteFloat(const SiteRecord& record, std::string_view column) {
  return finiteValue(column, record.asFloat(column));
}

double finiteDateTime(const SiteRecord& record, std::string_view column) {
  return finiteValue(column, record.asDateTime(column));
}

// Whole days since the latest 22 December: 0..9 in the last days of December, else counted
// from 22 December of the year before (10 for 1 January, up to 365 in a leap year).
void countDays(const SiteRecord& record, SolarState& state) {
  if (state.DateMonth == 12 && state.DateDay > 21) {
    state.DayCount = static_cast<std::uint16_t>(state.DateDay - 22);
    return;
  }
  state.ReferenceDate = encodeDate(state.DateYear - 1, 12, 22);
  const double date = finiteDateTime(record, column::kDate);
  state.DayCount = static_cast<std::uint16_t>(static_cast<std::int64_t>(date - state.ReferenceDate));
}

bool isEastOrWest(const std::string& side) {
  return side == "E" || side == "e" || side == "W" || side == "w";
}

}  // namespace

namespace {

// Sines and cosines of the day angle, hour angle and latitude, taken once per sun position.
struct SunAngles {
  long double sinD, cosD, sinH, cosH, sinP, cosP;
  explicit SunAngles(const SolarState& s) {
    detail::sineCosine(s.DayAngle, &sinD, &cosD);
    detail::sineCosine(s.HourAngle, &sinH, &cosH);
    detail::sineCosine(s.LatitudeRad, &sinP, &cosP);
  }
};

long double elevationSine(const SunAngles& a) {
  const long double u = (a.cosD * kCosObliquity) * a.cosH;
  const long double v = a.sinH * a.sinD + u;
  const long double w = a.cosP * v;
  const long double x = a.sinP * (a.cosD * kSinObliquity);
  return w - x;
}

void setComponents(const SunAngles& a, SolarState& state) {
  state.EastComponent = -((a.cosH * a.sinD) - (a.sinH * (a.cosD * kCosObliquity)));
  state.NorthComponent = -((a.sinP * ((a.sinH * a.sinD) + (a.cosH * (a.cosD * kCosObliquity)))) +
                           (a.cosP * (a.cosD * kSinObliquity)));
}

}  // namespace

long double ElevationSine(const SolarState& state) { return elevationSine(SunAngles(state)); }

void computeSunComponents(SolarState& state) { setComponents(SunAngles(state), state); }

void computeSunVector(SolarState& state) {
  const SunAngles angles(state);
  state.SinElevation = elevationSine(angles);
  setComponents(angles, state);
}

void beginDay(const SiteRecord& record, SolarState& state) {
  const CalendarDate date = decodeDate(finiteDateTime(record, column::kDate));
  state.DateYear = date.year;
  state.DateMonth = date.month;
  state.DateDay = date.day;
  countDays(record, state);
  state.YearLength = kYearLength;
  state.DayAngle = static_cast<long double>(2 * state.DayCount) * kPi / state.YearLength;
  state.LatitudeRad = finiteFloat(record, column::kLatitude) * kPi * kOneOver180;
  // Only an upper-case "S" means south; the column's own rule admits nothing else.
  if (record.asText(column::kNorS) == "S") state.LatitudeRad = -state.LatitudeRad;
  long double sinDay, cosDay;
  detail::sineCosine(state.DayAngle, &sinDay, &cosDay);
  state.HourAngle =
      QuadrantArcTan(static_cast<float>(kCosObliquity * cosDay), static_cast<float>(sinDay));
}

void correctForLongitude(const SiteRecord& record, SolarState& state) {
  state.TimeCorrection = 0;
  const std::string side = record.asText(column::kEorW);
  if (!isEastOrWest(side)) return;
  const double reference = finiteFloat(record, column::kReferenceLong);
  const long double longitude = finiteFloat(record, column::kLongitude);
  const long double difference = reference - longitude;
  const bool east = side == "E" || side == "e";
  const float correction = static_cast<float>(east ? difference * kDaysPerDegree
                                                   : -difference * kDaysPerDegree);
  // The correction is kept in single precision: a longitude beyond its range overflows there.
  if (!std::isfinite(correction))
    throw NotFiniteError(tooLargeMessage(fabsl(longitude) >= std::fabs(reference)
                                             ? column::kLongitude
                                             : column::kReferenceLong));
  state.TimeCorrection = correction;
}

void calculateSunPosition(SiteRecord& record, SolarState& state,
                          const std::function<void(std::string_view)>& notify) {
  if (record.isNull(column::kTime)) notify(kNullTimeNotice);
  beginDay(record, state);
  state.DaylightOffset = record.asBoolean(column::kDaylightSaving) ? kDaylightOffset : 0.0f;
  correctForLongitude(record, state);

  // Local mean time from noon, then apparent solar time through the equation of time.
  const long double meanTimeFromNoon = static_cast<long double>(finiteDateTime(record, column::kTime)) -
                                       state.DaylightOffset - state.TimeCorrection - kHalfDay;
  const long double equationSeconds = EquationOfTime(static_cast<float>(state.DayCount));
  state.HourAngle =
      state.HourAngle - (meanTimeFromNoon - equationSeconds * kDaysPerSecond) * kTwoPi;

  computeSunVector(state);
  // The inputs were finite; the last guard before anything is written into the record.
  if (!std::isfinite(state.SinElevation) || !std::isfinite(state.NorthComponent) ||
      !std::isfinite(state.EastComponent))
    throw NotFiniteError("The calculation gives no finite result for field 'Elevation angle'");

  record.setFloat(column::kElevationAngleWrite,
                  static_cast<double>(arcsineForm(state.SinElevation) * k180 * kOneOverPi));
  state.ElevationRad = static_cast<float>(arcsineForm(state.SinElevation));
  state.AzimuthDeg = AzimuthDegrees(state.NorthComponent, state.EastComponent);
  record.setFloat(column::kAzimuthAngleWrite, static_cast<double>(state.AzimuthDeg));
  state.AzimuthRad = static_cast<float>(state.AzimuthDeg * kPi * kOneOver180);
}

}  // namespace kavintor::solar
