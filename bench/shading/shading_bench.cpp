// SPDX-License-Identifier: Apache-2.0
// Sun hours against the classic positions they replace: one day to the second against 200
// positions, a whole year against 100 positions per day (and the precise year against the
// classic one). A position is priced two ways: the
// whole site calculation, and the chart's cheaper step of the hour angle over a set-up day.
#include <benchmark/benchmark.h>

#include <cmath>

#include "LondonSite.h"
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
using bench::exampleSite;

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
