// SPDX-License-Identifier: Apache-2.0
// The exact sun at a point of a whole scene, priced two ways. A year at one point against the
// year with the record's outline alone (at most ten times as long); one day at one point against
// the same day ray-traced at one-minute steps (at least a hundred times faster). The scene: 20
// outlines of 4 to 8 corners, 5 blocks, 5 trees and a 360-point far horizon around a window
// beside the observer of the sun-hours benchmarks' London site, hiding 30 to 70 per cent of its
// possible sun. The ray tracer works the sun's
// directions out once for the day, skips each face whose range of azimuths (seen from the point)
// does not hold the sun's, and must agree with the engine within a minute. Last, an area of 400
// cells on one day, which share the day's work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BenchmarkScene.h"
#include "LondonSite.h"
#include "PlainSiteRecord.h"
#include "shading/PointSun.h"
#include "shading/SceneHours.h"
#include "shading/SunModel.h"
#include "shading/YearHours.h"
#include "solar/Calendar.h"

namespace {

using namespace kavintor;
using shading::Vector3;

// Everything the benchmarks share: the record, the scene's surfaces, the window, the models.
struct Setting {
  records::PlainSiteRecord record = kavintor::bench::exampleSite();
  shading::Scene scene = kavintor::bench::benchmarkScene();
  shading::SceneSurfaces surfaces = shading::sceneSurfaces(
      record, scene, shading::SceneChoice::Proposed, shading::OutlineMode::BelowOutline);
  shading::Viewpoint window = shading::viewpointOf(surfaces, kavintor::bench::kWindow);
  shading::SiteGeometry outline =
      shading::readSiteGeometry(record, shading::OutlineMode::BelowOutline);
};

const Setting& setting() {
  static const Setting s;
  return s;
}

const int kDay = static_cast<int>(solar::encodeDate(2023, 4, 15));

// ---- The ray tracer ----

struct P3 {
  double x, y, z;
};
P3 sub(const P3& a, const P3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dotP(const P3& a, const P3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
P3 crossP(const P3& a, const P3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
P3 toP3(const Vector3& v) {
  return {static_cast<double>(v.x), static_cast<double>(v.y), static_cast<double>(v.z)};
}

struct TracedFace {
  P3 a, b, c;
  double from, width;  // azimuths (radians, frame) the face covers seen from the point
  int obstruction;
};

bool meets(const TracedFace& t, const P3& from, const P3& dir) {
  const P3 e1 = sub(t.b, t.a), e2 = sub(t.c, t.a), p = crossP(dir, e2);
  const double det = dotP(e1, p);
  if (det == 0) return false;
  const P3 q = sub(from, t.a);
  const double u = dotP(q, p) / det;
  if (u < 0 || u > 1) return false;
  const P3 r = crossP(q, e1);
  const double v = dotP(dir, r) / det;
  if (v < 0 || u + v > 1) return false;
  return dotP(e2, r) / det > 0;
}

class RayTracer {
 public:
  // The scene's faces as triangles (fanned over each face), crowns and horizon, once.
  explicit RayTracer(const shading::SceneSurfaces& scene) : scene_(scene) {
    for (std::size_t i = 0; i < scene.obstructions.size(); ++i)
      for (const shading::Face& f : scene.obstructions[i].faces)
        for (std::size_t k = 1; k + 1 < f.corners.size(); ++k)
          triangles_.push_back({toP3(f.corners[0]), toP3(f.corners[k]), toP3(f.corners[k + 1]), 0,
                                0, static_cast<int>(i)});
  }

  // Clear and filtered minutes of the day at `at`, facing `facing` (frame).
  std::pair<int, double> day(const shading::SunDay& sun, int month, const P3& at,
                             const P3& facing) {
    // The faces' azimuth ranges from the point.
    for (TracedFace& t : triangles_) azimuthRange(t, at);
    const double w = setting().surfaces.record.wallBearingRad;
    int clear = 0;
    double filtered = 0;
    for (int m = 0; m < 1440; ++m) {
      const Vector3 s = sun.direction(m * 60 + 30.0L);
      const double e = static_cast<double>(s.x), n = static_cast<double>(s.y);
      const P3 dir{e * std::sin(w) + n * std::cos(w), e * std::cos(w) - n * std::sin(w),
                   static_cast<double>(s.z)};
      if (dir.z <= 0 || dotP(dir, facing) <= 0) continue;
      const double azimuth = std::atan2(dir.y, dir.x);
      bool hidden = false;
      for (const TracedFace& t : triangles_) {
        double off = azimuth - t.from;
        if (off < 0) off += 2 * M_PI;
        if (off > t.width) continue;
        if (meets(t, at, dir)) {
          hidden = true;
          break;
        }
      }
      double through = 1;
      for (std::size_t i = 0; !hidden && i < scene_.obstructions.size(); ++i) {
        const auto& o = scene_.obstructions[i];
        if (o.horizon) {
          hidden = std::asin(dir.z) < o.horizon->elevationAt(w + azimuth);
        } else if (o.crown && inCrown(*o.crown, at, dir)) {
          through *= o.crown->transmission(month);
        }
      }
      if (hidden) continue;
      if (through == 1)
        ++clear;
      else
        filtered += 1;
    }
    return {clear, filtered};
  }

 private:
  static void azimuthRange(TracedFace& t, const P3& at) {
    double a[3] = {std::atan2(t.a.y - at.y, t.a.x - at.x), std::atan2(t.b.y - at.y, t.b.x - at.x),
                   std::atan2(t.c.y - at.y, t.c.x - at.x)};
    std::sort(a, a + 3);
    // The range is the circle less its largest gap between corners.
    const double gaps[3] = {a[1] - a[0], a[2] - a[1], a[0] + 2 * M_PI - a[2]};
    const int widest = static_cast<int>(std::max_element(gaps, gaps + 3) - gaps);
    t.from = a[(widest + 1) % 3];
    t.width = 2 * M_PI - gaps[widest];
    if (t.width > M_PI) {  // seen from beneath or beside: look at it from every side
      t.from = -M_PI;
      t.width = 2 * M_PI;
    }
  }

  static bool inCrown(const shading::Crown& c, const P3& at, const P3& s) {
    const double k = static_cast<double>(c.radius / c.halfHeight),
                 r = static_cast<double>(c.radius);
    const P3 d{at.x - static_cast<double>(c.centre.x), at.y - static_cast<double>(c.centre.y),
               (at.z - static_cast<double>(c.centre.z)) * k};
    const P3 v{s.x, s.y, s.z * k};
    const double a = dotP(v, v), b = 2 * dotP(v, d), cc = dotP(d, d) - r * r;
    return cc <= 0 || (b * b - 4 * a * cc >= 0 && b < 0);
  }

  const shading::SceneSurfaces& scene_;
  std::vector<TracedFace> triangles_;
};

std::unique_ptr<shading::SunModel> modelOf(benchmark::State& run) {
  return shading::makeSunModel(setting().record,
                               run.range(0) ? solar::SunModel::Precise : solar::SunModel::Classic);
}

// Before the timings: the share of the year's possible sun the scene hides at the window, and
// how far the tracer's day is from the engine's.
void describe() {
  const Setting& s = setting();
  for (const solar::SunModel which : {solar::SunModel::Classic, solar::SunModel::Precise}) {
    const auto model = shading::makeSunModel(s.record, which);
    const shading::PointView view(s.surfaces, s.window);
    const shading::SceneYear year = shading::pointYear(*model, 2023, view, {});
    long double clear = 0, possible = 0, filtered = 0;
    for (std::size_t d = 0; d < year.hours.days.size(); ++d) {
      clear += year.hours.days[d].hours;
      possible += year.hours.days[d].possibleHours;
      filtered += year.filteredHours[d];
    }
    const auto sun = model->day(kDay);
    const shading::PointDay day =
        shading::pointDay(shading::SceneDay(s.surfaces, *sun, kDay, {}), view);
    RayTracer tracer(s.surfaces);
    const P3 facing = toP3(*s.window.facing);
    const auto [clearMinutes, filteredMinutes] = tracer.day(*sun, 4, toP3(s.window.at), facing);
    std::printf(
        "%s: the scene hides %.1f %% of the window's possible sun over 2023 (%.1f h of it "
        "filtered); on the benchmark's day the engine finds %.2f min clear and %.2f min "
        "filtered, the tracer %d and %.0f\n",
        model->name().c_str(), static_cast<double>(100 * (1 - clear / possible)),
        static_cast<double>(filtered), static_cast<double>(day.clearSeconds() / 60),
        static_cast<double>(day.filteredSeconds() / 60), clearMinutes, filteredMinutes);
  }
}

// ---- Benchmarks (the argument: 0 classic, 1 precise) ----

void YearAtTheObserverOutlineAlone(benchmark::State& run) {
  const auto model = modelOf(run);
  for (auto _ : run)
    benchmark::DoNotOptimize(shading::yearHours(*model, 2023, setting().outline, {}).days.data());
}
BENCHMARK(YearAtTheObserverOutlineAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void YearAtTheWindowWholeScene(benchmark::State& run) {
  const auto model = modelOf(run);
  for (auto _ : run) {
    const shading::PointView view(setting().surfaces, setting().window);
    benchmark::DoNotOptimize(shading::pointYear(*model, 2023, view, {}).hours.days.data());
  }
}
BENCHMARK(YearAtTheWindowWholeScene)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void DayAtTheWindowWholeScene(benchmark::State& run) {
  const auto model = modelOf(run);
  for (auto _ : run) {
    const auto sun = model->day(kDay);
    const shading::SceneDay day(setting().surfaces, *sun, kDay, {});
    const shading::PointView view(setting().surfaces, setting().window);
    benchmark::DoNotOptimize(shading::pointDay(day, view).clear.data());
  }
}
BENCHMARK(DayAtTheWindowWholeScene)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void DayAtTheWindowRayTracedEveryMinute(benchmark::State& run) {
  const auto model = modelOf(run);
  RayTracer tracer(setting().surfaces);
  const P3 at = toP3(setting().window.at), facing = toP3(*setting().window.facing);
  for (auto _ : run) {
    const auto sun = model->day(kDay);
    benchmark::DoNotOptimize(tracer.day(*sun, 4, at, facing));
  }
}
BENCHMARK(DayAtTheWindowRayTracedEveryMinute)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// An area's cells on one day: the day is worked out once for all of them. Reported per cell.
void DayOnAreaCells(benchmark::State& run) {
  const auto model = modelOf(run);
  std::vector<shading::Viewpoint> cells;
  for (int i = 0; i < 20; ++i)
    for (int j = 0; j < 20; ++j) cells.push_back({{1 + 0.5L * i, -5 + 0.5L * j, 0}, {}, false});
  for (auto _ : run) {
    const auto sun = model->day(kDay);
    const shading::SceneDay day(setting().surfaces, *sun, kDay, {});
    for (const shading::Viewpoint& cell : cells)
      benchmark::DoNotOptimize(
          shading::pointDay(day, shading::PointView(setting().surfaces, cell)).clear.data());
  }
  run.SetItemsProcessed(run.iterations() * static_cast<std::int64_t>(cells.size()));
}
BENCHMARK(DayOnAreaCells)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  describe();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
