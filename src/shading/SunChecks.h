// SPDX-License-Identifier: Apache-2.0
// Solar-access checks: a date, a window of clock time, a minimum of hours (continuous or not)
// and a minimum sun elevation; the built-in ones described by their numbers, and the answer for
// the observer's point in words.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shading/SunlitDay.h"

namespace kavintor::shading {

// The calendar dates the rules name. The winter solstice is 21 June for a southern site and
// 21 December for a northern one; the summer solstice the other way round.
enum class NamedDate { WinterSolstice, SummerSolstice, TwentyFirstMarch, TwentySecondSeptember };

// "winter solstice", "summer solstice", "21 March" or "22 September", in any letter case;
// nothing for other text.
std::optional<NamedDate> parseNamedDate(std::string_view text);
std::string_view namedDateText(NamedDate date);
// The day number of the named date in `year`.
int namedDateDay(NamedDate date, int year, bool southern);

constexpr long double kDefaultFrom = 9 * 3600, kDefaultTo = 15 * 3600;

struct SunCheck {
  std::string name;               // the built-in check's name; empty for one of the user's own
  std::optional<NamedDate> date;  // nothing: the record's date (or the one given)
  long double fromSeconds = kDefaultFrom, toSeconds = kDefaultTo;  // clock time, both included
  long double minHours = 0;
  bool continuous = false;
  long double minElevationDeg = 0;
};

const std::vector<SunCheck>& builtInChecks();
std::optional<SunCheck> findBuiltInCheck(std::string_view name);

// The check in its numbers: "2 h between 09:00 and 15:00 at the winter solstice"; a check
// without a named date speaks of `dateText`.
std::string describeCheck(const SunCheck& check, const std::string& dateText = "the record's date");

struct CheckResult {
  long double seconds = 0;  // the sun counted: all of it in the window, or its longest stretch
  bool pass = false;
  std::string
      text;  // "This point gets 2 h 14 min of sun between 09:00 and 15:00 on 21 June: meets 2 h"
};

CheckResult evaluateCheck(const SunCheck& check, const SunlitDay& day, int dayNumber);

}  // namespace kavintor::shading
