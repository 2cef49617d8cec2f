// SPDX-License-Identifier: Apache-2.0
// The calendar of the site table: proleptic Gregorian dates, years 1 to 9999, as day numbers
// with day 0 = 30 December 1899 and the time of day as the fraction.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "platform/errors/UserError.h"

namespace kavintor::solar {

// A calendar operation on a date outside years 1 to 9999, or an impossible date.
class CalendarError : public platform::UserError {
 public:
  using platform::UserError::UserError;
};

// The system's message for a date that cannot be built.
inline constexpr const char* kDateEncodeMessage = "Invalid argument to date encode";

struct CalendarDate {
  std::uint16_t year;
  std::uint16_t month;  // 1..12
  std::uint16_t day;    // 1..31
};

// True when year/month/day names a real date of years 1 to 9999.
bool isValidDate(int year, int month, int day);

// The day number of a date. Throws CalendarError(kDateEncodeMessage) for an impossible date.
double encodeDate(int year, int month, int day);

// Splits a date-time (its whole days, truncated toward zero) into year, month and day.
// Throws CalendarError for a day number outside years 1 to 9999.
CalendarDate decodeDate(double dateTime);

}  // namespace kavintor::solar
