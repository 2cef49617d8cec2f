// SPDX-License-Identifier: Apache-2.0
// Dates and times as text, and the date-time numbers behind them.
//
// The data set shows dates and times in the conventions of Qt's C locale, the same on every
// machine: the short date "d MMM yyyy" ("22 Dec 2023", English month abbreviations) and the time
// "HH:mm:ss" (the C locale's long time without its zone suffix: a time of day has no zone).
// Typed dates are read in that form, as "yyyy-MM-dd", or in the numeric short date form of the
// user's locale (LC_TIME: "7/4/2026" is 4 July in the C locale, whose form is month/day/year);
// typed times as "H:mm", "H:mm:ss" or "H:mm:ss.zzz". Dates run from year 1 to 9999 of the
// proleptic Gregorian calendar.
//
// A date-time number is a day number with the time of day as its fraction; day 0 is
// 30 December 1899.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kavintor::platform {

inline constexpr double kMillisecondsPerDay = 86400000.0;

// The day number of a real date of years 1 to 9999, or nothing.
std::optional<double> dayNumber(int year, int month, int day);

struct CivilDay {
  int year, month, day;
};
CivilDay civilDay(double dateTime);  // of the whole days, truncated toward zero

// A time of day rounded to whole milliseconds, as the table keeps it (0 up to 1).
double roundToMillisecond(double dayFraction);

std::string formatShortDate(double dateTime);
std::string formatLongTime(double dateTime);  // the fraction's time of day

// The locale's short date form as a strftime pattern ("%m/%d/%y" in the C locale).
std::string localeShortDatePattern();

std::optional<double> parseDate(std::string_view text);  // with the locale's short date form
// `shortDatePattern`: a strftime pattern of numeric day, month and year ("%d/%m/%Y"); a two-digit
// year typed for "%y" is 1969 to 2068. A pattern with other parts has no numeric form to read.
std::optional<double> parseDate(std::string_view text, std::string_view shortDatePattern);
std::optional<double> parseTime(std::string_view text);

}  // namespace kavintor::platform
