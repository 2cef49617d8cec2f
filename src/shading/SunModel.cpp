// SPDX-License-Identifier: Apache-2.0
#include "shading/SunModel.h"

#include "shading/ClassicSunDay.h"
#include "shading/PreciseSunDay.h"

namespace kavintor::shading {

void SunModel::forEachDay(int first, int last, const DayUse& use) const {
  for (int n = first; n <= last; ++n) use(n, *day(n));
}

ClassicSunModel::ClassicSunModel(const solar::Site& site)
    : place_(site.place), daylightSaving_(site.clock.daylightSaving) {}

std::unique_ptr<SunDay> ClassicSunModel::day(int dayNumber) const {
  return std::make_unique<ClassicSunDay>(place_, daylightSaving_, dayNumber);
}

PreciseSunModel::PreciseSunModel(const solar::Site& site, const solar::PreciseOptions& options)
    : place_(site.place), options_(options) {
  clock_.daylightSaving = site.clock.daylightSaving;
  // A site the precise model cannot place is refused here, before any day is asked for.
  day(0);
}

solar::PreciseSite PreciseSunModel::siteOn(int dayNumber) const {
  solar::Clock onDate = clock_;
  onDate.date = dayNumber;
  return solar::readPreciseSite(place_, onDate, options_);
}

std::unique_ptr<SunDay> PreciseSunModel::day(int dayNumber) const {
  return std::make_unique<PreciseSunDay>(siteOn(dayNumber));
}

void PreciseSunModel::forEachDay(int first, int last, const DayUse& use) const {
  std::unique_ptr<PreciseSunDay> before;
  for (int n = first; n <= last; ++n) {
    auto day = before ? std::make_unique<PreciseSunDay>(siteOn(n), *before)
                      : std::make_unique<PreciseSunDay>(siteOn(n));
    use(n, *day);
    before = std::move(day);
  }
}

std::unique_ptr<SunModel> makeSunModel(const solar::Site& site, solar::SunModel model,
                                       const solar::PreciseOptions& options) {
  if (model == solar::SunModel::Precise) return std::make_unique<PreciseSunModel>(site, options);
  return std::make_unique<ClassicSunModel>(site);
}

}  // namespace kavintor::shading
