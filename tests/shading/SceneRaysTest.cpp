// SPDX-License-Identifier: Apache-2.0
// The exact sun at a point of a scene against rays cast toward the sun at every second: random
// scenes of every kind hiding a fifth to four fifths of the sun (seeded; the seed is printed and
// KAVINTOR_SCENE_SEED sets another), and the awkward places: corners behind the point, a block
// around it, a point on a block's wall, a point inside a crown, the observer with the record's
// outline in both modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "SceneRays.h"
#include "ShadingSites.h"
#include "shading/PointSun.h"
#include "shading/SunModel.h"
#include "solar/Calendar.h"

namespace kavintor::shading {
namespace {

using testing::RayLook;
using testing::SceneRays;
using testing::siteRecord;

// One comparison's input, read by both sides: runEngine turns it into the engine's answer and
// compare casts rays through the same values, so a field added here must reach both or the two
// will be judging different scenes.
struct SceneCase {
  std::string name;
  solar::Site record;
  Scene scene;
  SceneChoice choice = SceneChoice::Proposed;
  bool closedRecord = false;
  std::optional<ScenePoint> point;  // the observer when absent
  // Picks the day of the sun for both sides, and through its month the leaves on the trees. The
  // record carries a date of its own, and the makers below set both to the same day.
  int dayNumber = 0;
  solar::SunModel model = solar::SunModel::Classic;
  double minElevationDeg = 0;
};

// What the point has at a moment: 0 no sun possible, 1 hidden, 2 filtered, 3 clear.
struct State {
  int kind = 0;
  long double transmission = 1;
  // The transmission counts only for filtered states. The rays multiply theirs in double, so the
  // last digits may differ from the engine's and equality allows 1e-12.
  bool operator==(const State& o) const {
    return kind == o.kind && (kind != 2 || std::fabs(transmission - o.transmission) < 1e-12L);
  }
};

// Needs the list in ascending order without overlaps, since the search looks only at the first
// interval ending after t. With 10-20 and 30-40, t = 25 finds 30-40 and fails on its start; t = 20
// is outside too, because both ends are excluded.
bool inside(const std::vector<Interval>& list, long double t) {
  const auto after = std::upper_bound(list.begin(), list.end(), t,
                                      [](long double v, const Interval& i) { return v < i.end; });
  return after != list.end() && after->start < t;
}

// Asks for the possible sun first, then the clear and the filtered; what is possible but in
// neither list is hidden. No list of hidden intervals is read.
State engineState(const PointDay& day, long double t) {
  if (!inside(day.possible, t)) return {};
  if (inside(day.clear, t)) return {3};
  for (const FilteredInterval& f : day.filtered)
    if (f.start < t && t < f.end) return {2, f.transmission};
  return {1};
}

// Opaque is tested before the crowns, so a tree in front of a wall gives 1 and its transmission is
// dropped. A crown alone gives 2 even when it lets nothing through.
State rayState(const RayLook& look) {
  if (!look.possible) return {};
  if (look.inTheWay.empty()) return {3};
  if (look.opaque) return {1};
  return {2, look.transmission};
}

struct Comparison {
  int unexplained = 0;        // seconds the rays see otherwise, away from any moment of change
  long double largest = 0;    // from a moment of change to where the rays see the change
  long double lostWorst = 0;  // seconds, the largest difference in an obstruction's loss
  long double lostAllowed = 0;
  // Filtered seconds count as hidden here, because only state 3 adds to the clear ones. The random
  // test measures the engine's share in the same way.
  long double hiddenShare = 0;  // of the possible sun, by the rays
  std::string firstMiss;
};

// Works in two passes. The first judges every second at its middle and excuses a difference close
// to a moment where the engine changes; the second goes to those moments and measures how far away
// the rays see the change.
Comparison compare(const SceneCase& c, const PointDay& day, const SunDay& sun) {
  const int month = solar::decodeDate(c.dayNumber).month;
  const SceneRays rays(c.record, c.scene, c.choice, c.closedRecord, c.point, month,
                       c.minElevationDeg);
  // The direction comes from the very SunDay the engine used, so a difference found here lies in
  // the geometry and not in the sun's position.
  const auto rayAt = [&](long double t) { return rays.look(sun.direction(t)); };
  std::vector<long double> moments;
  const auto addEnds = [&](long double start, long double end) {
    moments.push_back(start);
    moments.push_back(end);
  };
  // Hidden stretches need no entry of their own: they begin and end where a possible, clear or
  // filtered interval does.
  for (const Interval& i : day.possible) addEnds(i.start, i.end);
  for (const Interval& i : day.clear) addEnds(i.start, i.end);
  for (const FilteredInterval& f : day.filtered) addEnds(f.start, f.end);
  // Sorting must come first: unique removes only equal neighbours, such as a clear end that is
  // also a filtered start, and the binary search below relies on the order.
  std::sort(moments.begin(), moments.end());
  moments.erase(std::unique(moments.begin(), moments.end()), moments.end());

  Comparison result;
  std::vector<long double> lost(rays.count());
  long double possible = 0, clear = 0;
  for (int s = 0; s < 86400; ++s) {
    const long double t = s + 0.5L;
    const RayLook look = rayAt(t);
    const State seen = rayState(look);
    if (seen.kind > 0) ++possible;
    if (seen.kind == 3) ++clear;
    // A second is charged to an obstruction only when it alone is in the way. Where two overlap
    // neither is charged, since removing one would not clear the sun. A crown is charged the whole
    // second, whatever it lets through.
    if (look.possible && look.inTheWay.size() == 1) ++lost[look.inTheWay[0]];
    if (seen == engineState(day, t)) continue;
    // Finds the first moment not before t - 1 and accepts it up to t + 1. For second 100, t is
    // 100.5, so a change anywhere from 99.5 to 101.5 explains the difference.
    const auto near = std::lower_bound(moments.begin(), moments.end(), t - 1);
    if (near != moments.end() && *near <= t + 1) continue;
    if (result.unexplained++ == 0)
      result.firstMiss = "second " + std::to_string(s) + ": rays " + std::to_string(seen.kind) +
                         ", engine " + std::to_string(engineState(day, t).kind);
  }
  // Each moment the engine gives, placed by halving between the rays' states either side.
  for (const long double m : moments) {
    // A moment with the same state half a second either side gives the halving nothing to close in
    // on, so it is passed over.
    long double a = m - 0.5L, b = m + 0.5L;
    const State before = rayState(rayAt(a));
    if (before == rayState(rayAt(b))) continue;
    // The lower end keeps the state from before the change and the upper end a different one, so
    // the change stays between them. One second shrinks below 1e-5 in 17 halvings.
    while (b - a > 1e-5L) {
      const long double mid = (a + b) / 2;
      (rayState(rayAt(mid)) == before ? a : b) = mid;
    }
    result.largest = std::max(result.largest, std::fabs((a + b) / 2 - m));
  }
  // Counting whole seconds by their middles can misplace each change by up to half a second, so
  // the allowance grows with the number of changes: ten moments allow 12 seconds.
  result.lostAllowed = 2 + static_cast<long double>(moments.size());
  // Matches the two lists by position. Both must put the record's outline first when it has one,
  // then the standing obstructions in scene order; at() throws if the engine's list is shorter.
  for (std::size_t i = 0; i < lost.size(); ++i)
    result.lostWorst = std::max(result.lostWorst, std::fabs(lost[i] - day.lostSeconds.at(i)));
  result.hiddenShare = possible > 0 ? 1 - clear / possible : 0;
  return result;
}

struct EngineRun {
  PointDay day;
  std::unique_ptr<SunDay> sun;
};

// Follows the engine's whole path: the sun's day, the scene's surfaces, the viewpoint, then the
// point's day. The sun is returned with the result so that compare can cast its rays with it.
EngineRun runEngine(const SceneCase& c) {
  const auto model = makeSunModel(c.record, c.model);
  EngineRun run{{}, model->day(c.dayNumber)};
  const SceneSurfaces surfaces =
      sceneSurfaces(c.record, c.scene, c.choice,
                    c.closedRecord ? OutlineMode::ClosedOutline : OutlineMode::BelowOutline);
  const Viewpoint where = c.point ? viewpointOf(surfaces, *c.point) : observerViewpoint();
  // The engine takes the minimum elevation as a sine, so 10 degrees becomes about 0.174, while the
  // rays compare in degrees.
  const SceneDay day(surfaces, *run.sun, c.dayNumber,
                     {std::sin(static_cast<long double>(c.minElevationDeg) * M_PI / 180)});
  run.day = pointDay(day, PointView(surfaces, where));
  return run;
}

// The largest distance any test here found between the engine's moments and the rays'.
long double& largestFound() {
  // Lives as long as the process, so a printed value covers whichever tests ran before the
  // printing.
  static long double largest = 0;
  return largest;
}

void expectAgreement(const SceneCase& c) {
  SCOPED_TRACE(c.name);
  const EngineRun run = runEngine(c);
  const Comparison found = compare(c, run.day, *run.sun);
  EXPECT_EQ(found.unexplained, 0) << found.firstMiss;
  EXPECT_LT(found.largest, 1) << "seconds";
  EXPECT_LE(found.lostWorst, found.lostAllowed) << "seconds";
  largestFound() = std::max(largestFound(), found.largest);
}

// ---- Random scenes ----

class SceneMaker {
 public:
  explicit SceneMaker(unsigned seed) : random_(seed) {}

  // Every draw comes from one generator in sequence, so adding, removing or moving a draw changes
  // all the scenes that follow for the same seed.
  SceneCase make(int n) {
    SceneCase c;
    c.name = "random scene " + std::to_string(n);
    const double latitude = uniform(-70, 70);
    // Stopping at 28 keeps the date valid in every month.
    const int month = integer(1, 12), dayOfMonth = integer(1, 28);
    std::vector<testing::Corner> corners;
    // Every X is at least 3, because the rays end the record's outline at the first corner whose X
    // is not above 0. A count of zero leaves the record without an outline.
    for (int k = 0, count = integer(0, 6); k < count; ++k)
      corners.push_back({uniform(3, 30), uniform(-25, 25), uniform(0, 15)});
    // The record also gets this rounded to the nearest multiple of 15: 100 gives 105.
    const double longitude = uniform(0, 170);
    c.record = siteRecord(std::fabs(latitude), latitude < 0 ? "S" : "N", longitude, "E",
                          15 * std::round(longitude / 15), 2023, month, dayOfMonth, uniform(0, 360),
                          corners, integer(0, 1) == 1);
    c.closedRecord = integer(0, 3) == 0;
    c.dayNumber = static_cast<int>(solar::encodeDate(2023, month, dayOfMonth));
    c.model = integer(0, 1) ? solar::SunModel::Precise : solar::SunModel::Classic;
    c.choice = integer(0, 1) ? SceneChoice::Proposed : SceneChoice::Existing;
    c.minElevationDeg = integer(0, 3) == 0 ? uniform(0, 15) : 0;
    c.scene.groundLevel = -uniform(0, 2);
    const Xyz at{uniform(-4, 4), uniform(-4, 4), c.scene.groundLevel + uniform(0, 6)};
    // Four scenes in five look from a point of their own and the rest from the observer; half of
    // those points have no facing and see the whole sky.
    if (integer(0, 4) > 0) {
      std::optional<double> facing;
      if (integer(0, 1)) facing = uniform(0, 360);
      c.point = ScenePoint{"P", at, facing, ""};
    }
    // Obstructions are placed around the place looked from, so that they have a fair chance of
    // hiding the sun.
    const Xyz centre = c.point ? c.point->at : Xyz{0, 0, 0};
    for (int k = 0, count = integer(1, 4); k < count; ++k)
      c.scene.obstructions.push_back({"outline " + std::to_string(k), status(), outline(centre)});
    for (int k = 0, count = integer(0, 3); k < count; ++k)
      c.scene.obstructions.push_back({"block " + std::to_string(k), status(), block(centre)});
    for (int k = 0, count = integer(0, 3); k < count; ++k)
      c.scene.obstructions.push_back({"tree " + std::to_string(k), status(), tree(centre)});
    if (integer(0, 1))
      c.scene.obstructions.push_back({"hills", ObstructionStatus::Existing, horizon()});
    return c;
  }

 private:
  double uniform(double a, double b) {
    return std::uniform_real_distribution<double>(a, b)(random_);
  }
  int integer(int a, int b) { return std::uniform_int_distribution<int>(a, b)(random_); }

  // One in six is proposed, one in six removed and the rest existing, so the scene choice decides
  // which of them stand.
  ObstructionStatus status() {
    const int k = integer(0, 5);
    return k == 0   ? ObstructionStatus::Proposed
           : k == 1 ? ObstructionStatus::Removed
                    : ObstructionStatus::Existing;
  }

  Xy around(const Xyz& c, double near, double far) {
    const double bearing = uniform(0, 2 * M_PI), distance = uniform(near, far);
    return {c.x + distance * std::cos(bearing), c.y + distance * std::sin(bearing)};
  }

  // A fence or wall line wandering around the point, some corners behind it; or an awning.
  OutlineShape outline(const Xyz& c) {
    OutlineShape o;
    o.closed = integer(0, 3) == 0;
    const int n = integer(2, 7);
    // One corner more than drawn, so that even n = 2 gives a triangle. At most eight corners leave
    // 0.785 radians between them, more than the 0.5 of jitter, so they keep their order round the
    // middle.
    if (o.closed) {
      const Xy middle = around(c, 2, 12);
      const double size = uniform(1.5, 6), height = c.z + uniform(1, 6);
      for (int k = 0; k < n + 1; ++k) {
        const double a = 2 * M_PI * k / (n + 1) + uniform(0, 0.5);
        o.corners.push_back({middle.x + size * std::cos(a), middle.y + size * std::sin(a),
                             height + uniform(-0.5, 0.5)});
      }
      return o;
    }
    double bearing = uniform(0, 2 * M_PI);
    for (int k = 0; k < n; ++k) {
      // The turn may be negative, so the line can double back on itself. The heights are measured
      // from zero and not from the point, so some corners end up below it.
      bearing += uniform(-0.4, 1.2);
      const double distance = uniform(5, 35);
      o.corners.push_back(
          {c.x + distance * std::cos(bearing), c.y + distance * std::sin(bearing), uniform(1, 18)});
    }
    return o;
  }

  // A footprint around a middle, its corners at increasing angles: never self-crossing.
  BlockShape block(const Xyz& c) {
    BlockShape b;
    // The middle is at least 10 away and no corner is more than 8 from it, so the point stays
    // outside the block by 2 or more.
    const Xy middle = around(c, 10, 35);
    const int n = integer(3, 8);
    double angle = uniform(0, 2 * M_PI);
    for (int k = 0; k < n; ++k) {
      // Each step is 0.6 to 1.0 of an even share, so n steps never pass a full turn: four corners
      // step between 54 and 90 degrees.
      angle += 2 * M_PI / n * uniform(0.6, 1.0);
      const double r = uniform(2, 8);
      b.footprint.push_back({middle.x + r * std::cos(angle), middle.y + r * std::sin(angle)});
    }
    b.base = integer(0, 3) == 0 ? uniform(2, 5) : 0;
    b.top = b.base + uniform(3, 25);
    return b;
  }

  TreeShape tree(const Xyz& c) {
    TreeShape t;
    // The trunk may be nearer than the crown's radius, so a point can fall inside a crown here
    // too.
    t.at = around(c, 4, 25);
    t.crownRadius = uniform(1.5, 5);
    // Left absent half the time, when the rays take the radius instead and the crown is a sphere.
    if (integer(0, 1)) t.crownHalfHeight = uniform(1, 7);
    t.crownCentre = uniform(3, 12);
    t.leafOnTransmission = uniform(0, 0.6);
    t.leafOffTransmission = uniform(0.3, 1);
    // The first month may be later than the last; the leaves then stay on across the new year, as
    // with 11 and 4.
    if (integer(0, 2) == 0) t.leafOnMonths = std::pair{integer(1, 12), integer(1, 12)};
    return t;
  }

  FarHorizonShape horizon() {
    FarHorizonShape h;
    const int n = integer(1, 72);
    // Starting within the first step keeps the azimuths ascending within one turn: four samples
    // start below 90 and the last lies 270 further on. Elevations below zero hide nothing, since
    // the sun must be up to count.
    double azimuth = uniform(0, 360.0 / n);
    for (int k = 0; k < n; ++k, azimuth += 360.0 / n)
      h.profile.push_back({azimuth, uniform(-2, 14)});
    return h;
  }

  // The engine's sequence is fixed by the standard but the distributions' results are not, so a
  // seed repeats its scenes only with the same standard library.
  std::mt19937 random_;
};

// Text that does not begin with a number makes std::stoul throw, and the test fails instead of
// falling back to the default.
unsigned sceneSeed() {
  if (const char* text = std::getenv("KAVINTOR_SCENE_SEED")) return std::stoul(text);
  return 20250125;
}

TEST(SceneRaysTest, RandomScenesOfEveryKindAgreeWithRaysCastEverySecond) {
  const unsigned seed = sceneSeed();
  std::cout << "scene seed " << seed << " (KAVINTOR_SCENE_SEED)\n";
  SceneMaker maker(seed);
  int tried = 0, kept = 0;
  // The engine alone decides which scenes are kept, as the rays cost 86400 looks for each scene
  // compared.
  while (kept < 30) {
    ASSERT_LT(tried, 1000) << "the maker seldom hides a fifth to four fifths of the sun";
    const SceneCase c = maker.make(tried++);
    const EngineRun run = runEngine(c);
    const long double possible = totalSeconds(run.day.possible);
    // Passes over days with under an hour of possible sun, which also keeps the division below
    // from meeting zero in a polar night.
    if (possible < 3600) continue;
    const long double hidden = 1 - run.day.clearSeconds() / possible;
    if (hidden < 0.2L || hidden > 0.8L) continue;
    ++kept;
    SCOPED_TRACE(c.name + " (seed " + std::to_string(seed) + ")");
    const Comparison found = compare(c, run.day, *run.sun);
    EXPECT_EQ(found.unexplained, 0) << found.firstMiss;
    EXPECT_LT(found.largest, 1) << "seconds";
    EXPECT_LE(found.lostWorst, found.lostAllowed) << "seconds";
    // A hundredth wider than the band the scene was kept by, as the rays count whole seconds: for
    // one hour of possible sun that is 36 seconds.
    EXPECT_GE(found.hiddenShare, 0.19L);
    EXPECT_LE(found.hiddenShare, 0.81L);
    largestFound() = std::max(largestFound(), found.largest);
  }
  std::cout << "largest difference from the rays: " << static_cast<double>(largestFound())
            << " s over " << kept << " scenes of " << tried << " made\n";
}

// ---- The awkward places ----

const solar::Site& london() {
  static const solar::Site site =
      siteRecord(51.5, "N", 0.1, "W", 0, 2023, 6, 21, 170,
                 {{8, -6, 0}, {8, -6, 12}, {8, 6, 12}, {8, 6, 0}}, true);
  return site;
}
const int kJune21 = static_cast<int>(solar::encodeDate(2023, 6, 21));

// Leaves the choice at Proposed, the record's outline open and the minimum elevation at zero; the
// proposed house in the last case stands only because of that choice.
SceneCase awkward(std::string name, Scene scene, std::optional<ScenePoint> point,
                  solar::SunModel model = solar::SunModel::Classic) {
  SceneCase c;
  c.name = std::move(name);
  c.record = london();
  c.scene = std::move(scene);
  c.point = std::move(point);
  c.dayNumber = kJune21;
  c.model = model;
  return c;
}

TEST(SceneRaysTest, TheAwkwardPlacesAgreeWithRaysCastEverySecond) {
  // A fence round three sides of the point, its ends behind it.
  const OutlineShape fence{{{-6, -6, 3}, {6, -7, 3}, {7, 6, 5}, {-6, 7, 2}}, false};
  // A block whose south wall runs through x = 10 between y = -5 and 5.
  const BlockShape house{{{10, -5}, {18, -5}, {18, 5}, {10, 5}}, 0, 9};
  TreeShape oak;
  oak.at = {-3, 2};
  oak.crownCentre = 5;
  oak.crownRadius = 3;
  oak.crownHalfHeight = 4;
  // The June cases use this value: without months of its own, a northern tree has its leaves from
  // May to October.
  oak.leafOnTransmission = 0.3;
  oak.leafOffTransmission = 0.7;
  const Obstruction hills{"Hills", ObstructionStatus::Existing,
                          FarHorizonShape{{{0, 3}, {100, 8}, {200, 12}, {300, 1}}}};
  const auto with = [&](std::vector<Obstruction> list) {
    Scene s;
    s.groundLevel = -1;
    s.obstructions = std::move(list);
    return s;
  };
  // The order matters: the checks at the end pick cases by index, and the closed-outline case is a
  // copy of the last one, which must stay the observer's.
  const std::vector<SceneCase> cases{
      awkward("corners behind the point",
              with({{"Fence", ObstructionStatus::Existing, fence}, hills}),
              ScenePoint{"P", {0.5, 0.2, 1.5}, {}, ""}),
      awkward("a block around the point", with({{"House", ObstructionStatus::Existing, house}}),
              ScenePoint{"P", {14, 0, 4}, {}, ""}),
      // Set into the wall by less than a millimetre, as rounding puts a window: the wall does
      // not hide it.
      awkward("a point on a block's wall, facing out of it",
              with({{"House", ObstructionStatus::Existing, house}, hills}),
              ScenePoint{"Window", {10.0004, 1, 4}, 170 + 180, ""}, solar::SunModel::Precise),
      awkward("a point on a block's corner, the whole sky",
              with({{"House", ObstructionStatus::Existing, house},
                    {"Fence", ObstructionStatus::Existing, fence}}),
              ScenePoint{"Window", {10.0004, -5.0004, 2}, {}, ""}),
      awkward("a point inside a crown",
              with({{"Oak", ObstructionStatus::Existing, oak},
                    {"Fence", ObstructionStatus::Existing, fence}}),
              ScenePoint{"P", {-3, 2.5, 6}, {}, ""}, solar::SunModel::Precise),
      awkward("the observer below its outline, among others",
              with({{"Oak", ObstructionStatus::Existing, oak},
                    hills,
                    {"House", ObstructionStatus::Proposed, house}}),
              std::nullopt, solar::SunModel::Precise),
  };
  for (const SceneCase& c : cases) expectAgreement(c);
  SceneCase closed = cases.back();
  closed.name = "the observer inside its closed outline, among others";
  closed.closedRecord = true;
  expectAgreement(closed);
  // Inside the block nothing reaches; on its wall the sun does; inside the crown everything is
  // filtered.
  EXPECT_TRUE(runEngine(cases[1]).day.clear.empty());
  // This window faces 350 degrees, yet the June sun rises and sets north of east and west, so it
  // can still reach it early and late.
  EXPECT_FALSE(runEngine(cases[2]).day.clear.empty());
  EXPECT_FALSE(runEngine(cases[3]).day.clear.empty());
  // The point is half a unit beside the crown's centre and one above it, well inside, so every ray
  // meets the crown. The fence may still hide part of the day, but nothing can be clear.
  const PointDay inCrown = runEngine(cases[4]).day;
  EXPECT_TRUE(inCrown.clear.empty());
  EXPECT_FALSE(inCrown.filtered.empty());
}

}  // namespace
}  // namespace kavintor::shading
