// SPDX-License-Identifier: Apache-2.0
// Cost of one whole site calculation (day count to azimuth, on a plain record) and of one
// equation-of-time lookup; the precise model's calculation beside the classic one, and a day of
// 96 positions (every quarter of an hour) by each model: the classic chart's stepping and the
// precise day interpolated from three nodes.
#include <benchmark/benchmark.h>

#include "solar/Calendar.h"
#include "solar/EquationOfTime.h"
#include "solar/PlainSiteRecord.h"
#include "solar/PreciseSiteCalculation.h"
#include "solar/SunPosition.h"
#include "solar/Units.h"

namespace {

using namespace kavintor::solar;

PlainSiteRecord exampleSite() {
  PlainSiteRecord site;
  site.set("Latitude", 40.7);
  site.set("N or S", std::string("N"));
  site.set("Longitude", 74.0);
  site.set("E or W", std::string("W"));
  site.set("Reference Long.", 75.0);
  site.set("Date", encodeDate(2023, 7, 4));
  site.set("Time", 0.75);
  site.set("Daylight saving?", true);
  return site;
}

void SiteCalculation(benchmark::State& run) {
  PlainSiteRecord site = exampleSite();
  SolarState state;
  for (auto _ : run) {
    calculateSunPosition(site, state, [](std::string_view) {});
    benchmark::DoNotOptimize(state.AzimuthDeg);
  }
}
BENCHMARK(SiteCalculation);

void PreciseSiteCalculation(benchmark::State& run) {
  PlainSiteRecord site = exampleSite();
  SolarState state;
  const PreciseOptions options;
  for (auto _ : run) {
    const PreciseResult result =
        calculatePreciseSunPosition(site, state, options, [](std::string_view) {});
    benchmark::DoNotOptimize(result.recordAzimuth);
  }
}
BENCHMARK(PreciseSiteCalculation);

constexpr int kQuarters = 96;
constexpr long double kQuarterHourRad = kTwoPi / kQuarters;

// The classic chart's day: its first steps, then the hour angle stepped a quarter of an hour at
// a time with the sun's vector at each.
void ClassicDay96(benchmark::State& run) {
  const PlainSiteRecord site = exampleSite();
  SolarState state;
  for (auto _ : run) {
    beginDay(site, state);
    correctForLongitude(site, state);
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
  const PlainSiteRecord site = exampleSite();
  const PreciseOptions options;
  SolarState state;
  for (auto _ : run) {
    const PreciseSiteDay day(readPreciseSite(site, options));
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
