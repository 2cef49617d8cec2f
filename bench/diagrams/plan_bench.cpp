// SPDX-License-Identifier: Apache-2.0
// One whole shadow plan drawing: reading the record, axes and labels, outline, the record's sun
// calculation, the shadow with its bold labels, onto a new 1000 by 375 bitmap.
#include <benchmark/benchmark.h>

#include <string>

#include "PlainSiteRecord.h"
#include "diagrams/PlanDrawing.h"
#include "solar/Calendar.h"
#include "solar/SunPosition.h"

namespace {

using kavintor::records::PlainSiteRecord;

// A wall of eight corners at the 35 S, 149 E site, 09:00 on 22 December.
PlainSiteRecord eightCornerWall() {
  PlainSiteRecord record;
  const double corners[8][3] = {{4, -5, 0}, {4, -5, 3}, {5, -3, 3}, {6, -1, 4},
                                {6, 1, 4},  {5, 3, 3},  {4, 5, 3},  {4, 5, 0}};
  for (int i = 0; i < 8; ++i) {
    const std::string n = std::to_string(i + 1);
    record.set("X" + n, corners[i][0]);
    record.set("Y" + n, corners[i][1]);
    record.set("Z" + n, corners[i][2]);
  }
  record.set("Latitude", 35.0);
  record.set("N or S", std::string("S"));
  record.set("Longitude", 149.0);
  record.set("E or W", std::string("E"));
  record.set("Reference Long.", 150.0);
  record.set("Date", kavintor::solar::encodeDate(2023, 12, 22));
  record.set("Time", 0.375);
  record.set("Wall Bearing", 80.0);
  record.set("Mag. Variation", 12.0);
  record.set("E or W Var.", std::string("E"));
  return record;
}

void BM_WholePlanDrawing(benchmark::State& state) {
  PlainSiteRecord record = eightCornerWall();
  kavintor::solar::SolarState sun;
  const kavintor::diagrams::CalculateSun calculate = [&] {
    const kavintor::solar::Site site = record;
    sun = kavintor::solar::calculateSunPosition(site.place, site.clock, sun).state;
    return sun;
  };
  for (auto _ : state) {
    auto image = kavintor::diagrams::drawPlan(record, kavintor::diagrams::PlanState{},
                                              QSize(607, 375), calculate);
    benchmark::DoNotOptimize(image);
  }
}
BENCHMARK(BM_WholePlanDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace

// Text needs the font database, so a (headless) application object exists throughout.
