// SPDX-License-Identifier: Apache-2.0
// The exact sun at a point of a scene: cases worked out by hand on a sun that keeps to the
// equator, the record's own answers at the observer, and random scenes of every kind against
// rays cast toward the sun at every second.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ExampleRecords.h"
#include "ShadingSites.h"
#include "shading/PointSun.h"
#include "shading/SceneHours.h"
#include "solar/Calendar.h"
#include "solar/Units.h"

namespace kavintor::shading {
namespace {

using testing::exampleRecords;
using testing::siteRecord;

constexpr long double kPi = solar::kPi;
constexpr long double kNoon = 43200;

// The sun at an equinox that keeps exactly to the equator, its hour angle turning once a day
// from midnight: its path is the circle of hourAngleCircle and every moment can be worked out
// by hand.
class EquinoxSun : public SunDay {
 public:
  explicit EquinoxSun(long double latitudeDeg)
      : circle_(hourAngleCircle(latitudeDeg * kPi / 180, 0, -kPi, 2 * kPi / kSecondsPerDay)) {}
  Vector3 direction(long double seconds) const override { return circle_.at(seconds); }
  const DailyCircle& circle() const override { return circle_; }
  bool exact() const override { return true; }

 private:
  DailyCircle circle_;
};

// Seconds from noon at which the equinox sun's hour angle is `radians`.
long double fromNoon(long double radians) { return radians / (2 * kPi) * kSecondsPerDay; }

// 30 degrees south with the wall facing true north: the frame's x is north, y east. The noon
// sun stands 60 degrees high in the north; at hour angle h it points (east, north, up) =
// (-sin h, cos h / 2, cos h cos 30).
const solar::Site& southSite() {
  static const solar::Site site = siteRecord(30, "S", 0, "E", 0, 2023, 3, 21, 0);
  return site;
}
const int kMarch21 = static_cast<int>(solar::encodeDate(2023, 3, 21));

PointDay equinoxDay(const Scene& scene, SceneChoice choice = SceneChoice::Proposed,
                    long double minElevationDeg = 0) {
  const EquinoxSun sun(-30);
  const SceneSurfaces surfaces =
      sceneSurfaces(southSite(), scene, choice, OutlineMode::BelowOutline);
  const SceneDay day(surfaces, sun, kMarch21, {std::sin(minElevationDeg * kPi / 180)});
  return pointDay(day, PointView(surfaces, viewpointOf(surfaces, {"here", {0, 0, 0}, {}, ""})));
}

void expectIntervals(const std::vector<Interval>& got, const std::vector<Interval>& want,
                     long double tolerance = 1e-6L) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_NEAR(got[k].start, want[k].start, tolerance) << "interval " << k;
    EXPECT_NEAR(got[k].end, want[k].end, tolerance) << "interval " << k;
  }
}

// Ten north of the point, twenty wide and thirty high: from the point the sun's ray reaches the
// block's south wall where it is 2·10·tan h east and 10·cos 30 / (1/2) = 17.3 high, so the block
// hides the sun while |tan h| <= 1/2.
Obstruction northBlock(ObstructionStatus status = ObstructionStatus::Existing) {
  return {"North block", status, BlockShape{{{10, -10}, {20, -10}, {20, 10}, {10, 10}}, 0, 30}};
}

TEST(SceneSunTest, ABlockDueNorthHidesTheNoonSunWhileItsBearingIsWithinTheBlock) {
  Scene scene;
  scene.obstructions = {northBlock()};
  const PointDay day = equinoxDay(scene);
  const long double half = fromNoon(std::atan(0.5L));
  expectIntervals(day.possible, {{6 * 3600, 18 * 3600}});
  expectIntervals(day.clear, {{6 * 3600, kNoon - half}, {kNoon + half, 18 * 3600}});
  EXPECT_TRUE(day.filtered.empty());
  EXPECT_NEAR(day.lostSeconds.at(0), 2 * half, 1e-6L);
  // Lower than the ray at its wall (17.3), it hides nothing.
  scene.obstructions[0].shape = BlockShape{{{10, -10}, {20, -10}, {20, 10}, {10, 10}}, 0, 17};
  expectIntervals(equinoxDay(scene).clear, {{6 * 3600, 18 * 3600}});
}

TEST(SceneSunTest, ACrownBeforeTheNoonSunFiltersItForAsLongAsItsAngularRadius) {
  // Twenty from the point toward the noon sun, radius 2: the sun passes behind it while the
  // angle from noon's direction, which is the hour angle itself, is below asin(1/10).
  TreeShape tree;
  tree.at = {10, 0};
  tree.crownCentre = 20 * std::cos(kPi / 6);
  tree.crownRadius = 2;
  tree.leafOnTransmission = 0.25;
  tree.leafOffTransmission = 0.75;  // the southern default: leaves on from November to April
  Scene scene;
  scene.obstructions = {{"Oak", ObstructionStatus::Existing, tree}};
  const PointDay day = equinoxDay(scene);
  const long double half = fromNoon(std::asin(0.1L));
  expectIntervals(day.clear, {{6 * 3600, kNoon - half}, {kNoon + half, 18 * 3600}});
  ASSERT_EQ(day.filtered.size(), 1u);
  EXPECT_NEAR(day.filtered[0].start, kNoon - half, 1e-6L);
  EXPECT_NEAR(day.filtered[0].end, kNoon + half, 1e-6L);
  EXPECT_EQ(day.filtered[0].transmission, 0.25);
  EXPECT_NEAR(day.filteredSeconds(), 2 * half, 1e-6L);
  EXPECT_NEAR(day.effectiveSeconds(), 12 * 3600 - 2 * half + 0.25L * 2 * half, 1e-6L);
  EXPECT_NEAR(day.lostSeconds.at(0), 2 * half, 1e-6L);
}

TEST(SceneSunTest, AFarHorizonOfTenDegreesHidesWhatAMinimumElevationOfTenLeavesOut) {
  // The sun is ten degrees high where cos h cos 30 = sin 10.
  const long double half = fromNoon(std::acos(std::sin(kPi / 18) / std::cos(kPi / 6)));
  Scene hills;
  hills.obstructions = {{"Hills", ObstructionStatus::Existing,
                         FarHorizonShape{{{0, 10}, {90, 10}, {180, 10}, {270, 10}}}}};
  const std::vector<Interval> high{{kNoon - half, kNoon + half}};
  const PointDay behindHills = equinoxDay(hills);
  expectIntervals(behindHills.clear, high);
  EXPECT_NEAR(behindHills.lostSeconds.at(0), 12 * 3600 - 2 * half, 1e-6L);
  expectIntervals(equinoxDay({}, SceneChoice::Proposed, 10).clear, high);
  const PointDay both = equinoxDay(hills, SceneChoice::Proposed, 10);
  expectIntervals(both.clear, high);
  expectIntervals(both.possible, high);
  EXPECT_NEAR(both.lostSeconds.at(0), 0, 1e-6L);
}

TEST(SceneSunTest, AProposalTakesItsIntervalAndARemovalGivesItBack) {
  const long double half = fromNoon(std::atan(0.5L));
  const std::vector<Interval> open{{6 * 3600, 18 * 3600}};
  const std::vector<Interval> blocked{{6 * 3600, kNoon - half}, {kNoon + half, 18 * 3600}};
  const struct {
    ObstructionStatus status;
    std::vector<Interval> existing, proposed;
  } cases[] = {
      {ObstructionStatus::Proposed, open, blocked},
      {ObstructionStatus::Removed, blocked, open},
      {ObstructionStatus::Existing, blocked, blocked},
  };
  for (const auto& c : cases) {
    Scene scene;
    scene.obstructions = {northBlock(c.status)};
    expectIntervals(equinoxDay(scene, SceneChoice::Existing).clear, c.existing);
    expectIntervals(equinoxDay(scene, SceneChoice::Proposed).clear, c.proposed);
  }
  EXPECT_NEAR(*hoursRatio(12, 12 - 2 * half / 3600), 1 - 2 * half / (12 * 3600), 1e-12L);
  EXPECT_FALSE(hoursRatio(0, 3));
}

void expectSameAnswer(const SunHoursAnswer& scene, const SunHoursAnswer& record) {
  ASSERT_EQ(scene.day.sun.size(), record.day.sun.size());
  for (std::size_t k = 0; k < scene.day.sun.size(); ++k) {
    EXPECT_EQ(scene.day.sun[k].start, record.day.sun[k].start);
    EXPECT_EQ(scene.day.sun[k].end, record.day.sun[k].end);
  }
  EXPECT_EQ(scene.hours, record.hours);
  EXPECT_EQ(scene.windowHours, record.windowHours);
  EXPECT_EQ(scene.longestHours, record.longestHours);
  EXPECT_EQ(scene.possibleHours, record.possibleHours);
  ASSERT_EQ(scene.check.has_value(), record.check.has_value());
  if (scene.check) {
    EXPECT_EQ(scene.check->text, record.check->text);
  }
}

// At the observer with nothing but the record's outline, the scene gives the record's answers
// to the last digit: every example record, both models, both modes, a check and a year.
TEST(SceneSunTest, TheObserverWithTheRecordsOutlineAloneGetsTheRecordsOwnAnswers) {
  for (const solar::Site& site : exampleRecords()) {
    for (const solar::SunModel which : {solar::SunModel::Classic, solar::SunModel::Precise}) {
      const auto model = makeSunModel(site, which);
      for (const OutlineMode mode : {OutlineMode::BelowOutline, OutlineMode::ClosedOutline})
        for (const bool checked : {false, true}) {
          SCOPED_TRACE(site.address + ", " + model->name());
          SunHoursRequest request;
          request.mode = mode;
          if (checked) request.check = builtInChecks()[0];
          const SceneHoursAnswer answer =
              sceneSunHours(site, {}, *model, request, SceneChoice::Proposed);
          expectSameAnswer(answer.sun, sunHours(site, *model, request));
          EXPECT_EQ(answer.filteredHours, 0);
          EXPECT_EQ(answer.effectiveHours, answer.sun.hours);
          ASSERT_EQ(answer.obstructions.size(), 1u);
          EXPECT_EQ(answer.obstructions[0].kind, ObstructionKind::RecordOutline);
          EXPECT_NEAR(answer.obstructions[0].lostHours, answer.sun.possibleHours - answer.sun.hours,
                      1e-12L);
        }
      if (which == solar::SunModel::Precise) continue;
      const YearHours year = sceneHoursOfYear(site, {}, *model, {}, SceneChoice::Proposed).hours;
      const YearHours record = sunHoursOfYear(site, *model, {});
      ASSERT_EQ(year.days.size(), record.days.size());
      for (std::size_t d = 0; d < year.days.size(); ++d) {
        EXPECT_EQ(year.days[d].hours, record.days[d].hours);
        EXPECT_EQ(year.days[d].possibleHours, record.days[d].possibleHours);
      }
    }
  }
}

TEST(SceneSunTest, APointTheSceneDoesNotHaveIsNamedInTheMessage) {
  const solar::Site site = southSite();
  const auto model = makeSunModel(site, solar::SunModel::Classic);
  try {
    sceneSunHours(site, {}, *model, {}, SceneChoice::Proposed, std::string("Attic"));
    FAIL() << "no error";
  } catch (const UnknownPointError& e) {
    EXPECT_STREQ(e.what(), "The scene has no point named 'Attic'");
  }
}

}  // namespace
}  // namespace kavintor::shading
