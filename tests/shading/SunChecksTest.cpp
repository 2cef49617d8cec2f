// SPDX-License-Identifier: Apache-2.0
// Checks: the dates the rules name, the window, continuity, and the answer in words.
#include <gtest/gtest.h>

#include "ShadingSites.h"
#include "platform/text/IgnoringCase.h"
#include "shading/SunChecks.h"
#include "shading/SunHours.h"
#include "solar/Calendar.h"

namespace kavintor::shading {
namespace {

using platform::equalIgnoringCase;

// Tests the sun checks at three levels: date names and descriptions as text, evaluateCheck on
// hand-made days whose sun can be added up by eye, and sunHours on a whole site with the classic
// model. Times are seconds from midnight, so kHour and kMinute turn clock times into the unit that
// intervals and check windows share. The hand-made days need no astronomy, which leaves only the
// window, continuity and wording rules to decide their results.
constexpr long double kHour = 3600, kMinute = 60;

TEST(SunChecksTest, SolsticesFollowTheHemisphere) {
  const struct {
    const char* text;
    bool southern;
    int month, day;
  } cases[] = {
      {"winter solstice", true, 6, 21},  {"winter solstice", false, 12, 21},
      {"summer solstice", true, 12, 21}, {"summer solstice", false, 6, 21},
      {"21 March", true, 3, 21},         {"22 September", false, 9, 22},
  };
  for (const auto& c : cases) {
    const auto date = parseNamedDate(c.text);
    ASSERT_TRUE(date) << c.text;
    // Year and hemisphere enter only here, so one parsed name serves both halves of the globe:
    // "winter solstice" in 2023 becomes 21 June when southern is true and 21 December when it is
    // false.
    EXPECT_EQ(namedDateDay(*date, 2023, c.southern), solar::encodeDate(2023, c.month, c.day))
        << c.text;
    EXPECT_EQ(namedDateText(*date), c.text);
  }
  EXPECT_FALSE(parseNamedDate("Winter"));
  // People type the names in any letter case; the answer names the date as the rules spell it.
  for (const char* typed : {"21 march", "21 MARCH", "Winter Solstice", "22 september"}) {
    const auto date = parseNamedDate(typed);
    ASSERT_TRUE(date) << typed;
    EXPECT_TRUE(equalIgnoringCase(namedDateText(*date), typed)) << typed;
  }
  // Letter case is forgiven but spacing is not: a second space between day and month yields no
  // date.
  EXPECT_FALSE(parseNamedDate("21  March"));
}

TEST(SunChecksTest, BuiltInChecksAreDescribedByTheirNumbers) {
  const struct {
    const char* name;
    const char* description;
  } cases[] = {
      {"winter-2h", "2 h between 09:00 and 15:00 at the winter solstice"},
      {"winter-3h", "3 h between 09:00 and 15:00 at the winter solstice"},
      {"march-1.5h", "1.5 h on 21 March"},
      {"september-5h", "5 h between 09:00 and 15:00 on 22 September"},
  };
  for (const auto& c : cases) {
    const auto check = findBuiltInCheck(c.name);
    ASSERT_TRUE(check) << c.name;
    EXPECT_EQ(describeCheck(*check), c.description);
  }
  // Ties the table to the built-in list, so a check added there fails here until its description
  // is listed too.
  EXPECT_EQ(builtInChecks().size(), std::size(cases));
  // In order: name, named date, window start and end, hours required, continuous, least elevation
  // in degrees. With no named date, the words for the day come from the second argument.
  SunCheck custom{"", std::nullopt, 10 * kHour, 14 * kHour, 1.25, true, 10};
  EXPECT_EQ(describeCheck(custom, "4 May"),
            "1.25 h of continuous sun between 10:00 and 14:00 on 4 May with the sun at least 10 "
            "degrees high");
}

// The same intervals stand for the actual and the possible sun, as on a site with nothing in the
// way.
SunlitDay daySunAt(std::vector<Interval> sun) { return {sun, sun}; }

TEST(SunChecksTest, TheAnswerSpeaksOfThePointAndCountsOnlyTheWindow) {
  const int june21 = static_cast<int>(solar::encodeDate(2023, 6, 21));
  const SunCheck twoHours = *findBuiltInCheck("winter-2h");
  // 08:00 to 11:14 gives 2 h 14 min inside 09:00 to 15:00.
  const SunlitDay morning = daySunAt({{8 * kHour, 11 * kHour + 14 * kMinute}});
  const CheckResult meets = evaluateCheck(twoHours, morning, june21);
  EXPECT_TRUE(meets.pass);
  EXPECT_EQ(meets.text,
            "This point gets 2 h 14 min of sun between 09:00 and 15:00 on 21 June: meets 2 h");
  // A second short of two hours fails, and the words do not round it up.
  const SunlitDay short1s = daySunAt({{9 * kHour, 11 * kHour - 1}});
  const CheckResult fails = evaluateCheck(twoHours, short1s, june21);
  EXPECT_FALSE(fails.pass);
  EXPECT_EQ(
      fails.text,
      "This point gets 1 h 59 min of sun between 09:00 and 15:00 on 21 June: does not meet 2 h");
  // Exactly two hours, ending on the window's own edge: equality meets the requirement.
  EXPECT_TRUE(evaluateCheck(twoHours, daySunAt({{13 * kHour, 15 * kHour}}), june21).pass);
}

TEST(SunChecksTest, AContinuousCheckCountsTheLongestStretch) {
  const int day = static_cast<int>(solar::encodeDate(2023, 12, 21));
  // One hour plus an hour and a half: 2.5 h in sum but 1.5 h at the longest, so the same day
  // passes a 2 h check until continuous is set.
  const SunlitDay broken = daySunAt({{9 * kHour, 10 * kHour}, {11 * kHour, 12.5L * kHour}});
  SunCheck check{"", std::nullopt, kDefaultFrom, kDefaultTo, 2, false, 0};
  EXPECT_TRUE(evaluateCheck(check, broken, day).pass);
  check.continuous = true;
  const CheckResult result = evaluateCheck(check, broken, day);
  EXPECT_FALSE(result.pass);
  // The result carries the figure that was judged, here the longest stretch of 5400 s and not the
  // 9000 s total.
  EXPECT_EQ(result.seconds, 1.5L * kHour);
  EXPECT_EQ(result.text,
            "This point gets 1 h 30 min of continuous sun between 09:00 and 15:00 on 21 December: "
            "does not meet 2 h");
}

TEST(SunChecksTest, ACheckTakesItsDateFromTheSitesHemisphereAndItsElevationFromTheCheck) {
  // The record is dated 1 March, but the check's winter solstice and the southern latitude must
  // move the answer to 21 June.
  const auto south = testing::siteRecord(33.9, "S", 151.2, "E", 150, 2023, 3, 1, 0);
  const ClassicSunModel model(south);
  SunHoursRequest request;
  request.check = findBuiltInCheck("winter-2h");
  const SunHoursAnswer winter = sunHours(south, model, request);
  EXPECT_EQ(winter.dayNumber, solar::encodeDate(2023, 6, 21));
  ASSERT_TRUE(winter.check);
  EXPECT_TRUE(winter.check->pass);  // a bare north wall in the southern winter
  // With no corners in front of the wall, the sun fills the window from 09:00 to 15:00.
  EXPECT_NEAR(winter.windowHours, 6, 1e-9);
  request.check->minElevationDeg = 30;  // the June sun at 34 S barely reaches 33 degrees
  const SunHoursAnswer high = sunHours(south, model, request);
  EXPECT_LT(high.windowHours, 3);
  // The least elevation cuts the possible sun as well as the actual, so on an open site the two
  // stay equal and low sun is not counted as shade.
  EXPECT_EQ(high.possibleWindowHours, high.windowHours);
}

}  // namespace
}  // namespace kavintor::shading
