// SPDX-License-Identifier: Apache-2.0
// A solar-access rule as planners apply it: the days it looks at, a window of time, the hours
// required and how they count, the lowest sun that counts, what trees do, and for a proposal or
// a building the shares that pass. A rule may instead be a list of rules, passing when any does.
// Plain values; the catalogue, the JSON form and the assessment live beside this header.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kavintor::assess {

// A rule that cannot be used: a date that does not exist, an unknown key, a window backwards.
// what() is the message for the user, naming the rule.
class RuleError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// One day a rule looks at, in the year of the record's "Date". A solstice follows the site's
// hemisphere (the winter solstice is 21 June south of the equator); a month and day is the same
// everywhere; a full date names its own year.
struct RuleDate {
  enum class Kind { MonthDay, FullDate, WinterSolstice, SummerSolstice };
  Kind kind = Kind::MonthDay;
  int year = 0, month = 1, day = 1;
  std::string name;  // as the user wrote it when it was a named date: "Great Cold"

  bool operator==(const RuleDate&) const = default;
};

// Every day from one month and day to another (wrapping into the next year when `to` is the
// earlier); each day must pass.
struct DayRange {
  int fromMonth = 1, fromDay = 1, toMonth = 12, toDay = 31;
  bool operator==(const DayRange&) const = default;
};

// The clock the window is written in: the record's clock (standard time plus an hour when
// "Daylight saving?" is true), standard time by the reference longitude, or true solar time
// with 12:00 at the sun's transit.
enum class TimeBase { Clock, Standard, Solar };

// What a crown's filtered sun is worth: nothing, all of it, or the share it lets through.
enum class TreeMode { Opaque, Open, Transmission };

struct Rule {
  std::string name;
  std::string source;      // where the numbers come from, for the help and the report
  std::string hemisphere;  // "north", "south" or empty: where the rule was written for

  std::vector<RuleDate> dates;       // each must pass
  std::optional<DayRange> everyDay;  // instead of dates
  long double fromSeconds = 0, toSeconds = 86400;
  TimeBase time = TimeBase::Clock;

  long double hours = 0;              // required
  long double minStretchMinutes = 0;  // shorter stretches in the window are dropped
  int longest = 0;                    // 0: every stretch summed; N: the N longest summed
  long double minElevation = 0;       // degrees
  TreeMode trees = TreeMode::Opaque;

  std::optional<long double> ratio;  // the least proposed over existing hours that passes
  std::optional<long double> roomShare, noSunShare;  // per cent of a building's rooms

  std::vector<Rule> anyOf;  // when not empty, the rule is these alternatives

  bool isAnyOf() const { return !anyOf.empty(); }
  bool operator==(const Rule&) const = default;
};

// "winter solstice", "summer solstice", "21 March", "22 September", "17 January", "Great Cold",
// "MM-DD" or "YYYY-MM-DD"; RuleError (naming `rule`) for other text.
RuleDate parseRuleDate(const std::string& rule, const std::string& text);
// The date as the JSON form writes it: its name, or "MM-DD", or "YYYY-MM-DD".
std::string ruleDateText(const RuleDate& date);

// "MM-DD" into a month and day that exist in a leap year.
std::pair<int, int> parseMonthDay(const std::string& rule, const std::string& text);
std::string monthDayText(int month, int day);

// "HH:MM", 00:00 to 24:00, as seconds.
long double parseClockText(const std::string& rule, const std::string& key,
                           const std::string& text);

std::string_view timeBaseText(TimeBase base);
std::string_view treeModeText(TreeMode trees);

// RuleError when the rule's numbers cannot be used: a window backwards, negative hours, an
// elevation outside 0 to 90, a ratio or share out of range, no days, or both kinds of days.
void checkRule(const Rule& rule);

// The rule in its numbers, one line: "2 h between 09:00 and 15:00 clock time at the winter
// solstice, trees open; 70% of rooms, at most 15% without sun".
std::string describeRule(const Rule& rule);

}  // namespace kavintor::assess
