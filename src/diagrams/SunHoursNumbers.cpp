// SPDX-License-Identifier: Apache-2.0
#include "diagrams/SunHoursNumbers.h"

#include <cstdio>

#include "platform/text/CsvField.h"
#include "shading/ClockText.h"
#include "solar/Calendar.h"

namespace kavintor::diagrams {
namespace {

// Writes one day's sun hours as CSV lines: the date and window, the sunlit intervals, the totals
// in hours and, when a check was made, its outcome. The lines differ in shape, since the intervals
// are start and end pairs while the totals are name and value pairs built by row.
std::string row(const char* name, long double hours) {
  return std::string(name) + "," + shading::fixedText(hours, 6) + "\n";
}

}  // namespace

std::string sunHoursCsv(const shading::SunHoursAnswer& a, const std::string& checkDescription) {
  const solar::CalendarDate d = solar::decodeDate(a.dayNumber);
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.year, d.month, d.day);
  std::string text = std::string("Date,") + date + "\nFrom," +
                     shading::clockMinutes(a.fromSeconds) + "\nTo," +
                     shading::clockMinutes(a.toSeconds) + "\nStart,End\n";
  // A day without sun leaves the Start,End heading followed directly by the totals.
  for (const auto& interval : a.day.sun)
    text += shading::clockTime(interval.start) + "," + shading::clockTime(interval.end) + "\n";
  text += row("Hours", a.hours) + row("WindowHours", a.windowHours) +
          row("LongestHours", a.longestHours) + row("PossibleHours", a.possibleHours) +
          row("PossibleWindowHours", a.possibleWindowHours);
  // Without a check these three lines are left out altogether.
  if (a.check)
    text += "Check," + platform::csvField(checkDescription) + "\nPass," +
            (a.check->pass ? "true" : "false") + "\nResult," + platform::csvField(a.check->text) +
            "\n";
  return text;
}

}  // namespace kavintor::diagrams
