// SPDX-License-Identifier: Apache-2.0
// Units and constants of the solar geometry.
//
// Units used throughout src/solar, at the API and inside:
//   - angles: radians, except where a name ends in Deg (degrees);
//   - times of day and time corrections: days (0.5 is noon), except EquationOfTime (seconds);
//   - dates: day numbers, day 0 = 30 December 1899, the time of day as the fraction;
//   - azimuths and bearings: from north toward east (clockwise on a map).
//
// Precision: the model is defined in 80-bit extended arithmetic. On this compiler long double is
// that type and float the 32-bit one; each constant below has the width the model gives it, and a
// value is narrowed only where it is stored into a narrower variable.
#pragma once

#include <numbers>

namespace kavintor::solar {

// pi, 80-bit; degree and radian conversions, DayAngle, QuadrantArcTan.
inline constexpr long double kPi = std::numbers::pi_v<long double>;
// 2 pi, 80-bit; days to hour-angle radians.
inline constexpr long double kTwoPi = 2 * kPi;
// 1/180, 80-bit; degrees to radians (after multiplying by pi).
inline constexpr long double kOneOver180 = 1.0L / 180;
// 1/pi, 80-bit; radians to degrees (after multiplying by 180).
inline constexpr long double kOneOverPi = 1.0L / kPi;
// 180, 32-bit; radians to degrees and the azimuth rule.
inline constexpr float k180 = 180.0f;
// Cosine of the obliquity of the ecliptic (23.45 degrees), as this decimal, 80-bit.
inline constexpr long double kCosObliquity = 0.9174076994L;
// Sine of the obliquity of the ecliptic, as this decimal, 80-bit.
inline constexpr long double kSinObliquity = 0.3979486313L;
// Days per degree of longitude (4 minutes); this decimal, not exactly 1/360; 80-bit.
inline constexpr long double kDaysPerDegree = 0.002777778L;
// Seconds to days, 80-bit.
inline constexpr long double kDaysPerSecond = 1.0L / 86400;
// Half a day, midnight to noon, 32-bit.
inline constexpr float kHalfDay = 0.5f;
// Length of the model's year in days, stored as the 32-bit float 365.239990234375.
inline constexpr float kYearLength = 365.24f;
// The daylight-saving shift in days: bit pattern 3D2AAAAA, one unit in the last place below the
// float nearest to 1/24. Kept as it is so that results match tables written earlier.
inline constexpr float kDaylightOffset = 0.0416666641831398f;
// pi/2 as a 32-bit float (1.5707963705062866); QuadrantArcTan on the second axis.
inline constexpr float kHalfPiFloat = static_cast<float>(kPi / 2);
// Smallest magnitude a divisor may have (80-bit for the comparison) and its 32-bit replacement
// (0.00017453200416639447): about 0.01 degree, so a shadow is at most ~5730 heights long.
inline constexpr long double kDivisorLimit = 0.000174532L;
inline constexpr float kDivisorReplacement = 0.000174532f;
// A quarter of an hour of hour angle, radians (2 pi / 96): the sun path chart's step.
inline constexpr long double kQuarterHourRad = 0.0654498469498083L;
// Ten degrees in radians, the chart's elevation grid step.
inline constexpr long double kTenDegrees = 0.17453292519943295L;

}  // namespace kavintor::solar
