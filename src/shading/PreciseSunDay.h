// SPDX-License-Identifier: Apache-2.0
// The precise model's sun over one day of the site's clock: the apparent direction (refraction
// included) from the interpolated day. Its path only nearly follows a circle of the sky (the
// declination drifts, refraction lifts it near the horizon), so the circle it gives is a guide
// and every crossing found on it is refined on the real direction.
#pragma once

#include "shading/SunDay.h"
#include "solar/PreciseSiteCalculation.h"

namespace kavintor::shading {

class PreciseSunDay : public SunDay {
 public:
  // The day of `site` (its date, observer and clock as read for the precise model); the clock
  // runs one hour ahead of standard time when the site keeps daylight saving.
  explicit PreciseSunDay(const solar::PreciseSite& site);
  // The day of `site` that follows `before` in a run of days: the same day, with a quarter of
  // the full algorithm to work out when both keep the same clock and Delta T.
  PreciseSunDay(const solar::PreciseSite& site, const PreciseSunDay& before);

  Vector3 direction(long double seconds) const override;
  const DailyCircle& circle() const override { return circle_; }
  bool exact() const override { return false; }

 private:
  PreciseSunDay(const solar::PreciseSite& site, const solar::precise::SunDay& day);

  long double startJd_;  // universal time at clock time 0
  solar::precise::SunDay day_;
  solar::precise::ObserverFrame observer_;
  DailyCircle circle_;
};

}  // namespace kavintor::shading
