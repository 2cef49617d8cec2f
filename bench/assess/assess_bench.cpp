// SPDX-License-Identifier: Apache-2.0
// A rule over a season at one window: every day from 19 February to 21 October (245 days), at
// least 2 h above 10 degrees, at the window of the scene benchmarks' 31-obstruction scene, the
// whole assessment as the command line asks for it (the scene made ready, each day's sun, the
// counting). The days the window fails are printed before the timings.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "BenchmarkScene.h"
#include "LondonSite.h"
#include "assess/Assessment.h"
#include "assess/BuiltInRules.h"
#include "shading/SunModel.h"

namespace {

using namespace kavintor;

struct Setting {
  records::PlainSiteRecord record = bench::exampleSite();
  shading::Scene scene = [] {
    shading::Scene s = bench::benchmarkScene();
    s.points = {bench::kWindow};
    return s;
  }();
  assess::Rule rule = *assess::findBuiltInRule("tno-2h");
};

const Setting& setting() {
  static const Setting s;
  return s;
}

std::unique_ptr<shading::SunModel> modelOf(solar::SunModel which) {
  return shading::makeSunModel(setting().record, which);
}

void describe() {
  for (const solar::SunModel which : {solar::SunModel::Classic, solar::SunModel::Precise}) {
    const auto model = modelOf(which);
    const assess::Assessment a = assess::assessScene(
        setting().record, setting().scene, *model, {setting().rule}, assess::ScenesAsked::Proposed);
    const assess::RuleAnswer& r = a.points[0].proposed->at(0);
    std::printf("%s: %d days, %d fail; the least %.3f h\n", model->name().c_str(), r.days,
                r.failingDays, static_cast<double>(r.hours));
  }
}

// The argument: 0 classic, 1 precise.
void EveryDayRuleOver245DaysAtOneWindow(benchmark::State& run) {
  const auto model = modelOf(run.range(0) ? solar::SunModel::Precise : solar::SunModel::Classic);
  for (auto _ : run) {
    const assess::Assessment a = assess::assessScene(
        setting().record, setting().scene, *model, {setting().rule}, assess::ScenesAsked::Proposed);
    benchmark::DoNotOptimize(a.points.data());
  }
}
BENCHMARK(EveryDayRuleOver245DaysAtOneWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  describe();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
