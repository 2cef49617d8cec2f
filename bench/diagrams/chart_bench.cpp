// SPDX-License-Identifier: Apache-2.0
// Cost of one whole sun path chart: fill, grid, outline, 96 sun steps with discs and numbers,
// bearing lines, on a new 1000 by 500 bitmap; by the classic and by the precise sun.
#include <benchmark/benchmark.h>

#include <string>

#include "PlainSiteRecord.h"
#include "diagrams/SunPathChart.h"
#include "solar/Calendar.h"

namespace {

using kavintor::records::PlainSiteRecord;

// 40 N on the June solstice, wall facing south-east, a four-corner obstruction across the centre.
PlainSiteRecord benchRecord() {
  PlainSiteRecord record;
  record.set("Latitude", 40.0);
  record.set("N or S", std::string("N"));
  record.set("Longitude", 74.0);
  record.set("E or W", std::string("W"));
  record.set("Reference Long.", 75.0);
  record.set("Date", kavintor::solar::encodeDate(2023, 6, 21));
  record.set("Daylight saving?", true);
  record.set("Wall Bearing", 150.0);
  const double corners[4][3] = {{4, -6, 2}, {4, -1, 3}, {6, 2, 5}, {6, 7, 1}};
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    record.set("X" + n, corners[i][0]);
    record.set("Y" + n, corners[i][1]);
    record.set("Z" + n, corners[i][2]);
  }
  return record;
}

void BM_WholeChart(benchmark::State& state) {
  const kavintor::solar::Site record = benchRecord();
  const kavintor::diagrams::ChartState chart;
  for (auto _ : state)
    benchmark::DoNotOptimize(kavintor::diagrams::drawSunPathChart(record, chart));
}
BENCHMARK(BM_WholeChart)->Unit(benchmark::kMillisecond);

// The same chart with the precise sun's path.
void BM_WholeChartPreciseSun(benchmark::State& state) {
  const kavintor::solar::Site record = benchRecord();
  const kavintor::diagrams::ChartState chart;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        kavintor::diagrams::drawSunPathChart(record, chart, kavintor::solar::SunModel::Precise));
}
BENCHMARK(BM_WholeChartPreciseSun)->Unit(benchmark::kMillisecond);

}  // namespace
