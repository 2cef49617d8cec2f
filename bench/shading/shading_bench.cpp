// SPDX-License-Identifier: Apache-2.0
// Sun hours against the classic positions they replace: one day to the second against 200
// positions, a whole year against 100 positions per day (and the precise year against the
// classic one). A position is priced two ways: the
// whole site calculation, and the chart's cheaper step of the hour angle over a set-up day.
#include <benchmark/benchmark.h>

#include <cmath>

#include "PlainSiteRecord.h"
#include "shading/ClassicSunDay.h"
#include "shading/SunModel.h"
#include "shading/SunlitDay.h"
#include "shading/YearHours.h"
#include "solar/AngleRoutines.h"
#include "solar/Calendar.h"
#include "solar/SunPosition.h"

namespace {

using namespace kavintor;

// London, a wall facing south-east, eight corners of a street front: every edge and corner is
// crossed somewhere in the year.
records::PlainSiteRecord exampleSite() {
  records::PlainSiteRecord site;
  site.set("Latitude", 51.5);
  site.set("N or S", std::string("N"));
  site.set("Longitude", 0.1);
  site.set("E or W", std::string("W"));
  site.set("Reference Long.", 0.0);
  site.set("Date", solar::encodeDate(2023, 3, 21));
  site.set("Time", 0.5);
  site.set("Daylight saving?", true);
  site.set("Wall Bearing", 135.0);
  site.set("Mag. Variation", 2.5);
  site.set("E or W Var.", std::string("W"));
  const double corners[8][3] = {{12, -30, 0}, {12, -10, 15}, {20, 0, 25}, {8, 6, 6},
                                {30, 25, 40}, {30, 40, 12},  {25, 50, 5}, {20, 60, 0}};
  for (int i = 0; i < 8; ++i) {
    const std::string n = std::to_string(i + 1);
    site.set("X" + n, corners[i][0]);
    site.set("Y" + n, corners[i][1]);
    site.set("Z" + n, corners[i][2]);
  }
  return site;
}

void classicPositions(benchmark::State& run, int count) {
  solar::Site site = exampleSite();
  solar::SolarState state;
  for (auto _ : run) {
    for (int i = 0; i < count; ++i) {
      site.clock.time = (i + 0.5) / count;
      state = solar::calculateSunPosition(site.place, site.clock, state).state;
      benchmark::DoNotOptimize(state.AzimuthDeg);
    }
  }
}

void ClassicPositions200(benchmark::State& run) { classicPositions(run, 200); }
BENCHMARK(ClassicPositions200);
void ClassicPositions100(benchmark::State& run) { classicPositions(run, 100); }
BENCHMARK(ClassicPositions100);

// The chart's way: the day set up once, then per position a step of the hour angle, the vector
// and the azimuth.
void classicSteps(benchmark::State& run, int count) {
  const solar::Site site = exampleSite();
  solar::SolarState state;
  for (auto _ : run) {
    solar::beginDay(site.place, site.clock.date, state);
    solar::correctForLongitude(site.place, state);
    for (int i = 0; i < count; ++i) {
      state.HourAngle -= 6.283185307179586L / count;
      solar::computeSunVector(state);
      benchmark::DoNotOptimize(solar::AzimuthDegrees(state.NorthComponent, state.EastComponent));
    }
  }
}

void ClassicSteps200(benchmark::State& run) { classicSteps(run, 200); }
BENCHMARK(ClassicSteps200);
void ClassicSteps100(benchmark::State& run) { classicSteps(run, 100); }
BENCHMARK(ClassicSteps100);

void SunHoursDay(benchmark::State& run) {
  const solar::Site site = exampleSite();
  const shading::SiteGeometry geometry =
      shading::readSiteGeometry(site, shading::OutlineMode::BelowOutline);
  const int day = static_cast<int>(site.clock.date);
  for (auto _ : run) {
    const shading::ClassicSunDay sun(site.place, site.clock.daylightSaving, day);
    benchmark::DoNotOptimize(shading::sunlitDay(sun, geometry, {}).sun.data());
  }
}
BENCHMARK(SunHoursDay);

void yearPerDay(benchmark::State& run, solar::SunModel which) {
  const records::PlainSiteRecord site = exampleSite();
  const auto model = shading::makeSunModel(site, which);
  const shading::SiteGeometry geometry =
      shading::readSiteGeometry(site, shading::OutlineMode::BelowOutline);
  for (auto _ : run)
    benchmark::DoNotOptimize(shading::yearHours(*model, 2023, geometry, {}).days.data());
  run.SetItemsProcessed(run.iterations() * 365);
}

// Reported per day of the year, to set beside 100 positions; the precise year beside the
// classic one.
void SunHoursYearPerDay(benchmark::State& run) { yearPerDay(run, solar::SunModel::Classic); }
BENCHMARK(SunHoursYearPerDay)->Unit(benchmark::kMillisecond);
void PreciseSunHoursYearPerDay(benchmark::State& run) { yearPerDay(run, solar::SunModel::Precise); }
BENCHMARK(PreciseSunHoursYearPerDay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
