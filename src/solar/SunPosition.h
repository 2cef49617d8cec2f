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

#include <functional>
#include <string_view>

#include "solar/SiteRecord.h"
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

// First steps of a day, shared with the chart: splits the record's "Date" into DateYear/Month/Day,
// sets DayCount (and ReferenceDate outside 22..31 December), YearLength, DayAngle, LatitudeRad
// and the starting HourAngle (the sun's right ascension from the solstice point).
// Throws CalendarError(kDateEncodeMessage) for a date in year 1 before 22 December, and
// NotFiniteError for a date or latitude that is not a finite number.
void beginDay(const SiteRecord& record, SolarState& state);

// The longitude correction: TimeCorrection from "E or W", "Reference Long." and "Longitude".
// Only "E", "e", "W" and "w" apply one; any other text leaves 0 and reads no longitude.
// NotFiniteError when either longitude is not finite or the correction overflows.
void correctForLongitude(const SiteRecord& record, SolarState& state);

// The calculation of one record: a null "Time" calls notify(kNullTimeNotice) and goes on at
// midnight; then the day, the corrections, the hour angle, the elevation and azimuth; writes
// "Elevation angle" and "Azimuth angle" (degrees) into the record and leaves every quantity in
// the state. Errors of the record or the calendar propagate, abandoning the calculation there;
// so does NotFiniteError, before the record is written, when a value or a result is not finite.
void calculateSunPosition(SiteRecord& record, SolarState& state,
                          const std::function<void(std::string_view)>& notify);

}  // namespace kavintor::solar
