// SPDX-License-Identifier: Apache-2.0
// The rules: the built-in catalogue against the guides' numbers written out by hand, the rules
// file read and written, its faults named, a rule's days by hemisphere and its solar time.
#include <gtest/gtest.h>

#include <cmath>

#include "ShadingSites.h"
#include "assess/BuiltInRules.h"
#include "assess/RuleDays.h"
#include "assess/RulesJson.h"
#include "shading/SunModel.h"
#include "solar/Calendar.h"

namespace kavintor::assess {
namespace {

// The guides' numbers (see each rule's source), written out by hand.
constexpr const char* kGuides = R"({"rules": [
  {"name": "winter-2h", "hemisphere": "south", "dates": ["winter solstice"], "from": "09:00",
   "to": "15:00", "hours": 2, "trees": "open", "roomShare": 70, "noSunShare": 15},
  {"name": "winter-3h", "hemisphere": "south", "dates": ["winter solstice"], "from": "09:00",
   "to": "15:00", "hours": 3, "trees": "open", "roomShare": 70, "noSunShare": 15},
  {"name": "march-1.5h", "hemisphere": "north", "dates": ["21 March"], "hours": 1.5},
  {"name": "march-3h", "hemisphere": "north", "dates": ["21 March"], "hours": 3},
  {"name": "march-4h", "hemisphere": "north", "dates": ["21 March"], "hours": 4},
  {"name": "din-living", "hemisphere": "north", "anyOf": [
    {"name": "din-living 21 March", "dates": ["21 March"], "hours": 4, "minElevation": 6},
    {"name": "din-living 17 January", "dates": ["17 January"], "hours": 1, "minElevation": 6}]},
  {"name": "tno-2h", "hemisphere": "north", "everyDay": {"from": "02-19", "to": "10-21"},
   "hours": 2, "minElevation": 10},
  {"name": "tno-3h", "hemisphere": "north", "everyDay": {"from": "01-21", "to": "11-22"},
   "hours": 3, "minElevation": 10},
  {"name": "gb-housing", "hemisphere": "north", "anyOf": [
    {"name": "gb-housing Great Cold", "dates": ["Great Cold"], "from": "08:00", "to": "16:00",
     "time": "solar", "hours": 2, "counting": {"longest": 2}},
    {"name": "gb-housing winter solstice", "dates": ["winter solstice"], "from": "09:00",
     "to": "15:00", "time": "solar", "hours": 1, "counting": {"longest": 2}}]},
  {"name": "window-loss", "hemisphere": "north", "dates": ["21 March"], "ratio": 0.8}
]})";

Rule withoutSource(Rule rule) {
  rule.source.clear();
  for (Rule& a : rule.anyOf) a = withoutSource(a);
  return rule;
}

TEST(RulesTest, TheBuiltInRulesHoldTheGuidesNumbers) {
  const std::vector<Rule> guides = readRules(kGuides);
  const std::vector<Rule>& builtIn = builtInRules();
  ASSERT_EQ(builtIn.size(), guides.size());
  for (std::size_t k = 0; k < guides.size(); ++k) {
    EXPECT_EQ(withoutSource(builtIn[k]), guides[k]) << guides[k].name;
    EXPECT_FALSE(builtIn[k].source.empty()) << guides[k].name;
  }
  EXPECT_EQ(findBuiltInRule("gb-housing")->anyOf[0].dates[0].month, 1);
  EXPECT_EQ(findBuiltInRule("gb-housing")->anyOf[0].dates[0].day, 20);
  EXPECT_FALSE(findBuiltInRule("nothing"));
}

TEST(RulesTest, TheRulesFileReadsBackWhatItWrites) {
  EXPECT_EQ(readRules(writeRules(builtInRules())), builtInRules());
  const std::vector<Rule> mine = readRules(R"({"rules": [
    {"name": "mine", "like": "march-3h", "minElevation": 11, "source": "our council"},
    {"name": "dated", "dates": ["2024-02-29", "12-01"], "from": "07:30", "to": "24:00",
     "time": "standard", "hours": 0.25, "counting": "longest", "minStretchMinutes": 15,
     "trees": "transmission"}]})");
  Rule like = *findBuiltInRule("march-3h");
  like.name = "mine";
  like.minElevation = 11;
  like.source = "our council";
  EXPECT_EQ(mine[0], like);
  EXPECT_EQ(mine[1].dates[0], (RuleDate{RuleDate::Kind::FullDate, 2024, 2, 29, ""}));
  EXPECT_EQ(mine[1].toSeconds, 86400);
  EXPECT_EQ(mine[1].longest, 1);
  EXPECT_EQ(readRules(writeRules(mine)), mine);
}

TEST(RulesTest, AFaultInTheRulesFileNamesTheRuleAndTheKey) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"[]", "is not {\"rules\": [...]}"},
      {"{\"rules\": [", "is not JSON"},
      {R"({"rules": [{"name": "a", "dates": ["03-21"], "colour": 1}]})",
       "Rule 'a': unknown key \"colour\""},
      {R"({"rules": [{"name": "a", "dates": ["02-30"]}]})",
       "Rule 'a': the day 02-30 does not exist"},
      {R"({"rules": [{"name": "a", "dates": ["Easter"]}]})", "Rule 'a': 'Easter' is not a date"},
      {R"({"rules": [{"name": "a", "dates": ["03-21"], "from": "15:00", "to": "09:00"}]})",
       "Rule 'a': \"from\" is later than \"to\""},
      {R"({"rules": [{"name": "a", "dates": ["03-21"], "to": "25:00"}]})",
       "Rule 'a': \"to\": '25:00' is not a time"},
      {R"({"rules": [{"name": "a", "dates": ["03-21"], "counting": {"longest": 0}}]})",
       "Rule 'a': \"counting\" is not"},
      {R"({"rules": [{"name": "a", "dates": ["03-21"], "trees": "glass"}]})",
       "Rule 'a': \"trees\" is 'glass', not opaque, open or transmission"},
      {R"({"rules": [{"name": "a", "dates": ["03-21"], "hours": "2"}]})",
       "Rule 'a': \"hours\" is not a number"},
      {R"({"rules": [{"name": "a", "dates": ["03-21"], "ratio": 1.2}]})",
       "Rule 'a': \"ratio\" must be above 0"},
      {R"({"rules": [{"name": "a"}]})", "Rule 'a': give either \"dates\" or \"everyDay\""},
      {R"({"rules": [{"name": "a", "dates": ["03-21"], "everyDay": {"from": "01-01", "to": "01-31"}}]})",
       "give either"},
      {R"({"rules": [{"name": "a", "hours": 2, "anyOf": [{"dates": ["03-21"]}]}]})",
       "Rule 'a': \"hours\" belongs in the rules of \"anyOf\""},
      {R"({"rules": [{"name": "a", "anyOf": [{"dates": ["13-01"]}]}]})",
       "Rule 'a 1': the day 13-01 does not exist"},
      {R"({"rules": [{"name": "a", "like": "winter-9h"}]})",
       "Rule 'a': \"like\": 'winter-9h' is not a built-in rule"},
      {R"({"rules": [{"name": "a", "dates": ["03-21"]}, {"name": "a", "dates": ["03-22"]}]})",
       "Rule 'a' is named twice"},
  };
  for (const auto& c : cases) {
    try {
      readRules(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const RuleError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << e.what() << "\nwanted: " << c.message;
    }
  }
}

int day(int y, int m, int d) { return static_cast<int>(solar::encodeDate(y, m, d)); }

TEST(RulesTest, ASolsticeFollowsTheHemisphereAndARangeMayWrapTheYear) {
  const Rule gb = *findBuiltInRule("gb-housing");
  EXPECT_EQ(ruleDays(gb.anyOf[0], 2023, false), std::vector<int>{day(2023, 1, 20)});
  EXPECT_EQ(ruleDays(gb.anyOf[1], 2023, false), std::vector<int>{day(2023, 12, 21)});
  EXPECT_EQ(ruleDays(gb.anyOf[1], 2023, true), std::vector<int>{day(2023, 6, 21)});
  Rule summer = readRules(R"({"rules": [{"name": "s", "dates": ["summer solstice", "02-29",
      "2020-05-01", "summer solstice"]}]})")[0];
  EXPECT_EQ(ruleDays(summer, 2023, true),
            (std::vector<int>{day(2020, 5, 1), day(2023, 2, 28), day(2023, 12, 21)}));
  Rule tno = *findBuiltInRule("tno-2h");
  const std::vector<int> season = ruleDays(tno, 2023, false);
  EXPECT_EQ(season.size(), 245u);
  EXPECT_EQ(season.front(), day(2023, 2, 19));
  tno.everyDay = DayRange{11, 1, 2, 28};
  const std::vector<int> winter = ruleDays(tno, 2023, true);
  EXPECT_EQ(winter.front(), day(2023, 11, 1));
  EXPECT_EQ(winter.back(), day(2024, 2, 28));
  EXPECT_EQ(winter.size(), 120u);
}

// Solar time's noon is where the sun's own calculation puts it due south (north of the equator)
// or due north (south of it), in both models, with and without daylight saving: a second
// either side, the sun stands on either side of the meridian.
TEST(RulesTest, SolarNoonIsWhereTheSunCrossesTheMeridian) {
  using shading::testing::preciseSunAt;
  using shading::testing::siteRecord;
  using shading::testing::sunAt;
  const struct {
    solar::Site record;
    double meridian;
  } sites[] = {{siteRecord(51.5, "N", 0.1, "W", 0, 2023, 3, 21, 0), 180},
               {siteRecord(33.9, "S", 151.2, "E", 150, 2023, 6, 21, 0, {}, true), 0},
               {siteRecord(30.3, "N", 120.2, "E", 120, 2023, 1, 20, 0), 180}};
  for (const auto& s : sites) {
    const solar::Site site = s.record;
    for (const auto which : {solar::SunModel::Classic, solar::SunModel::Precise}) {
      const auto model = shading::makeSunModel(site, which);
      const long double noon = sunTransit(*model->day(static_cast<int>(site.clock.date)));
      const auto azimuth = [&](long double t) {
        const double a = which == solar::SunModel::Classic ? sunAt(s.record, t).azimuth
                                                           : preciseSunAt(s.record, t).azimuth;
        return std::remainder(a - s.meridian, 360.0);
      };
      SCOPED_TRACE(site.place.latitude);
      SCOPED_TRACE(model->name());
      // The sun passes the meridian within the two seconds about the transit found.
      EXPECT_LT(azimuth(noon - 1) * azimuth(noon + 1), 0);
      EXPECT_LT(std::fabs(azimuth(noon - 1)), 0.05);
    }
  }
}

TEST(RulesTest, ARuleInItsNumbers) {
  EXPECT_EQ(describeRule(*findBuiltInRule("gb-housing")),
            "2 h in the 2 longest stretches between 08:00 and 16:00 solar time on Great Cold, "
            "trees opaque; or 1 h in the 2 longest stretches between 09:00 and 15:00 solar time "
            "on the winter solstice, trees opaque");
  EXPECT_EQ(describeRule(*findBuiltInRule("winter-2h")),
            "2 h between 09:00 and 15:00 clock time on the winter solstice, trees open; 70% of "
            "rooms, at most 15% without sun");
}

}  // namespace
}  // namespace kavintor::assess
