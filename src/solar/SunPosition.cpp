// SPDX-License-Identifier: Apache-2.0
#include "solar/SunPosition.h"

#include <cmath>
#include <cstdint>

#include "solar/AngleRoutines.h"
#include "solar/Calendar.h"
#include "solar/EquationOfTime.h"
#include "solar/Units.h"
#include "solar/detail/SineCosine.h"

namespace kavintor::solar {
namespace {

// Whole days since the latest 22 December: 0..9 in the last days of December, else counted
// from 22 December of the year before (10 for 1 January, up to 365 in a leap year).
void countDays(double date, SolarState& state) {
  // Only this branch leaves ReferenceDate alone, so for these ten days the field still holds
  // whatever the caller's state had.
  if (state.DateMonth == 12 && state.DateDay > 21) {
    state.DayCount = static_cast<std::uint16_t>(state.DateDay - 22);
    return;
  }
  state.ReferenceDate = encodeDate(state.DateYear - 1, 12, 22);
  // The cast drops the time of day: noon on 1 January is 10.5 days after the reference and counts
  // as 10.
  state.DayCount =
      static_cast<std::uint16_t>(static_cast<std::int64_t>(date - state.ReferenceDate));
}

// Sines and cosines of the day angle, hour angle and latitude, taken once per sun position.
struct SunAngles {
  long double sinD, cosD, sinH, cosH, sinP, cosP;
  explicit SunAngles(const SolarState& s) {
    detail::sineCosine(s.DayAngle, &sinD, &cosD);
    detail::sineCosine(s.HourAngle, &sinH, &cosH);
    detail::sineCosine(s.LatitudeRad, &sinP, &cosP);
  }
};

// This is the dot product of the sun's direction with the site's zenith. At the solstice with
// HourAngle 0 it reduces to cos(latitude + obliquity), so latitude 50 north gives an elevation of
// 90 - 50 - 23.45 = 16.55 degrees. The grouping of the products fixes the rounding, so reordering
// them can change the last bits.
long double elevationSine(const SunAngles& a) {
  const long double u = (a.cosD * kCosObliquity) * a.cosH;
  const long double v = a.sinH * a.sinD + u;
  const long double w = a.cosP * v;
  const long double x = a.sinP * (a.cosD * kSinObliquity);
  return w - x;
}

// HourAngle is right ascension minus hour angle, so the east component works out as minus
// cos(declination) times the sine of the hour angle: positive before noon, negative after.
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

void beginDay(const Place& place, double date, SolarState& state) {
  const CalendarDate day = decodeDate(date);
  state.DateYear = day.year;
  state.DateMonth = day.month;
  state.DateDay = day.day;
  countDays(date, state);
  state.YearLength = kYearLength;
  // DayCount is whole, so the sun keeps one ecliptic longitude all day; a count of 91 gives 182 *
  // pi / 365.24, about 1.565 rad.
  state.DayAngle = static_cast<long double>(2 * state.DayCount) * kPi / state.YearLength;
  state.LatitudeRad = place.latitude * kPi * kOneOver180;
  // Only an upper-case "S" means south; the column's own rule admits nothing else.
  if (place.northOrSouth == "S") state.LatitudeRad = -state.LatitudeRad;
  long double sinDay, cosDay;
  detail::sineCosine(state.DayAngle, &sinDay, &cosDay);
  // At this point HourAngle holds only the right ascension; hourAngleAt later subtracts the
  // time-dependent part from it.
  state.HourAngle =
      QuadrantArcTan(static_cast<float>(kCosObliquity * cosDay), static_cast<float>(sinDay));
}

std::optional<float> longitudeCorrection(const Place& place) {
  if (!placesLongitude(place.eastOrWest)) return 0.0f;
  // The side's sign is applied to the whole difference, so both longitudes count as lying on the
  // same side. With a reference of 15 E and a site at 10 E, the 5 degrees put zone time 20 minutes
  // ahead.
  const long double difference =
      place.referenceLongitude - static_cast<long double>(place.longitude);
  const bool east = place.eastOrWest == "E" || place.eastOrWest == "e";
  const float correction =
      static_cast<float>(east ? difference * kDaysPerDegree : -difference * kDaysPerDegree);
  // The correction is kept in single precision: a longitude beyond its range overflows there.
  if (!std::isfinite(correction)) return std::nullopt;
  return correction;
}

void correctForLongitude(const Place& place, SolarState& state) {
  // Cleared first, so a throw below leaves 0 here and not the correction of an earlier site.
  state.TimeCorrection = 0;
  const std::optional<float> correction = longitudeCorrection(place);
  if (!correction) throw NotFiniteError("A longitude is too large for the calculation");
  state.TimeCorrection = *correction;
}

bool SunResult::finite() const {
  return std::isfinite(state.SinElevation) && std::isfinite(state.NorthComponent) &&
         std::isfinite(state.EastComponent);
}

// state.HourAngle must still be the right ascension from beginDay; storing the result there and
// calling again would subtract the time twice. At 18:00 with no offset or corrections, a quarter
// turn is taken off. A positive table value makes apparent time earlier than mean time.
long double hourAngleAt(const SolarState& state, long double time, float daylightOffset) {
  const long double meanTimeFromNoon = time - daylightOffset - state.TimeCorrection - kHalfDay;
  const long double equationSeconds = EquationOfTime(static_cast<float>(state.DayCount));
  return state.HourAngle - (meanTimeFromNoon - equationSeconds * kDaysPerSecond) * kTwoPi;
}

float daylightOffset(bool daylightSaving) { return daylightSaving ? kDaylightOffset : 0.0f; }

void beginDayAtMidnight(const Place& place, double date, SolarState& state) {
  beginDay(place, date, state);
  correctForLongitude(place, state);
  state.HourAngle = hourAngleAt(state, 0, 0.0f);
}

void stepQuarterHour(SolarState& state) {
  // The angle falls as time passes, and it moves before the vector is computed, so the first step
  // after beginDayAtMidnight gives 00:15, not midnight.
  state.HourAngle = state.HourAngle - kQuarterHourRad;
  computeSunVector(state);
}

// The state is a copy, so the caller's own is untouched even when a step throws.
SunResult calculateSunPosition(const Place& place, const Clock& clock, SolarState state) {
  beginDay(place, clock.date, state);
  state.DaylightOffset = daylightOffset(clock.daylightSaving);
  correctForLongitude(place, state);
  state.HourAngle = hourAngleAt(state, clock.time, state.DaylightOffset);

  computeSunVector(state);
  SunResult result;
  result.elevationAngle = static_cast<double>(arcsineForm(state.SinElevation) * k180 * kOneOverPi);
  // Rounded to float for the state, while the result's degrees come from the unrounded arcsine.
  state.ElevationRad = static_cast<float>(arcsineForm(state.SinElevation));
  state.AzimuthDeg = AzimuthDegrees(state.NorthComponent, state.EastComponent);
  result.azimuthAngle = static_cast<double>(state.AzimuthDeg);
  state.AzimuthRad = static_cast<float>(state.AzimuthDeg * kPi * kOneOver180);
  // Copied last so that the result includes the elevation and azimuth fields set just above.
  result.state = state;
  return result;
}

}  // namespace kavintor::solar
