// Calendar conversions for Paradox day numbers (day 1 = 0001-01-01, proleptic Gregorian).
#include "platform/paradox/Value.h"

namespace kavintor::paradox {
namespace {

// Days from 0001-01-01 to 1970-01-01, to reuse the civil-from-days algorithm on the Unix epoch.
constexpr std::int64_t kDaysToUnixEpoch = 719162;

// Howard Hinnant's days_from_civil: days since 1970-01-01 for any proleptic Gregorian date.
std::int64_t unixDaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

CivilDate civilFromUnixDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

}  // namespace

Date dateFromCivil(int year, int month, int day) {
  const std::int64_t unixDays =
      unixDaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return Date{static_cast<std::int32_t>(unixDays + kDaysToUnixEpoch + 1)};
}

CivilDate civilFromDate(Date date) {
  return civilFromUnixDays(static_cast<std::int64_t>(date.days) - 1 - kDaysToUnixEpoch);
}

}  // namespace kavintor::paradox
