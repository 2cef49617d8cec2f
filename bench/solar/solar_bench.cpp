// Cost of one whole site calculation (day count to azimuth, on a plain record) and of one
// equation-of-time lookup.
#include <benchmark/benchmark.h>

#include "solar/Calendar.h"
#include "solar/EquationOfTime.h"
#include "solar/PlainSiteRecord.h"
#include "solar/SunPosition.h"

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
