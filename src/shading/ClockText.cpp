// SPDX-License-Identifier: Apache-2.0
#include "shading/ClockText.h"

#include <cmath>
#include <cstdio>

#include "solar/Calendar.h"

namespace kavintor::shading {
namespace {

// Writes moments, lengths of time and day numbers as text. Seconds are first rounded to a whole
// number and then split by integer division, so a carry runs up through the minutes to the hours;
// day numbers go through solar::decodeDate.
constexpr const char* kMonthNames[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};

}  // namespace

std::string clockTime(long double seconds) {
  const long long s = std::llrintl(seconds);
  char text[48];
  // Rounding came before the split, so 3599.7 gives 3600 and "01:00:00", never a 60 in the
  // seconds.
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  return text;
}

std::string clockMinutes(long double seconds) {
  const long long m = std::llrintl(seconds / 60);
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld", m / 60, m % 60);
  return text;
}

std::string hoursAndMinutes(long double seconds) {
  // Rounded to the second before the minutes are cut: 7199.9999 counts as 7200 and gives "2 h 0
  // min", not "1 h 59 min".
  const long long m = std::llrintl(seconds) / 60;
  return std::to_string(m / 60) + " h " + std::to_string(m % 60) + " min";
}

std::string numberText(long double value) {
  char text[32];
  // From 10000 up this format turns to an exponent: 12300 becomes "1.23e+04".
  std::snprintf(text, sizeof text, "%.4Lg", value);
  return text;
}

std::string fixedText(long double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
  return text;
}

std::string hoursText(long double hours) { return numberText(hours) + " h"; }

std::string dayAndMonth(int dayNumber) {
  const solar::CalendarDate date = solar::decodeDate(dayNumber);
  return std::to_string(date.day) + " " + kMonthNames[date.month - 1];
}

std::string isoDate(int dayNumber) {
  const solar::CalendarDate d = solar::decodeDate(dayNumber);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

}  // namespace kavintor::shading
