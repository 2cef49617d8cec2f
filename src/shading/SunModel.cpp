// SPDX-License-Identifier: Apache-2.0
#include "shading/SunModel.h"

#include <cmath>

#include "shading/ClassicSunDay.h"
#include "shading/PreciseSunDay.h"
#include "solar/SunPosition.h"

namespace kavintor::shading {
namespace {

// The classic sun steps the day's hour angle a quarter of an hour at a time from midnight: the
// same sums every time, so a chart repeats to the last bit.
class ClassicQuarterHours : public QuarterHourSun {
 public:
  // Ignores the count and moves the state on by one step, so it must be called once per
  // quarter-hour, in order, on the state that quarterHours prepared.
  void place(long long, solar::SolarState& state) const override { solar::stepQuarterHour(state); }
};

class PreciseQuarterHours : public QuarterHourSun {
 public:
  explicit PreciseQuarterHours(const solar::PreciseSite& site) : day_(site) {}
  void place(long long quarters, solar::SolarState& state) const override {
    // The hour comes from the count rather than from a running sum: 6 quarters give 1.5. The long
    // double divisor keeps the fraction that integer division would drop.
    day_.place(quarters / 4.0L, state);
  }

 private:
  solar::PreciseSiteDay day_;
};

}  // namespace

// Tests the direction's three components only, not the two angles.
bool SitePosition::finite() const {
  return std::isfinite(state.SinElevation) && std::isfinite(state.NorthComponent) &&
         std::isfinite(state.EastComponent);
}

void SunModel::forEachDay(int first, int last, const DayUse& use) const {
  // Each day is a temporary destroyed once `use` returns, so `use` must not keep the reference.
  // Nothing is called when first is after last.
  for (int n = first; n <= last; ++n) use(n, *day(n));
}

ClassicSunModel::ClassicSunModel(const solar::Site& site)
    : place_(site.place), clock_(site.clock) {}

std::unique_ptr<SunDay> ClassicSunModel::day(int dayNumber) const {
  return std::make_unique<ClassicSunDay>(place_, clock_.daylightSaving, dayNumber);
}

SitePosition ClassicSunModel::position(const solar::SolarState& start) const {
  const solar::SunResult result = solar::calculateSunPosition(place_, clock_, start);
  return {result.state, result.elevationAngle, result.azimuthAngle, std::nullopt};
}

std::unique_ptr<QuarterHourSun> ClassicSunModel::quarterHours(solar::SolarState& state) const {
  // Sets the starting point in the caller's state; the returned stepper holds none of its own.
  solar::beginDayAtMidnight(place_, clock_.date, state);
  return std::make_unique<ClassicQuarterHours>();
}

PreciseSunModel::PreciseSunModel(const solar::Site& site, const solar::PreciseOptions& options)
    : place_(site.place), clock_(site.clock), options_(options) {
  // A site the precise model cannot place is refused here, before anything is asked of it.
  siteOn(0);
}

solar::PreciseSite PreciseSunModel::siteOn(int dayNumber) const {
  // Works on a copy, so clock_ keeps the site's own date and time for position and quarterHours.
  solar::Clock onDate = clock_;
  onDate.date = dayNumber;
  onDate.time = 0;
  return solar::readPreciseSite(place_, onDate, options_);
}

std::unique_ptr<SunDay> PreciseSunModel::day(int dayNumber) const {
  return std::make_unique<PreciseSunDay>(siteOn(dayNumber));
}

void PreciseSunModel::forEachDay(int first, int last, const DayUse& use) const {
  std::unique_ptr<PreciseSunDay> before;
  for (int n = first; n <= last; ++n) {
    // The first day has no predecessor and is built alone; later ones are given the day before. An
    // error from siteOn stops the run after the earlier days have already been handed to `use`.
    auto day = before ? std::make_unique<PreciseSunDay>(siteOn(n), *before)
                      : std::make_unique<PreciseSunDay>(siteOn(n));
    // Must come before the move below, which leaves `day` empty.
    use(n, *day);
    before = std::move(day);
  }
}

SitePosition PreciseSunModel::position(const solar::SolarState& start) const {
  solar::PreciseResult result = solar::calculatePreciseSunPosition(place_, clock_, start, options_);
  // Braced initializers are evaluated left to right, so the state and angles are read before the
  // result is moved into the last field.
  return {result.state, result.elevationAngle, result.azimuthAngle, std::move(result)};
}

std::unique_ptr<QuarterHourSun> PreciseSunModel::quarterHours(solar::SolarState&) const {
  return std::make_unique<PreciseQuarterHours>(solar::readPreciseSite(place_, clock_, options_));
}

std::unique_ptr<SunModel> makeSunModel(const solar::Site& site, solar::SunModel model,
                                       const solar::PreciseOptions& options) {
  // Any value other than Precise gives the classic model, and the options are then dropped.
  if (model == solar::SunModel::Precise) return std::make_unique<PreciseSunModel>(site, options);
  return std::make_unique<ClassicSunModel>(site);
}

}  // namespace kavintor::shading
