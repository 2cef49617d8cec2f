// SPDX-License-Identifier: Apache-2.0
#include "shading/SunHoursNumbers.h"

#include "platform/text/CsvField.h"
#include "shading/ClockText.h"

namespace kavintor::shading {
namespace {

using platform::csvField;

// Writes sun-hours results as CSV text, one day or one year at a time. Both exports begin with the
// same site and model lines, and their hour figures pass through hoursNumber, so they share one
// precision. The site, the check's description and its result text go through csvField, while the
// model name is written as it stands.
std::string row(const char* name, long double hours) {
  return std::string(name) + "," + hoursNumber(hours) + "\n";
}

std::string header(const std::string& site, const std::string& model) {
  return "Site," + csvField(site) + "\nModel," + model + "\n";
}

}  // namespace

std::string hoursNumber(long double hours) { return fixedText(hours, 6); }

// Leaves the line end to the caller, so further fields can follow on the same row.
std::string yearDayFields(const DayHours& day) {
  return isoDate(day.dayNumber) + "," + hoursNumber(day.hours) + "," +
         hoursNumber(day.possibleHours);
}

std::string dayNumbersCsv(const std::string& site, const SunHoursResult& result) {
  const SunHoursAnswer& a = result.answer;
  std::string text = header(site, result.model) + "Date," + isoDate(a.dayNumber) + "\nFrom," +
                     clockMinutes(a.fromSeconds) + "\nTo," + clockMinutes(a.toSeconds) +
                     "\nStart,End\n";
  // A day without sun leaves the Start,End heading with no rows beneath it; the totals still
  // follow.
  for (const auto& interval : a.day.sun)
    text += clockTime(interval.start) + "," + clockTime(interval.end) + "\n";
  text += row("Hours", a.hours) + row("WindowHours", a.windowHours) +
          row("LongestHours", a.longestHours) + row("LongestWindowHours", a.longestWindowHours) +
          row("PossibleHours", a.possibleHours) + row("PossibleWindowHours", a.possibleWindowHours);
  if (a.check)
    text += "Check," + csvField(result.checkDescription) + "\nPass," +
            (a.check->pass ? "true" : "false") + "\nResult," + csvField(a.check->text) + "\n";
  return text;
}

std::string yearNumbersCsv(const std::string& site, const std::string& model,
                           const YearHours& year) {
  std::string text =
      header(site, model) + "Year," + std::to_string(year.year) + "\nDate,Hours,PossibleHours\n";
  for (const DayHours& day : year.days) text += yearDayFields(day) + "\n";
  // The month table has four columns against the day table's three, and only this heading row
  // separates them.
  text += "Month,Hours,PossibleHours,PercentLost\n";
  for (std::size_t m = 0; m < year.months.size(); ++m) {
    const MonthHours& month = year.months[m];
    // Months are stored from index 0 and written from 1; the percentage borrows hoursNumber for
    // its six decimals.
    text += std::to_string(m + 1) + "," + hoursNumber(month.hours) + "," +
            hoursNumber(month.possibleHours) + "," + hoursNumber(month.percentLost()) + "\n";
  }
  return text;
}

}  // namespace kavintor::shading
