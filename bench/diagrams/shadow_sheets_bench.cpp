// SPDX-License-Identifier: Apache-2.0
// Cost of a whole set of shadow diagrams: a scene of 20 obstructions (houses, extensions,
// fences, trees; existing, proposed and removed) and three areas, seven times on one date, both
// scenes and their comparison worked out, every sheet painted into one PDF. Also the study
// alone, without painting, to see where the time goes.
#include <benchmark/benchmark.h>

#include "diagrams/ShadowSheetFiles.h"
#include "diagrams/ShadowSheets.h"
#include "shading/ShadowStudy.h"
#include "solar/Calendar.h"

namespace {

using namespace kavintor;

solar::Site benchSite() {
  solar::Site site;
  site.address = "20 Bench Road";
  site.place = {34, "S", 151, "E", 150};
  site.clock.date = solar::encodeDate(2026, 6, 21);
  site.clock.timeEmpty = false;
  site.wall = {20, 12, "E"};
  site.firstCornerEmpty = false;
  site.corners[0] = {4, -6, 2};
  site.corners[1] = {4, 6, 2};
  return site;
}

shading::Scene benchScene() {
  using shading::ObstructionStatus;
  shading::Scene scene;
  const ObstructionStatus statuses[] = {ObstructionStatus::Existing, ObstructionStatus::Proposed,
                                        ObstructionStatus::Removed, ObstructionStatus::Existing};
  for (int k = 0; k < 20; ++k) {
    const double x = 8 + 7 * (k % 5), y = -24 + 12 * (k / 5);
    const ObstructionStatus status = statuses[k % 4];
    const std::string name = "Obstruction " + std::to_string(k + 1);
    if (k % 5 == 3) {
      scene.obstructions.push_back(
          {name, status, shading::TreeShape{{x, y}, 6, 2.5, 3.0, 0.2, 0.6, std::nullopt}});
    } else if (k % 5 == 4) {
      scene.obstructions.push_back(
          {name, status,
           shading::OutlineShape{{{x, y - 4, 1.8}, {x + 2, y, 1.8}, {x, y + 4, 2.1}}, false}});
    } else {
      // An L-shaped house.
      scene.obstructions.push_back(
          {name, status,
           shading::BlockShape{
               {{x, y}, {x + 5, y}, {x + 5, y + 3}, {x + 2.5, y + 3}, {x + 2.5, y + 6}, {x, y + 6}},
               0,
               4.0 + k % 3 * 3}});
    }
  }
  scene.areas = {{"Garden A", {{1, -20}, {6, -20}, {6, -8}, {1, -8}}, 0, 0.5},
                 {"Garden B", {{1, 8}, {6, 8}, {6, 20}, {1, 20}}, 0, 0.5},
                 {"Terrace", {{-4, -3}, {-1, -3}, {-1, 3}, {-4, 3}}, 0.6, 0.5}};
  return scene;
}

shading::ShadowStudyRequest benchRequest() {
  shading::ShadowStudyRequest request;
  request.times = shading::defaultStudyTimes();
  return request;
}

void BM_ShadowStudyOnly(benchmark::State& state) {
  const auto site = benchSite();
  const auto scene = benchScene();
  for (auto _ : state)
    benchmark::DoNotOptimize(shading::computeShadowStudy(site, scene, benchRequest()));
}
BENCHMARK(BM_ShadowStudyOnly)->Unit(benchmark::kMillisecond);

void BM_AllSheetsToPdf(benchmark::State& state) {
  const auto site = benchSite();
  const auto scene = benchScene();
  for (auto _ : state) {
    const auto study = shading::computeShadowStudy(site, scene, benchRequest());
    const auto sheets = diagrams::makeShadowSheets(site, scene, study, {});
    benchmark::DoNotOptimize(diagrams::shadowSheetsPdf(sheets));
  }
}
BENCHMARK(BM_AllSheetsToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
