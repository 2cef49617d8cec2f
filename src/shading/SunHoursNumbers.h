// SPDX-License-Identifier: Apache-2.0
// The sun hours as numbers for a spreadsheet: CSV fields and rows, and the Sun Hours window's
// day and year, what Copy puts on the clipboard and Save Numbers writes. kavintor-cli hours
// writes its rows with the same fields.
#pragma once

#include <string>

#include "shading/SunHours.h"
#include "shading/YearHours.h"

namespace kavintor::shading {

// Hours with six decimals: "3.881986".
std::string hoursNumber(long double hours);

// One day of a year: "2023-06-21,3.881986,6.000000" (date, hours, possible hours).
std::string yearDayFields(const DayHours& day);

// The day's numbers of a record at `site`: the site and model, the day and window, the
// intervals, the totals and the check's result when one is asked.
std::string dayNumbersCsv(const std::string& site, const SunHoursResult& result);

// The year's numbers: the site and model, a row a day, then a row a month.
std::string yearNumbersCsv(const std::string& site, const std::string& model,
                           const YearHours& year);

}  // namespace kavintor::shading
