// SPDX-License-Identifier: Apache-2.0
// The classic model's sun over one day: the calculation's own day quantities (day angle,
// latitude, longitude correction, equation of time) fixed for the date, the hour angle running
// uniformly with the clock. Its path is exactly a circle of the sky.
#pragma once

#include "shading/SunDay.h"
#include "solar/Site.h"

namespace kavintor::shading {

class ClassicSunDay : public SunDay {
 public:
  // The day `dayNumber` (whole days, day 0 = 30 December 1899) at `place`. The clock is
  // standard time by the reference longitude, ahead by the calculation's daylight offset under
  // daylight saving. Calendar errors propagate.
  ClassicSunDay(const solar::Place& place, bool daylightSaving, int dayNumber);

  Vector3 direction(long double seconds) const override { return circle_.at(seconds); }
  const DailyCircle& circle() const override { return circle_; }
  bool exact() const override { return true; }

 private:
  DailyCircle circle_;
};

}  // namespace kavintor::shading
