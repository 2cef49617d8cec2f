// SPDX-License-Identifier: Apache-2.0
#include "solar/Calendar.h"

#include <cmath>

namespace kavintor::solar {
namespace {

// Days from 1970-01-01 to 1899-12-30 (day 0 of the table's dates).
constexpr std::int64_t kEpochToDayZero = -25569;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant, "chrono-compatible low-level
// date algorithms", days_from_civil).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Counting years from 1 March puts the leap day last, so January and February belong to the year
  // before.
  y -= m <= 2;
  // Integer division truncates toward zero; the shift by 399 makes a negative year round down,
  // which keeps yoe within 0 to 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Days since 1 March: 31 December gives (153 * 9 + 2) / 5 + 31 - 1 = 305.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of daysFromCivil (civil_from_days, same source).
void civilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The corrections take the leap days out before the division by 365; without them the last days
  // of a leap year would spill into the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  // mp counts from March as 0, so 10 and 11 are January and February, and the next line moves them
  // into the following calendar year.
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

bool isValidDate(int year, int month, int day) {
  static constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  const int last = kMonthDays[month - 1] + (month == 2 && isLeap(year) ? 1 : 0);
  return day <= last;
}

double encodeDate(int year, int month, int day) {
  if (!isValidDate(year, month, day)) throw CalendarError(kDateEncodeMessage);
  return static_cast<double>(
      daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
      kEpochToDayZero);
}

CalendarDate decodeDate(double dateTime) {
  static const double kFirst = encodeDate(1, 1, 1);
  static const double kLast = encodeDate(9999, 12, 31);
  // Truncation drops the time of day: -1.25 becomes -1, which is 29 December 1899.
  const double whole = std::trunc(dateTime);
  // Written as a negation so that NaN, for which both comparisons are false, is refused as well,
  // before the conversion to an integer.
  if (!(whole >= kFirst && whole <= kLast)) throw CalendarError("Invalid argument to date decode");
  std::int64_t y;
  unsigned m, d;
  civilFromDays(static_cast<std::int64_t>(whole) + kEpochToDayZero, y, m, d);
  return {static_cast<std::uint16_t>(y), static_cast<std::uint16_t>(m),
          static_cast<std::uint16_t>(d)};
}

}  // namespace kavintor::solar
