// SPDX-License-Identifier: Apache-2.0
#include "cli/HoursOutput.h"

#include "cli/JsonText.h"
#include "platform/text/CsvField.h"
#include "shading/ClockText.h"
#include "shading/SunHoursNumbers.h"

namespace kavintor::cli {
namespace {

using platform::csvField;
using shading::hoursNumber;

std::string intervalsJson(const shading::SunHoursAnswer& a) {
  std::string text = "[";
  for (std::size_t k = 0; k < a.day.sun.size(); ++k)
    text += (k ? ", [" : "[") + jsonString(shading::clockTime(a.day.sun[k].start)) + ", " +
            jsonString(shading::clockTime(a.day.sun[k].end)) + "]";
  return text + "]";
}

std::string intervalsText(const shading::SunHoursAnswer& a) {
  std::string text;
  for (std::size_t k = 0; k < a.day.sun.size(); ++k)
    text += (k ? " " : "") + shading::clockTime(a.day.sun[k].start) + "-" +
            shading::clockTime(a.day.sun[k].end);
  return text;
}

std::string yearJson(const shading::YearHours& year) {
  std::string text = ", \"Days\": [";
  for (std::size_t k = 0; k < year.days.size(); ++k) {
    const auto& d = year.days[k];
    text += std::string(k ? ", " : "") + "{\"Date\": " + jsonString(shading::isoDate(d.dayNumber)) +
            ", \"Hours\": " + hoursNumber(d.hours) +
            ", \"PossibleHours\": " + hoursNumber(d.possibleHours) + "}";
  }
  text += "], \"Months\": [";
  for (int m = 0; m < 12; ++m) {
    const auto& month = year.months[m];
    text += std::string(m ? ", " : "") + "{\"Month\": " + std::to_string(m + 1) +
            ", \"Hours\": " + hoursNumber(month.hours) +
            ", \"PossibleHours\": " + hoursNumber(month.possibleHours) +
            ", \"PercentLost\": " + hoursNumber(month.percentLost()) + "}";
  }
  return text + "]";
}

}  // namespace

std::string hoursJson(const RecordHours& r) {
  const auto& a = r.hours.answer;
  std::string text = "{\"Record\": " + std::to_string(r.record) +
                     ", \"Date\": " + jsonString(shading::isoDate(a.dayNumber)) +
                     ", \"Model\": " + jsonString(r.hours.model) +
                     ", \"From\": " + jsonString(shading::clockMinutes(a.fromSeconds)) +
                     ", \"To\": " + jsonString(shading::clockMinutes(a.toSeconds)) +
                     ", \"Intervals\": " + intervalsJson(a) +
                     ", \"Hours\": " + hoursNumber(a.hours) +
                     ", \"WindowHours\": " + hoursNumber(a.windowHours) +
                     ", \"LongestHours\": " + hoursNumber(a.longestHours) +
                     ", \"LongestWindowHours\": " + hoursNumber(a.longestWindowHours) +
                     ", \"PossibleHours\": " + hoursNumber(a.possibleHours) +
                     ", \"PossibleWindowHours\": " + hoursNumber(a.possibleWindowHours);
  if (a.check)
    text += ", \"Check\": " + jsonString(r.hours.checkDescription) +
            ", \"Pass\": " + (a.check->pass ? "true" : "false") +
            ", \"Result\": " + jsonString(a.check->text);
  if (r.showYear && r.hours.year) text += yearJson(*r.hours.year);
  return text + "}";
}

std::string hoursCsvHeader(bool year, bool check) {
  if (year) return "Record,Date,Hours,PossibleHours\n";
  return std::string(
             "Record,Date,Model,Intervals,Hours,WindowHours,LongestHours,PossibleHours,"
             "PossibleWindowHours") +
         (check ? ",Check,Pass,Result" : "") + "\n";
}

std::string hoursCsvRows(const RecordHours& r) {
  const std::string record = std::to_string(r.record);
  if (r.showYear && r.hours.year) {
    std::string rows;
    for (const auto& d : r.hours.year->days)
      rows += record + "," + shading::yearDayFields(d) + "\n";
    return rows;
  }
  const auto& a = r.hours.answer;
  std::string row = record + "," + shading::isoDate(a.dayNumber) + "," + r.hours.model + "," +
                    csvField(intervalsText(a)) + "," + hoursNumber(a.hours) + "," +
                    hoursNumber(a.windowHours) + "," + hoursNumber(a.longestHours) + "," +
                    hoursNumber(a.possibleHours) + "," + hoursNumber(a.possibleWindowHours);
  if (a.check)
    row += "," + csvField(r.hours.checkDescription) + "," + (a.check->pass ? "true" : "false") +
           "," + csvField(a.check->text);
  return row + "\n";
}

}  // namespace kavintor::cli
