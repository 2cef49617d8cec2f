// SPDX-License-Identifier: Apache-2.0
#include "cli/HoursOutput.h"

#include <cstdio>

#include "platform/text/CsvField.h"
#include "shading/ClockText.h"
#include "solar/Calendar.h"

namespace kavintor::cli {
namespace {

// Builds the text of the hours command as strings and prints nothing itself. hoursJson makes one
// object per record, while hoursCsvHeader and hoursCsvRows make lines whose columns must stay in
// step with each other. Both forms take dates from isoDate, so 5 March 2024 reads 2024-03-05, and
// figures from hours.
std::string isoDate(int dayNumber) {
  const solar::CalendarDate d = solar::decodeDate(dayNumber);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

// Formats PercentLost too, so every computed figure has the same number of decimals in JSON and
// CSV.
std::string hours(long double value) { return shading::fixedText(value, 6); }

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// An array of [start, end] pairs, or "[]" for a day without sun.
std::string intervalsJson(const shading::SunHoursAnswer& a) {
  std::string text = "[";
  for (std::size_t k = 0; k < a.day.sun.size(); ++k)
    text += (k ? ", [" : "[") + quoted(shading::clockTime(a.day.sun[k].start)) + ", " +
            quoted(shading::clockTime(a.day.sun[k].end)) + "]";
  return text + "]";
}

// Spaces, not commas, part the intervals, as they share one CSV field; without sun it is empty.
std::string intervalsText(const shading::SunHoursAnswer& a) {
  std::string text;
  for (std::size_t k = 0; k < a.day.sun.size(); ++k)
    text += (k ? " " : "") + shading::clockTime(a.day.sun[k].start) + "-" +
            shading::clockTime(a.day.sun[k].end);
  return text;
}

// Starts with a comma and leaves the object open: hoursJson appends it after other members and
// adds the closing brace.
std::string yearJson(const shading::YearHours& year) {
  std::string text = ", \"Days\": [";
  for (std::size_t k = 0; k < year.days.size(); ++k) {
    const auto& d = year.days[k];
    text += std::string(k ? ", " : "") + "{\"Date\": " + quoted(isoDate(d.dayNumber)) +
            ", \"Hours\": " + hours(d.hours) + ", \"PossibleHours\": " + hours(d.possibleHours) +
            "}";
  }
  text += "], \"Months\": [";
  // The array counts from 0, the output from 1: months[0] is written as Month 1.
  for (int m = 0; m < 12; ++m) {
    const auto& month = year.months[m];
    text += std::string(m ? ", " : "") + "{\"Month\": " + std::to_string(m + 1) +
            ", \"Hours\": " + hours(month.hours) +
            ", \"PossibleHours\": " + hours(month.possibleHours) +
            ", \"PercentLost\": " + hours(month.percentLost()) + "}";
  }
  return text + "]";
}

}  // namespace

std::string hoursJson(const RecordHours& r) {
  const auto& a = r.answer;
  std::string text = "{\"Record\": " + std::to_string(r.record) +
                     ", \"Date\": " + quoted(isoDate(a.dayNumber)) +
                     ", \"Model\": " + quoted(r.model) +
                     ", \"From\": " + quoted(shading::clockMinutes(a.fromSeconds)) +
                     ", \"To\": " + quoted(shading::clockMinutes(a.toSeconds)) +
                     ", \"Intervals\": " + intervalsJson(a) + ", \"Hours\": " + hours(a.hours) +
                     ", \"WindowHours\": " + hours(a.windowHours) +
                     ", \"LongestHours\": " + hours(a.longestHours) +
                     ", \"PossibleHours\": " + hours(a.possibleHours) +
                     ", \"PossibleWindowHours\": " + hours(a.possibleWindowHours);
  // Check, Pass and Result are left out altogether when no check was asked for, rather than
  // written as null.
  if (a.check)
    text += ", \"Check\": " + quoted(r.checkDescription) +
            ", \"Pass\": " + (a.check->pass ? "true" : "false") +
            ", \"Result\": " + quoted(a.check->text);
  if (r.year) text += yearJson(*r.year);
  return text + "}";
}

// The flags must match the records passed to hoursCsvRows. A year wins over a check: its four
// columns carry no check result.
std::string hoursCsvHeader(bool year, bool check) {
  if (year) return "Record,Date,Hours,PossibleHours\n";
  return std::string(
             "Record,Date,Model,Intervals,Hours,WindowHours,LongestHours,PossibleHours,"
             "PossibleWindowHours") +
         (check ? ",Check,Pass,Result" : "") + "\n";
}

std::string hoursCsvRows(const RecordHours& r) {
  const std::string record = std::to_string(r.record);
  // Returns here with the daily rows, so intervals, window figures and the check do not appear
  // beside a year.
  if (r.year) {
    std::string rows;
    for (const auto& d : r.year->days)
      rows += record + "," + isoDate(d.dayNumber) + "," + hours(d.hours) + "," +
              hours(d.possibleHours) + "\n";
    return rows;
  }
  const auto& a = r.answer;
  std::string row = record + "," + isoDate(a.dayNumber) + "," + r.model + "," +
                    platform::csvField(intervalsText(a)) + "," + hours(a.hours) + "," +
                    hours(a.windowHours) + "," + hours(a.longestHours) + "," +
                    hours(a.possibleHours) + "," + hours(a.possibleWindowHours);
  // Adds three fields to the nine above, matching the header's optional columns.
  if (a.check)
    row += "," + platform::csvField(r.checkDescription) + "," + (a.check->pass ? "true" : "false") +
           "," + platform::csvField(a.check->text);
  return row + "\n";
}

}  // namespace kavintor::cli
