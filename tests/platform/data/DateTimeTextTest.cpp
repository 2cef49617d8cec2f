// SPDX-License-Identifier: Apache-2.0
// Typed dates: the display form, ISO year-month-day and the locale's numeric short date form.
#include <gtest/gtest.h>

#include <clocale>

#include "platform/data/DateTimeText.h"

namespace kavintor::platform {
namespace {

TEST(DateTimeTextTest, DatesAreReadInTheDisplayFormIsoAndTheLocalesShortForm) {
  const struct {
    const char* pattern;  // the locale's short date form
    const char* text;
    std::optional<CivilDay> date;
  } cases[] = {
      // The C locale: month/day/year.
      {"%m/%d/%y", "7/4/2026", CivilDay{2026, 7, 4}},
      {"%m/%d/%y", "07/04/26", CivilDay{2026, 7, 4}},
      {"%m/%d/%y", "12/31/69", CivilDay{1969, 12, 31}},
      {"%m/%d/%y", "21/06/2026", std::nullopt},
      {"%m/%d/%y", "2/30/2026", std::nullopt},
      {"%D", "6/21/2026", CivilDay{2026, 6, 21}},
      // Day first, as in Australia and Britain.
      {"%d/%m/%y", "21/06/2026", CivilDay{2026, 6, 21}},
      {"%d/%m/%Y", "7/4/2026", CivilDay{2026, 4, 7}},
      {"%d/%m/%Y", " 21/6/2026 ", CivilDay{2026, 6, 21}},
      {"%d/%m/%Y", "21-6-2026", std::nullopt},
      {"%d.%m.%Y", "21.06.2026", CivilDay{2026, 6, 21}},
      {"%d.%m.%Y", "21x06x2026", std::nullopt},
      {"%d-%m-%y", "21-06-26", CivilDay{2026, 6, 21}},
      {"%Y/%m/%d", "2026/06/21", CivilDay{2026, 6, 21}},
      // The forms every locale reads, and a locale form without numbers.
      {"%m/%d/%y", "21 Jun 2026", CivilDay{2026, 6, 21}},
      {"%d/%m/%Y", "2026-06-21", CivilDay{2026, 6, 21}},
      {"%d-%m-%Y", "2026-06-21", CivilDay{2026, 6, 21}},
      {"%d %b %Y", "21/06/2026", std::nullopt},
      {"", "21/06/2026", std::nullopt},
      {"%d/%m/%Y", "yesterday", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pattern) + " <- " + c.text);
    const auto day = parseDate(c.text, c.pattern);
    ASSERT_EQ(day.has_value(), c.date.has_value());
    if (!day) continue;
    const CivilDay read = civilDay(*day);
    EXPECT_EQ(read.year, c.date->year);
    EXPECT_EQ(read.month, c.date->month);
    EXPECT_EQ(read.day, c.date->day);
  }
}

TEST(DateTimeTextTest, TheLocalesFormIsTheProgramsLcTime) {
  std::setlocale(LC_TIME, "C");
  EXPECT_EQ(localeShortDatePattern(), "%m/%d/%y");
  ASSERT_TRUE(parseDate("7/4/2026"));
  EXPECT_EQ(civilDay(*parseDate("7/4/2026")).month, 7);
  EXPECT_FALSE(parseDate("21/06/2026"));
}

}  // namespace
}  // namespace kavintor::platform
