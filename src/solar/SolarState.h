// SPDX-License-Identifier: Apache-2.0
// The solar quantities that outlive one calculation: written by the site calculation and by the
// sun path chart, read by both and by the shadow plan. One instance serves the program
// (solarState()); functions take a SolarState& so tests can use their own.
//
// Each field has the width the model declares for it; storing into a narrower field is where
// the model rounds.
#pragma once

#include <cstdint>

namespace kavintor::solar {

struct SolarState {
  std::uint16_t DateYear = 0;      // year of the record's date
  std::uint16_t DateMonth = 0;     // 1..12
  std::uint16_t DateDay = 0;       // day of the month
  double ReferenceDate = 0;        // day number of 22 December of the year before the date
  std::uint16_t DayCount = 0;      // whole days since the latest 22 December, 0..365
  float YearLength = 0;            // 365.24 days
  long double DayAngle = 0;        // sun's ecliptic longitude from the December solstice, rad
  long double LatitudeRad = 0;     // site latitude, north positive, rad
  long double HourAngle = 0;       // right ascension minus the sun's hour angle, rad
  float DaylightOffset = 0;        // daylight-saving shift, days (0 or 3D2AAAAA)
  float TimeCorrection = 0;        // how far zone time runs ahead of local mean time, days
  long double SinElevation = 0;    // sine of the sun's elevation
  long double EastComponent = 0;   // east component of the unit vector toward the sun
  long double NorthComponent = 0;  // north component of that vector
  float ElevationRad = 0;          // sun's elevation, rad, positive above the horizon
  long double AzimuthDeg = 0;      // sun's azimuth from north toward east, degrees
  float AzimuthRad = 0;            // the same azimuth, rad
  float ChartTime = 0;             // running time of day of the sun path chart, days
};

// The program's one SolarState, zero at start and never cleared by the program.
SolarState& solarState();

}  // namespace kavintor::solar
