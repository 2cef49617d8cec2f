// SPDX-License-Identifier: Apache-2.0
// Points and rooms assessed by rules: cases worked out by hand on a sun that keeps to the
// equator, and a room on a real site against rays cast toward the sun at every second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "EquinoxModel.h"
#include "SceneRays.h"
#include "assess/Assessment.h"
#include "assess/AssessmentOutput.h"
#include "assess/BuiltInRules.h"
#include "solar/Calendar.h"

namespace kavintor::assess {
namespace {

using shading::BlockShape;
using shading::Obstruction;
using shading::ObstructionStatus;
using shading::Scene;
using shading::ScenePoint;
using testing::EquinoxModel;
using testing::fromTransit;
using testing::kHour;
using testing::kPi;
using testing::southSite;

constexpr long double kTight = 1e-6L;  // hours

Rule dayRule(const std::string& name, long double hours, long double from = 0,
             long double to = 24 * kHour) {
  Rule r;
  r.name = name;
  r.dates = {parseRuleDate(name, "03-21")};
  r.fromSeconds = from;
  r.toSeconds = to;
  r.hours = hours;
  return r;
}

// Ten north of the point, 30 high and as wide as it must be to hide the sun while it is within
// `halfAngle` of the transit: the ray toward the sun at hour angle h meets its south wall
// 2·10·tan h east of the point, 17.3 high.
Obstruction northWall(long double halfAngle,
                      ObstructionStatus status = ObstructionStatus::Existing) {
  const double w = static_cast<double>(20 * std::tan(halfAngle));
  return {"North wall", status, BlockShape{{{10, -w}, {20, -w}, {20, w}, {10, w}}, 0, 30}};
}

ScenePoint point(const std::string& name, double facing, const std::string& room = "",
                 shading::Xyz at = {}) {
  return {name, at, facing, room};
}

Assessment assessed(const Scene& scene, const std::vector<Rule>& rules,
                    ScenesAsked scenes = ScenesAsked::Proposed,
                    const EquinoxModel& model = EquinoxModel(),
                    const solar::Site& site = southSite()) {
  return assessScene(site, scene, model, rules, scenes);
}

const RuleAnswer& proposedAt(const Assessment& a, std::size_t point, std::size_t rule = 0) {
  return a.points.at(point).proposed->at(rule);
}

void expectStretches(const RuleAnswer& a,
                     const std::vector<std::pair<long double, long double>>& want) {
  ASSERT_EQ(a.intervals.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_NEAR(a.intervals[k].start, want[k].first, 1e-3L) << "stretch " << k;
    EXPECT_NEAR(a.intervals[k].end, want[k].second, 1e-3L) << "stretch " << k;
  }
}

TEST(AssessmentTest, AWindowThatMeetsTheWallsShadowCountsTheSunEitherSideOfIt) {
  // The wall hides the sun from 10:00 to 14:00.
  Scene scene;
  scene.obstructions = {northWall(kPi / 6)};
  scene.points = {point("Living", 0)};
  const Assessment a = assessed(scene, {dayRule("wide", 1.5L, 9 * kHour, 15 * kHour),
                                        dayRule("shadow", 0.5L, 10 * kHour, 14 * kHour)});
  const RuleAnswer& wide = proposedAt(a, 0, 0);
  EXPECT_NEAR(wide.hours, 2, kTight);
  EXPECT_TRUE(wide.pass);
  expectStretches(wide, {{9 * kHour, 10 * kHour}, {14 * kHour, 15 * kHour}});
  EXPECT_NEAR(proposedAt(a, 0, 1).hours, 0, kTight);
  EXPECT_FALSE(proposedAt(a, 0, 1).pass);
  EXPECT_TRUE(proposedAt(a, 0, 1).intervals.empty());
  EXPECT_FALSE(a.allPass());
}

TEST(AssessmentTest, AStretchJustShorterThanTheMinimumIsDropped) {
  Scene scene;
  scene.obstructions = {northWall(kPi / 6)};
  scene.points = {point("Living", 0)};
  Rule dropped = dayRule("58 min", 0, 9 * kHour + 120, 15 * kHour);
  Rule kept = dayRule("60 min", 0, 9 * kHour, 15 * kHour);
  dropped.minStretchMinutes = kept.minStretchMinutes = 59;
  const Assessment a = assessed(scene, {dropped, kept});
  EXPECT_NEAR(proposedAt(a, 0, 0).hours, 1, kTight);
  expectStretches(proposedAt(a, 0, 0), {{14 * kHour, 15 * kHour}});
  EXPECT_NEAR(proposedAt(a, 0, 1).hours, 2, kTight);
}

TEST(AssessmentTest, ARoomCountsTimeOnceWhenTwoWindowsAreSunlitTogether) {
  // Facing north-east the sun is in front while tan h < 1/2 (06:00 to 13:46); facing north-west
  // while tan h > -1/2 (10:14 to 18:00). Together: the whole day.
  Scene scene;
  scene.points = {point("East window", 45, "Living"), point("West window", 315, "Living"),
                  point("Bedroom window", 90, "Bedroom")};
  const Assessment a = assessed(scene, {dayRule("10h", 10)});
  const long double each = 6 + std::atan(0.5L) * 12 / kPi;
  EXPECT_NEAR(proposedAt(a, 0).hours, each, kTight);
  EXPECT_NEAR(proposedAt(a, 1).hours, each, kTight);
  EXPECT_FALSE(proposedAt(a, 0).pass);
  ASSERT_EQ(a.rooms.size(), 2u);
  EXPECT_EQ(a.rooms[0].name, "Living");
  EXPECT_NEAR(a.rooms[0].proposed->at(0).hours, 12, kTight);
  EXPECT_TRUE(a.rooms[0].proposed->at(0).pass);
  expectStretches(a.rooms[0].proposed->at(0), {{6 * kHour, 18 * kHour}});
  EXPECT_NEAR(a.rooms[1].proposed->at(0).hours, 6, kTight);
  EXPECT_FALSE(a.rooms[1].proposed->at(0).pass);
}

TEST(AssessmentTest, TreesCountOpaqueOpenOrByTheirTransmission) {
  // A crown twenty from the point toward the noon sun, radius 2: it filters the sun while the
  // hour angle is below asin(1/10); in March its leaves are on south of the equator (0.25).
  shading::TreeShape tree;
  tree.at = {10, 0};
  tree.crownCentre = 20 * std::cos(kPi / 6);
  tree.crownRadius = 2;
  tree.leafOnTransmission = 0.25;
  tree.leafOffTransmission = 0.75;
  Scene scene;
  scene.obstructions = {{"Oak", ObstructionStatus::Existing, tree}};
  scene.points = {point("Living", 0)};
  const long double filtered = 2 * fromTransit(std::asin(0.1L)) / kHour;
  const struct {
    TreeMode trees;
    long double hours;
  } cases[] = {{TreeMode::Opaque, 12 - filtered},
               {TreeMode::Open, 12},
               {TreeMode::Transmission, 12 - 0.75L * filtered}};
  for (const auto& c : cases) {
    Rule rule = dayRule("trees", 0);
    rule.trees = c.trees;
    EXPECT_NEAR(proposedAt(assessed(scene, {rule}), 0).hours, c.hours, kTight)
        << treeModeText(c.trees);
  }
}

TEST(AssessmentTest, TheLossRatioPassesAtFourFifthsAndFailsBelow) {
  // Facing north the point has the sun from 06:00 to 18:00; the proposal hides `lost` hours
  // about noon. Facing south it never has sun: a proposal cannot take what is not there.
  for (const auto& [lost, passes] : {std::pair{2.39L, true}, std::pair{2.41L, false}}) {
    Scene scene;
    scene.obstructions = {northWall(lost / 24 * kPi, ObstructionStatus::Proposed)};
    scene.points = {point("North", 0), point("South", 180)};
    const Assessment a = assessed(scene, {*findBuiltInRule("window-loss")}, ScenesAsked::Both);
    const PlaceAnswer& north = a.points[0];
    EXPECT_NEAR(north.existing->at(0).hours, 12, kTight);
    EXPECT_NEAR(north.proposed->at(0).hours, 12 - lost, kTight);
    ASSERT_TRUE(north.ratio.at(0));
    EXPECT_NEAR(*north.ratio[0], (12 - lost) / 12, 1e-9L);
    EXPECT_EQ(north.proposed->at(0).pass, passes) << lost;
    EXPECT_TRUE(north.existing->at(0).pass);
    const PlaceAnswer& south = a.points[1];
    EXPECT_FALSE(south.ratio.at(0));
    EXPECT_TRUE(south.proposed->at(0).pass);
    EXPECT_EQ(a.allPass(), passes);
    // Asked for the proposal alone, the ratio is still judged against the existing scene.
    EXPECT_EQ(proposedAt(assessed(scene, {*findBuiltInRule("window-loss")}), 0).pass, passes);
  }
}

TEST(AssessmentTest, AnEveryDayRuleFailsOnItsOneShortDay) {
  // On 1 June the transit is at 13:00: the sun sets at 19:00, after the window's end.
  const int june1 = static_cast<int>(solar::encodeDate(2023, 6, 1));
  const EquinoxModel model({{june1, 13 * kHour}});
  Scene scene;
  scene.points = {point("Living", 0)};
  Rule rule = dayRule("every day", 11.5L, 6 * kHour, 18 * kHour);
  rule.dates.clear();
  rule.everyDay = DayRange{2, 19, 10, 21};
  const RuleAnswer a = proposedAt(assessed(scene, {rule}, ScenesAsked::Proposed, model), 0);
  EXPECT_EQ(a.days, 245);
  EXPECT_EQ(a.failingDays, 1);
  EXPECT_FALSE(a.pass);
  EXPECT_EQ(a.dayNumber, june1);
  EXPECT_NEAR(a.hours, 11, kTight);
  rule.hours = 11;
  EXPECT_TRUE(proposedAt(assessed(scene, {rule}, ScenesAsked::Proposed, model), 0).pass);
}

TEST(AssessmentTest, SolarStandardAndClockWindowsWithDaylightSaving) {
  // The transit at 13:40 of a clock an hour ahead of standard time; the wall hides the sun for
  // two hours either side of it: until 15:40 clock time, 14:40 standard time, 14:00 solar time.
  const int march21 = static_cast<int>(solar::encodeDate(2023, 3, 21));
  const EquinoxModel model({{march21, 13 * kHour + 40 * 60}});
  Scene scene;
  scene.obstructions = {northWall(kPi / 6)};
  scene.points = {point("Living", 0)};
  const struct {
    TimeBase time;
    long double clockFrom, hours;
  } cases[] = {{TimeBase::Clock, 14 * kHour, 0},
               {TimeBase::Standard, 15 * kHour, 20.0L / 60},
               {TimeBase::Solar, 15 * kHour + 40 * 60, 1}};
  for (const auto& c : cases) {
    Rule rule = dayRule("window", 0, 14 * kHour, 15 * kHour);
    rule.time = c.time;
    const RuleAnswer a =
        proposedAt(assessed(scene, {rule}, ScenesAsked::Proposed, model, southSite(true)), 0);
    EXPECT_NEAR(a.window.from, c.clockFrom, 1e-3L) << timeBaseText(c.time);
    EXPECT_NEAR(a.window.to, c.clockFrom + kHour, 1e-3L) << timeBaseText(c.time);
    EXPECT_NEAR(a.hours, c.hours, kTight) << timeBaseText(c.time);
  }
}

TEST(AssessmentTest, AnyOfPassesOnItsSecondRuleAndShowsIt) {
  Scene scene;
  scene.obstructions = {northWall(kPi / 6)};
  scene.points = {point("Living", 0)};
  Rule either;
  either.name = "either";
  either.anyOf = {dayRule("all day", 9), dayRule("mid day", 1.5L, 9 * kHour, 15 * kHour)};
  const RuleAnswer a = proposedAt(assessed(scene, {either}), 0);
  EXPECT_TRUE(a.pass);
  EXPECT_NEAR(a.hours, 2, kTight);
  ASSERT_EQ(a.anyOf.size(), 2u);
  EXPECT_FALSE(a.anyOf[0].pass);
  EXPECT_NEAR(a.anyOf[0].hours, 8, kTight);
  EXPECT_TRUE(a.anyOf[1].pass);
  either.anyOf[1].hours = 3;
  const RuleAnswer none = proposedAt(assessed(scene, {either}), 0);
  EXPECT_FALSE(none.pass);
  EXPECT_NEAR(none.hours, 8, kTight);  // the first alternative is shown when none passes
}

TEST(AssessmentTest, TheBuildingsSharesOfRoomsThatPassAndThatHaveNoSun) {
  // North windows have 12 h, east ones 6 h, south ones none; 7 h are required.
  const struct {
    int north, east, south;
    long double passShare, noSunShare;
    bool pass;
  } cases[] = {{7, 3, 0, 70, 0, true},
               {6, 4, 0, 60, 0, false},
               {17, 0, 3, 85, 15, true},
               {3, 0, 1, 75, 25, false}};
  for (const auto& c : cases) {
    Scene scene;
    int n = 0;
    for (const auto& [count, facing] :
         {std::pair{c.north, 0}, std::pair{c.east, 90}, std::pair{c.south, 180}})
      for (int k = 0; k < count; ++k, ++n)
        scene.points.push_back(point("P" + std::to_string(n), facing, "Flat " + std::to_string(n)));
    Rule rule = dayRule("flats", 7);
    rule.roomShare = 70;
    rule.noSunShare = 15;
    const Assessment a = assessed(scene, {rule});
    ASSERT_TRUE(a.buildingProposed.at(0));
    const BuildingAnswer& b = *a.buildingProposed[0];
    EXPECT_EQ(b.rooms, n);
    EXPECT_NEAR(b.passShare, c.passShare, 1e-9L);
    EXPECT_NEAR(b.noSunShare, c.noSunShare, 1e-9L);
    EXPECT_EQ(b.pass, c.pass) << c.north << " " << c.east << " " << c.south;
  }
}

TEST(AssessmentTest, ProgressCountsTheDaysAndCancelStopsTheWork) {
  Scene scene;
  scene.points = {point("Living", 0)};
  Rule season = dayRule("season", 1);
  season.dates.clear();
  season.everyDay = DayRange{3, 1, 3, 10};
  const std::vector<Rule> rules{season, *findBuiltInRule("window-loss")};
  std::vector<double> seen;
  assessScene(southSite(), scene, EquinoxModel(), rules, ScenesAsked::Both,
              shading::OutlineMode::BelowOutline, [&](double done) {
                seen.push_back(done);
                return true;
              });
  ASSERT_EQ(seen.size(), 22u);  // 10 days and 1, in each scene
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(seen.back(), 1);
  int calls = 0;
  EXPECT_THROW(assessScene(southSite(), scene, EquinoxModel(), rules, ScenesAsked::Both,
                           shading::OutlineMode::BelowOutline, [&](double) { return ++calls < 3; }),
               AssessmentCancelled);
  EXPECT_EQ(calls, 3);
}

// A room of two windows on a London site with a block, a crown and a proposal, the rule's
// window, minimum elevation, stretch minimum and trees by transmission, against rays cast
// toward the classic sun at every second and counted the same way.
TEST(AssessmentTest, ARoomOnARealSiteAgreesWithRaysCastEverySecond) {
  const solar::Site site = shading::testing::siteRecord(51.5, "N", 0.1, "W", 0, 2023, 4, 10, 160);
  Scene scene;
  scene.obstructions = {
      {"Block", ObstructionStatus::Existing,
       BlockShape{{{8, -6}, {14, -6}, {14, 2}, {8, 2}}, 0, 9}},
      {"New block", ObstructionStatus::Proposed,
       BlockShape{{{6, 5}, {12, 5}, {12, 12}, {6, 12}}, 0, 12}},
  };
  shading::TreeShape tree;
  tree.at = {9, -14};
  tree.crownCentre = 6;
  tree.crownRadius = 3;
  tree.leafOnTransmission = 0.3;
  tree.leafOffTransmission = 0.6;
  scene.obstructions.push_back({"Tree", ObstructionStatus::Existing, tree});
  scene.points = {{"A", {0, -1, 1.5}, 160, "Living"}, {"B", {0, 3, 1.5}, 250, "Living"}};
  Rule rule = dayRule("room", 1, 8 * kHour, 17 * kHour);
  rule.minElevation = 6;
  rule.minStretchMinutes = 10;
  rule.trees = TreeMode::Transmission;
  const auto model = shading::makeSunModel(site, solar::SunModel::Classic);
  const Assessment a = assessScene(site, scene, *model, {rule}, ScenesAsked::Both);
  const int day = static_cast<int>(solar::encodeDate(2023, 3, 21));
  const auto sun = model->day(day);
  for (const auto choice : {shading::SceneChoice::Existing, shading::SceneChoice::Proposed}) {
    std::vector<shading::testing::SceneRays> rays;
    for (const ScenePoint& p : scene.points)
      rays.emplace_back(site, scene, choice, false, p, 3, 6.0);
    // Each second's worth: clear at any window counts whole, else the best filtered share.
    std::vector<std::pair<int, double>> worth;
    for (int s = 8 * 3600; s < 17 * 3600; ++s) {
      double best = 0;
      for (const auto& r : rays) {
        const shading::testing::RayLook look = r.look(sun->direction(s + 0.5L));
        if (look.possible && !look.opaque) best = std::max(best, look.transmission);
      }
      if (best > 0) worth.push_back({s, best});
    }
    double counted = 0;
    for (std::size_t k = 0; k < worth.size();) {
      std::size_t end = k;
      double sum = 0;
      while (end < worth.size() && worth[end].first == worth[k].first + static_cast<int>(end - k))
        sum += worth[end++].second;
      if (end - k >= 600) counted += sum;
      k = end;
    }
    const PlaceAnswer& room = a.rooms.at(0);
    const RuleAnswer& got =
        (choice == shading::SceneChoice::Existing ? *room.existing : *room.proposed)[0];
    SCOPED_TRACE(choice == shading::SceneChoice::Existing ? "existing" : "proposed");
    EXPECT_GT(counted, 1800);
    EXPECT_LT(counted, 8 * 3600);
    EXPECT_NEAR(got.hours * 3600, counted, 20);
  }
}

TEST(AssessmentTest, TheAnswerWritesEachSceneAndTheRatioPerRule) {
  Scene scene;
  scene.obstructions = {northWall(kPi / 6, ObstructionStatus::Proposed)};
  scene.points = {point("Living", 0, "Flat 1")};
  Rule rule = dayRule("midday", 1.5L, 9 * kHour, 15 * kHour);
  rule.roomShare = 70;
  const Assessment a = assessed(scene, {rule}, ScenesAsked::Both);
  const auto json = nlohmann::json::parse(assessmentJson(4, southSite(), a));
  EXPECT_EQ(json["Record"], 4);
  EXPECT_EQ(json["Model"], "equinox");
  EXPECT_EQ(json["Rules"][0]["appliedDays"], nlohmann::json::array({"2023-03-21"}));
  const auto& living = json["Points"][0];
  EXPECT_EQ(living["Name"], "Living");
  EXPECT_EQ(living["Existing"]["Rules"]["midday"]["Hours"], 6.0);
  EXPECT_EQ(living["Existing"]["Rules"]["midday"]["Pass"], true);
  EXPECT_EQ(living["Proposed"]["Rules"]["midday"]["Intervals"],
            nlohmann::json::parse(R"([["09:00:00", "10:00:00"], ["14:00:00", "15:00:00"]])"));
  EXPECT_EQ(living["Ratio"]["midday"], 0.333333);
  EXPECT_EQ(json["Rooms"][0]["Proposed"]["Rules"]["midday"]["Hours"], 2.0);
  EXPECT_FALSE(json["Rooms"][0]["Proposed"]["Rules"]["midday"].contains("Intervals"));
  EXPECT_EQ(json["Building"]["Existing"]["midday"]["PassShare"], 100.0);
  EXPECT_EQ(json["Building"]["Proposed"]["midday"]["Pass"], true);
  const std::string csv = assessmentCsvRows(4, a);
  EXPECT_NE(csv.find("4,Point,\"Living\",Proposed,\"midday\",2.000000,true,2023-03-21,09:00:00,"
                     "15:00:00,\"09:00:00-10:00:00 14:00:00-15:00:00\",0,0.333333,,\n"),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find("4,Building,,Existing,\"midday\",,true,,,,,,,100.000000,0.000000\n"),
            std::string::npos)
      << csv;
}

}  // namespace
}  // namespace kavintor::assess
