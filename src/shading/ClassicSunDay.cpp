// SPDX-License-Identifier: Apache-2.0
#include "shading/ClassicSunDay.h"

#include <cmath>

#include "solar/SolarState.h"
#include "solar/SunPosition.h"
#include "solar/Units.h"

namespace kavintor::shading {
ClassicSunDay::ClassicSunDay(const solar::Place& place, bool daylightSaving, int dayNumber) {
  solar::SolarState state;
  solar::beginDay(place, dayNumber, state);
  solar::correctForLongitude(place, state);

  // The calculation's own hour angle, falling by 2 pi a day as the clock runs.
  circle_.angleAtMidnight = solar::hourAngleAt(state, 0, solar::daylightOffset(daylightSaving));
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
