// SPDX-License-Identifier: Apache-2.0
// How the sun-hours answers write times of day and lengths of time.
#pragma once

#include <string>

namespace kavintor::shading {

// Seconds from midnight to the nearest second (halves to even) as "HH:MM:SS"; the end of the
// day is "24:00:00".
std::string clockTime(long double seconds);

// Seconds from midnight as "HH:MM", whole minutes.
std::string clockMinutes(long double seconds);

// A length of time in whole minutes, the seconds dropped: "2 h 14 min".
std::string hoursAndMinutes(long double seconds);

// A number with up to four significant digits and no trailing zeros: "1.5", "10".
std::string numberText(long double value);

// A number with a fixed count of decimals: "26.57".
std::string fixedText(long double value, int decimals);

// Hours as the rules write them: "2 h", "1.5 h".
std::string hoursText(long double hours);

// A day number as "21 June".
std::string dayAndMonth(int dayNumber);

// A day number as an ISO date: "2023-06-21".
std::string isoDate(int dayNumber);

}  // namespace kavintor::shading
