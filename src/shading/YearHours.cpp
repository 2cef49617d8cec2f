// SPDX-License-Identifier: Apache-2.0
#include "shading/YearHours.h"

#include "shading/SunlitDay.h"
#include "solar/Calendar.h"

namespace kavintor::shading {

namespace {
constexpr long double kSecondsPerHour = 3600;
constexpr int kReferenceDay = 21;
}  // namespace

long double MonthHours::percentLost() const {
  // A month with no possible sun would divide by zero. With 200 hours possible and 150 received,
  // 50 / 200 * 100 gives 25.
  return possibleHours > 0 ? (possibleHours - hours) / possibleHours * 100 : 0;
}

YearHours yearHours(const SunModel& model, int year, const SiteGeometry& site,
                    const SunConditions& conditions) {
  YearHours result;
  result.year = year;
  // encodeDate gives whole numbers, so the casts lose nothing: 2024 runs from 45292 to 45657. A
  // year outside 1 to 9999 throws here, before a day is computed.
  const int first = static_cast<int>(solar::encodeDate(year, 1, 1));
  const int last = static_cast<int>(solar::encodeDate(year, 12, 31));
  model.forEachDay(first, last, [&](int n, const SunDay& sun) {
    const SunlitDay lit = sunlitDay(sun, site, conditions);
    const solar::CalendarDate date = solar::decodeDate(n);
    DayHours day{n, date.month, date.day, totalSeconds(lit.sun) / kSecondsPerHour,
                 totalSeconds(lit.possible) / kSecondsPerHour};
    result.days.push_back(day);
    // Months are numbered from 1 and the array from 0, so December adds to slot 11.
    MonthHours& month = result.months[date.month - 1];
    month.hours += day.hours;
    month.possibleHours += day.possibleHours;
  });
  return result;
}

// Keeps the order of year.days, on which January coming first depends.
std::vector<DayHours> twentyFirsts(const YearHours& year) {
  std::vector<DayHours> list;
  for (const DayHours& day : year.days)
    if (day.day == kReferenceDay) list.push_back(day);
  return list;
}

}  // namespace kavintor::shading
