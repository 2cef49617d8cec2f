// SPDX-License-Identifier: Apache-2.0
// Cost of one whole site calculation (day count to azimuth, on a plain record) and of one
// equation-of-time lookup; the precise model's calculation beside the classic one, and a day of
// 96 positions (every quarter of an hour) by each model: the classic chart's stepping and the
// precise day interpolated from three nodes.
#include <benchmark/benchmark.h>

#include "solar/Calendar.h"
#include "solar/EquationOfTime.h"
#include "solar/PreciseSiteCalculation.h"
#include "solar/Site.h"
#include "solar/SunPosition.h"
#include "solar/Units.h"

namespace {

using namespace kavintor::solar;

Site exampleSite() {
  Site site;
  site.place = {40.7, "N", 74.0, "W", 75.0};
  site.clock = {encodeDate(2023, 7, 4), 0.75, false, true};
  return site;
}

void SiteCalculation(benchmark::State& run) {
  const Site site = exampleSite();
  SolarState state;
  for (auto _ : run) {
    const SunResult result = calculateSunPosition(site.place, site.clock, state);
    benchmark::DoNotOptimize(result.azimuthAngle);
  }
}
BENCHMARK(SiteCalculation);

void PreciseSiteCalculation(benchmark::State& run) {
  const Site site = exampleSite();
  SolarState state;
  const PreciseOptions options;
  for (auto _ : run) {
    const PreciseResult result =
        calculatePreciseSunPosition(site.place, site.clock, state, options);
    benchmark::DoNotOptimize(result.recordAzimuth);
  }
}
BENCHMARK(PreciseSiteCalculation);

constexpr int kQuarters = 96;
constexpr long double kQuarterHourRad = kTwoPi / kQuarters;

// The classic chart's day: its first steps, then the hour angle stepped a quarter of an hour at
// a time with the sun's vector at each.
void ClassicDay96(benchmark::State& run) {
  const Site site = exampleSite();
  SolarState state;
  for (auto _ : run) {
    beginDay(site.place, site.clock.date, state);
    correctForLongitude(site.place, state);
    for (int step = 0; step < kQuarters; ++step) {
      state.HourAngle -= kQuarterHourRad;
      computeSunVector(state);
      benchmark::DoNotOptimize(state.SinElevation);
    }
  }
}
BENCHMARK(ClassicDay96);

// The precise model's day as the chart takes it: three full nodes, then 96 interpolated positions.
void PreciseDay96Interpolated(benchmark::State& run) {
  const Site site = exampleSite();
  const PreciseOptions options;
  SolarState state;
  for (auto _ : run) {
    const PreciseSiteDay day(readPreciseSite(site.place, site.clock, options));
    for (int step = 1; step <= kQuarters; ++step) {
      day.place(step / 4.0L, state);
      benchmark::DoNotOptimize(state.SinElevation);
    }
  }
}
BENCHMARK(PreciseDay96Interpolated);

void EquationOfTimeLookup(benchmark::State& run) {
  float day = 0;
  for (auto _ : run) {
    benchmark::DoNotOptimize(EquationOfTime(day));
    day = day >= 365 ? 0 : day + 1;
  }
}
BENCHMARK(EquationOfTimeLookup);

}  // namespace

BENCHMARK_MAIN();
