// SPDX-License-Identifier: Apache-2.0
// A sun model for cases worked out by hand: on every day the sun keeps exactly to the equator
// at 30 degrees south, its transit at noon of the clock unless a day is given another.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "ShadingSites.h"
#include "shading/SunModel.h"
#include "solar/Units.h"

namespace kavintor::assess::testing {

constexpr long double kPi = solar::kPi;
constexpr long double kHour = 3600;

class EquinoxSun : public shading::SunDay {
 public:
  explicit EquinoxSun(long double transitSeconds)
      : circle_(shading::hourAngleCircle(-kPi / 6, 0, -kPi - kTurn * (transitSeconds - 43200),
                                         kTurn)) {}
  shading::Vector3 direction(long double seconds) const override { return circle_.at(seconds); }
  const shading::DailyCircle& circle() const override { return circle_; }
  bool exact() const override { return true; }

 private:
  static constexpr long double kTurn = 2 * kPi / shading::kSecondsPerDay;
  shading::DailyCircle circle_;
};

class EquinoxModel : public shading::SunModel {
 public:
  // Days whose transit is not at noon: day number to clock seconds.
  explicit EquinoxModel(std::map<int, long double> transits = {})
      : transits_(std::move(transits)) {}
  std::unique_ptr<shading::SunDay> day(int dayNumber) const override {
    const auto it = transits_.find(dayNumber);
    return std::make_unique<EquinoxSun>(it == transits_.end() ? 43200 : it->second);
  }
  std::string name() const override { return "equinox"; }
  solar::SunModel kind() const override { return solar::SunModel::Classic; }
  // The assessments ask only for days; the record's calculation and chart are not theirs.
  shading::SitePosition position(const solar::SolarState&) const override {
    throw std::logic_error("an assessment asked for the record's calculation");
  }
  std::unique_ptr<shading::QuarterHourSun> quarterHours(solar::SolarState&) const override {
    throw std::logic_error("an assessment asked for the chart's sun");
  }

 private:
  std::map<int, long double> transits_;
};

// 30 degrees south, the wall facing true north: the scene's x is north, y east. The sun rises
// due east at 06:00 and sets due west at 18:00, 60 degrees high in the north at noon; at hour
// angle h it points (east, north, up) = (-sin h, cos h / 2, cos h cos 30).
inline solar::Site southSite(bool daylightSaving = false) {
  return shading::testing::siteRecord(30, "S", 0, "E", 0, 2023, 3, 21, 0, {}, daylightSaving);
}

// Seconds from the transit at which the hour angle is `radians`.
inline long double fromTransit(long double radians) {
  return radians / (2 * kPi) * shading::kSecondsPerDay;
}

}  // namespace kavintor::assess::testing
