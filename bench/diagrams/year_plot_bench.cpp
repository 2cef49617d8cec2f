// SPDX-License-Identifier: Apache-2.0
// Cost of the year plot of sun hours drawn on a new bitmap, from a year already worked out.
#include <benchmark/benchmark.h>

#include <string>

#include "PlainSiteRecord.h"
#include "diagrams/YearPlot.h"
#include "shading/SunHours.h"
#include "shading/SunModel.h"
#include "solar/Calendar.h"

namespace {

using namespace kavintor;

// Works out one year of sun hours for a single site, a south-facing wall with a four-corner
// obstruction in front, and times only the drawing made from it. The year is computed once before
// the loop, so its cost stays out of the figure.
shading::YearHours benchYear() {
  records::PlainSiteRecord record;
  record.set("Latitude", 51.5);
  record.set("N or S", std::string("N"));
  record.set("Date", solar::encodeDate(2023, 6, 21));
  record.set("Wall Bearing", 170.0);
  const double corners[4][3] = {{10, -10, 0}, {10, -10, 5}, {10, 10, 5}, {10, 10, 0}};
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    record.set("X" + n, corners[i][0]);
    record.set("Y" + n, corners[i][1]);
    record.set("Z" + n, corners[i][2]);
  }
  return shading::sunHoursOfYear(record, shading::ClassicSunModel(record), {});
}

void YearPlot(benchmark::State& run) {
  const shading::YearHours year = benchYear();
  // The marks index the year directly, so it must hold at least 355 days; with index 0 as 1
  // January, 171 is 21 June and 354 is 21 December.
  const diagrams::YearPlotMarks marks{year.days[171].dayNumber, year.days[354].dayNumber, {}};
  for (auto _ : run) benchmark::DoNotOptimize(diagrams::drawYearPlot(year, marks).constBits());
}
BENCHMARK(YearPlot)->Unit(benchmark::kMillisecond);

}  // namespace
