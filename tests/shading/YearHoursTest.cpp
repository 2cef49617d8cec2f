// SPDX-License-Identifier: Apache-2.0
// A year of sun: every day as the day's own answer, the months' sums and share lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ShadingSites.h"
#include "shading/SunHours.h"
#include "shading/YearHours.h"
#include "solar/Calendar.h"

namespace kavintor::shading {
namespace {

using testing::Corner;
using testing::siteRecord;

TEST(YearHoursTest, EveryDayIsTheDaysOwnAnswerAndTheMonthsAddThemUp) {
  const std::vector<Corner> block{{10, -5, 0}, {10, -5, 30}, {10, 5, 30}, {10, 5, 0}};
  const auto record = siteRecord(51.5, "N", 0.1, "W", 0, 2024, 5, 5, 170, block, true);
  const ClassicSunModel model(record);
  const SiteGeometry site = readSiteGeometry(record, OutlineMode::BelowOutline);
  const YearHours year = yearHours(model, 2024, site, {});
  ASSERT_EQ(year.days.size(), 366u);
  EXPECT_EQ(year.days.front().dayNumber, solar::encodeDate(2024, 1, 1));
  EXPECT_EQ(year.days.back().dayNumber, solar::encodeDate(2024, 12, 31));

  SunHoursRequest request;
  request.dayNumber = static_cast<int>(solar::encodeDate(2024, 7, 21));
  const SunHoursAnswer july21 = sunHours(record, model, request);
  const std::vector<DayHours> reference = twentyFirsts(year);
  ASSERT_EQ(reference.size(), 12u);
  EXPECT_EQ(reference[6].month, 7);
  EXPECT_EQ(reference[6].hours, july21.hours);
  EXPECT_EQ(reference[6].possibleHours, july21.possibleHours);

  long double february = 0;
  for (const DayHours& day : year.days)
    if (day.month == 2) february += day.hours;
  EXPECT_EQ(year.months[1].hours, february);
  for (const MonthHours& month : year.months) {
    EXPECT_GT(month.percentLost(), 0);  // the block stands higher than the summer sun
    EXPECT_LT(month.percentLost(), 100);
  }
}

// The precise year hands each day's last sun on to the next day; across month ends (where Delta T
// steps) and with daylight saving every day must still be the day worked out alone.
TEST(YearHoursTest, ThePreciseYearIsEveryDaysOwnAnswer) {
  const std::vector<Corner> block{{10, -5, 0}, {10, -5, 30}, {10, 5, 30}, {10, 5, 0}};
  for (const bool saving : {false, true}) {
    const auto record = siteRecord(51.5, "N", 0.1, "W", 0, 2024, 5, 5, 170, block, saving);
    const PreciseSunModel model(record);
    const SiteGeometry site = readSiteGeometry(record, OutlineMode::BelowOutline);
    const YearHours year = yearHours(model, 2024, site, {});
    ASSERT_EQ(year.days.size(), 366u);
    long double worst = 0;
    for (const DayHours& day : year.days) {
      const SunlitDay alone = sunlitDay(*model.day(day.dayNumber), site, {});
      worst = std::max({worst, std::fabs(day.hours * 3600 - totalSeconds(alone.sun)),
                        std::fabs(day.possibleHours * 3600 - totalSeconds(alone.possible))});
    }
    EXPECT_LT(worst, 1e-6L) << "seconds";
  }
}

TEST(YearHoursTest, NothingIsLostWithoutAnObstructionOrWithoutSun) {
  const auto open = siteRecord(40, "N", 0, "E", 0, 2023, 1, 1, 180);
  const YearHours year =
      yearHours(ClassicSunModel(open), 2023, readSiteGeometry(open, OutlineMode::BelowOutline), {});
  EXPECT_EQ(year.days.size(), 365u);
  for (const MonthHours& month : year.months) EXPECT_EQ(month.percentLost(), 0);
  const auto polar = siteRecord(85, "N", 0, "E", 0, 2023, 1, 1, 180, {{5, -50, 0}, {5, 50, 50}});
  const YearHours dark = yearHours(ClassicSunModel(polar), 2023,
                                   readSiteGeometry(polar, OutlineMode::BelowOutline), {});
  EXPECT_EQ(dark.months[11].possibleHours, 0);
  EXPECT_EQ(dark.months[11].percentLost(), 0);
}

}  // namespace
}  // namespace kavintor::shading
