// SPDX-License-Identifier: Apache-2.0
// The sun's position seen from a site: the calculation of one site record, and the steps of it
// that the sun path chart repeats for a whole day.
//
// The model: the sun moves uniformly along the ecliptic from the December solstice, taken to be
// 22 December; the year has 365.24 days; the obliquity is 23.45 degrees (through kCosObliquity and
// kSinObliquity); the equation of time comes from a fixed table. Accuracy is that of this model
// (a few tenths of a degree against an ephemeris), not of the arithmetic, but the arithmetic is
// kept exact to the model's widths so results are repeatable to the last bit.
#pragma once

#include <optional>
#include <string_view>

#include "solar/Site.h"
#include "solar/SolarState.h"

namespace kavintor::solar {

// The notice shown when a record has no time; the calculation then goes on at midnight.
inline constexpr std::string_view kNullTimeNotice =
    "To calculate a single azimuth and elevation angle you must enter a Time";

// sin(elevation) from DayAngle, HourAngle and LatitudeRad of the state, extended precision.
long double ElevationSine(const SolarState& state);

// Sets EastComponent and NorthComponent of the unit vector toward the sun from DayAngle,
// HourAngle and LatitudeRad.
void computeSunComponents(SolarState& state);

// SinElevation = ElevationSine(state), then computeSunComponents(state): the same values,
// taking each sine and cosine once.
void computeSunVector(SolarState& state);

// First steps of a day, shared with the chart: splits `date` into DateYear/Month/Day, sets
// DayCount (and ReferenceDate outside 22..31 December), YearLength, DayAngle, LatitudeRad and the
// starting HourAngle (the sun's right ascension from the solstice point).
// Throws CalendarError(kDateEncodeMessage) for a date in year 1 before 22 December.
void beginDay(const Place& place, double date, SolarState& state);

// How far zone time runs ahead of local mean time, days, from the longitude and the reference
// longitude: 0 unless "E or W" places the longitude. Nothing when the correction leaves the
// 32-bit floats it is kept in (a longitude far beyond its range).
std::optional<float> longitudeCorrection(const Place& place);

// TimeCorrection from longitudeCorrection; NotFiniteError when there is none.
void correctForLongitude(const Place& place, SolarState& state);

// The hour angle at clock time `time` (days from midnight) of the day that beginDay and
// correctForLongitude have set up in `state`, the clock running `daylightOffset` days ahead of
// standard time (kDaylightOffset under daylight saving, else 0): local mean time from noon, then
// apparent solar time through the equation of time. The model's one conversion from clock time
// to the sun's hour angle; the calculation, the chart's day and the sun hours all use it.
long double hourAngleAt(const SolarState& state, long double time, float daylightOffset);

// The clock's daylight-saving shift, days: kDaylightOffset under daylight saving, else 0.
float daylightOffset(bool daylightSaving);

// The day of `date` at `place` begun as the sun path chart begins it: beginDay and the
// longitude correction, with HourAngle at midnight, standard time (no daylight offset).
// Calendar errors propagate; NotFiniteError as correctForLongitude.
void beginDayAtMidnight(const Place& place, double date, SolarState& state);

// The chart's step: the hour angle a quarter of an hour on, then the sun's vector there
// (computeSunVector).
void stepQuarterHour(SolarState& state);

// What one calculation gives: the angles as the record keeps them (degrees) and every quantity
// of the calculation in the state.
struct SunResult {
  SolarState state;
  double elevationAngle = 0;
  double azimuthAngle = 0;
  // Whether the sun's vector came out finite (a finite site can still overflow a step).
  bool finite() const;
};

// The calculation of one site, starting from `state` (a day in 22..31 December keeps its
// ReferenceDate): the day, the corrections, the hour angle, the elevation and azimuth. An empty
// time is midnight. Calendar errors propagate; the inputs are taken to be finite numbers.
SunResult calculateSunPosition(const Place& place, const Clock& clock, SolarState state);

}  // namespace kavintor::solar
