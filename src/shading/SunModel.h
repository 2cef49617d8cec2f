// SPDX-License-Identifier: Apache-2.0
// A sun model as the sun-hours calculation uses it: the sun over any day of one site.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shading/SunDay.h"
#include "solar/PreciseSiteCalculation.h"
#include "solar/Site.h"
#include "solar/SunModel.h"

namespace kavintor::shading {

class SunModel {
 public:
  virtual ~SunModel() = default;
  // The sun over the day `dayNumber` (day 0 = 30 December 1899) in the site's clock.
  virtual std::unique_ptr<SunDay> day(int dayNumber) const = 0;
  virtual std::string name() const = 0;  // as the user chooses it: "classic", "precise"

  using DayUse = std::function<void(int dayNumber, const SunDay& day)>;
  // The days first to last in order, each handed to `use`: the suns of day(), where a model
  // can share work between neighbouring days.
  virtual void forEachDay(int first, int last, const DayUse& use) const;
};

// The classic model at the site's place and clock.
class ClassicSunModel : public SunModel {
 public:
  explicit ClassicSunModel(const solar::Site& site);
  std::unique_ptr<SunDay> day(int dayNumber) const override;
  std::string name() const override { return "classic"; }

 private:
  solar::Place place_;
  bool daylightSaving_;
};

// The precise model for the site, seen through the air of `options` (standard air at
// sea level unless given): the apparent sun, refraction included. Throws
// solar::PreciseSiteError when "E or W" cannot place the longitude; a day outside the
// algorithm's years throws solar::precise::RangeError.
class PreciseSunModel : public SunModel {
 public:
  explicit PreciseSunModel(const solar::Site& site, const solar::PreciseOptions& options = {});
  std::unique_ptr<SunDay> day(int dayNumber) const override;
  std::string name() const override { return "precise"; }
  // Each day starts from the sun at the end of the day before.
  void forEachDay(int first, int last, const DayUse& use) const override;

 private:
  solar::PreciseSite siteOn(int dayNumber) const;

  solar::Place place_;
  solar::Clock clock_;  // at midnight; the day changes with each day asked for
  solar::PreciseOptions options_;
};

// The chosen model for the site; `options` matter to the precise one only.
std::unique_ptr<SunModel> makeSunModel(const solar::Site& site, solar::SunModel model,
                                       const solar::PreciseOptions& options = {});

}  // namespace kavintor::shading
