// SPDX-License-Identifier: Apache-2.0
// Calendar conversions for Paradox day numbers (day 1 = 0001-01-01, proleptic Gregorian, with
// year 0 a leap year like every fourth year before it).
#include "platform/paradox/Value.h"

namespace kavintor::paradox {
namespace {

// Days in a 400-year Gregorian cycle.
constexpr std::int64_t kDaysPer400Years = 146097;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

bool isLeapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days of all years before `year`, counted from 0001-01-01 (negative before year 1).
std::int64_t daysBeforeYear(std::int64_t year) {
  const std::int64_t y = year - 1;
  return 365 * y + floorDiv(y, 4) - floorDiv(y, 100) + floorDiv(y, 400);
}

int daysBeforeMonth(std::int64_t year, int month) {
  static constexpr int kCumulative[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  return kCumulative[month - 1] + (month > 2 && isLeapYear(year) ? 1 : 0);
}

}  // namespace

Date dateFromCivil(int year, int month, int day) {
  const std::int64_t days = daysBeforeYear(year) + daysBeforeMonth(year, month) + day;
  return Date{static_cast<std::int32_t>(days)};
}

CivilDate civilFromDate(Date date) {
  const std::int64_t offset = static_cast<std::int64_t>(date.days) - 1;  // 0 = 0001-01-01
  const std::int64_t cycles = floorDiv(offset, kDaysPer400Years);
  std::int64_t year = 1 + cycles * 400 + (offset - cycles * kDaysPer400Years) / 366;
  while (daysBeforeYear(year + 1) <= offset) ++year;
  const int dayOfYear = static_cast<int>(offset - daysBeforeYear(year)) + 1;
  int month = 12;
  while (daysBeforeMonth(year, month) >= dayOfYear) --month;
  return {static_cast<int>(year), month, dayOfYear - daysBeforeMonth(year, month)};
}

}  // namespace kavintor::paradox
