// SPDX-License-Identifier: Apache-2.0
// A sun model for one site, as every command uses it: the calculation of the site's own moment,
// the sun at the quarter-hours of its date that the sun path chart steps through, and the sun
// over any day for the sun hours. The classic model and the precise one both implement it, and
// makeSunModel is the one place that chooses between them: a command chooses once and hands the
// model on.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shading/SunDay.h"
#include "solar/PreciseSiteCalculation.h"
#include "solar/Site.h"
#include "solar/SolarState.h"
#include "solar/SunModel.h"

namespace kavintor::shading {

// One calculation of the site's moment: the angles as the record keeps them, every quantity of
// the calculation, and the precise model's own values when it made them.
struct SitePosition {
  solar::SolarState state;
  double elevationAngle = 0;
  double azimuthAngle = 0;
  std::optional<solar::PreciseResult> precise;
  // Whether the sun's direction came out finite (a finite site can still overflow a step).
  bool finite() const;
};

// The sun of the site's date at quarter-hour steps from midnight, standard time.
class QuarterHourSun {
 public:
  virtual ~QuarterHourSun() = default;
  // Puts the sun's direction `quarters` quarter-hours after midnight into the state's vector
  // fields; called for 1, 2, 3, ... in turn.
  virtual void place(long long quarters, solar::SolarState& state) const = 0;
};

class SunModel {
 public:
  virtual ~SunModel() = default;
  // The sun over the day `dayNumber` (day 0 = 30 December 1899) in the site's clock.
  virtual std::unique_ptr<SunDay> day(int dayNumber) const = 0;
  virtual std::string name() const = 0;  // as the user chooses it: "classic", "precise"
  virtual solar::SunModel kind() const = 0;

  using DayUse = std::function<void(int dayNumber, const SunDay& day)>;
  // The days first to last in order, each handed to `use`: the suns of day(), where a model
  // can share work between neighbouring days.
  virtual void forEachDay(int first, int last, const DayUse& use) const;

  // The calculation at the site's own date and time, starting from `start` (the last
  // calculation's quantities: a day in 22..31 December keeps its ReferenceDate). An empty time
  // is midnight. Calendar errors and the precise model's range errors propagate.
  virtual SitePosition position(const solar::SolarState& start) const = 0;

  // The sun of the site's date for the chart. The classic model starts its day in `state` here
  // and steps it; the precise one writes only the vector fields. Calendar errors propagate.
  virtual std::unique_ptr<QuarterHourSun> quarterHours(solar::SolarState& state) const = 0;
};

// The classic model at the site's place and clock.
class ClassicSunModel : public SunModel {
 public:
  explicit ClassicSunModel(const solar::Site& site);
  std::unique_ptr<SunDay> day(int dayNumber) const override;
  std::string name() const override { return "classic"; }
  solar::SunModel kind() const override { return solar::SunModel::Classic; }
  SitePosition position(const solar::SolarState& start) const override;
  std::unique_ptr<QuarterHourSun> quarterHours(solar::SolarState& state) const override;

 private:
  solar::Place place_;
  solar::Clock clock_;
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
  solar::SunModel kind() const override { return solar::SunModel::Precise; }
  // Each day starts from the sun at the end of the day before.
  void forEachDay(int first, int last, const DayUse& use) const override;
  SitePosition position(const solar::SolarState& start) const override;
  std::unique_ptr<QuarterHourSun> quarterHours(solar::SolarState& state) const override;

 private:
  solar::PreciseSite siteOn(int dayNumber) const;

  solar::Place place_;
  solar::Clock clock_;  // the site's own date and time
  solar::PreciseOptions options_;
};

// The chosen model for the site; `options` matter to the precise one only.
std::unique_ptr<SunModel> makeSunModel(const solar::Site& site, solar::SunModel model,
                                       const solar::PreciseOptions& options = {});

}  // namespace kavintor::shading
