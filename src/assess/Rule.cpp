// SPDX-License-Identifier: Apache-2.0
#include "assess/Rule.h"

#include <array>
#include <cstdio>
#include <regex>

#include "shading/ClockText.h"
#include "solar/Calendar.h"

namespace kavintor::assess {
namespace {

// Turns the text forms of a rule's days and times into values and back, checks a rule's numbers
// and puts a rule into one line of words. The parsers report through fail, which throws a
// RuleError naming the rule, so a day or time they return is one that exists. checkRule then
// judges the values together, and describeRule walks the same fields, going into each alternative
// of an anyOf rule. The solstices carry month and day 0 in the table, because their date depends
// on the hemisphere and is settled in dateDay.
struct NamedDay {
  std::string_view name;
  RuleDate::Kind kind;
  int month, day;
};
// The days the rules name. "Great Cold" is the solar term that falls about 20 January.
constexpr std::array<NamedDay, 6> kNamedDays{
    {{"winter solstice", RuleDate::Kind::WinterSolstice, 0, 0},
     {"summer solstice", RuleDate::Kind::SummerSolstice, 0, 0},
     {"21 March", RuleDate::Kind::MonthDay, 3, 21},
     {"22 September", RuleDate::Kind::MonthDay, 9, 22},
     {"17 January", RuleDate::Kind::MonthDay, 1, 17},
     {"Great Cold", RuleDate::Kind::MonthDay, 1, 20}}};

// Being noreturn lets the parsers below end in a call to it, with no value to return on the
// failing path.
[[noreturn]] void fail(const std::string& rule, const std::string& what) {
  throw RuleError("Rule '" + rule + "': " + what);
}

std::string twoDigits(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

std::string hoursOf(long double h) { return shading::hoursText(h); }

// Keeps the dates in the rule's own order: "21 March", "winter solstice" and "Great Cold" give "on
// 21 March, the winter solstice and Great Cold".
std::string daysText(const Rule& rule) {
  if (rule.everyDay) {
    const DayRange& r = *rule.everyDay;
    return "every day from " + monthDayText(r.fromMonth, r.fromDay) + " to " +
           monthDayText(r.toMonth, r.toDay);
  }
  std::string text;
  for (std::size_t k = 0; k < rule.dates.size(); ++k) {
    const RuleDate& d = rule.dates[k];
    const bool solstice =
        d.kind == RuleDate::Kind::WinterSolstice || d.kind == RuleDate::Kind::SummerSolstice;
    text += std::string(k ? (k + 1 == rule.dates.size() ? " and " : ", ") : "") +
            (solstice ? "the " : "") + ruleDateText(d);
  }
  return "on " + text;
}

std::string windowText(const Rule& rule) {
  // A solar window keeps its numbers even from 00:00 to 24:00, since clockWindow shifts it by the
  // transit's distance from noon.
  if (rule.fromSeconds <= 0 && rule.toSeconds >= 86400 && rule.time != TimeBase::Solar)
    return "over the whole day";
  return "between " + shading::clockMinutes(rule.fromSeconds) + " and " +
         shading::clockMinutes(rule.toSeconds) + " " + std::string(timeBaseText(rule.time)) +
         " time";
}

}  // namespace

RuleDate parseRuleDate(const std::string& rule, const std::string& text) {
  // Names match exactly, capitals included. The name stays with the date so that ruleDateText can
  // write it back; "21 March" and "03-21" therefore compare unequal, yet ruleDays gives the same
  // day for both.
  for (const NamedDay& named : kNamedDays)
    if (named.name == text) return {named.kind, 0, named.month, named.day, std::string(text)};
  std::smatch m;
  static const std::regex full(R"((\d{4})-(\d{2})-(\d{2}))");
  if (std::regex_match(text, m, full)) {
    const int y = std::stoi(m[1]), mo = std::stoi(m[2]), d = std::stoi(m[3]);
    if (!solar::isValidDate(y, mo, d)) fail(rule, "the date " + text + " does not exist");
    return {RuleDate::Kind::FullDate, y, mo, d, ""};
  }
  // Tests the shape alone; parseMonthDay splits the text and refuses a day such as 02-30 with its
  // own message.
  static const std::regex monthDay(R"(\d{2}-\d{2})");
  if (std::regex_match(text, monthDay)) {
    const auto [mo, d] = parseMonthDay(rule, text);
    return {RuleDate::Kind::MonthDay, 0, mo, d, ""};
  }
  fail(rule, "'" + text +
                 "' is not a date: MM-DD, YYYY-MM-DD, \"winter solstice\", \"summer solstice\", "
                 "\"21 March\", \"22 September\", \"17 January\" or \"Great Cold\"");
}

std::string ruleDateText(const RuleDate& date) {
  // The name goes first so that a named day reads back through parseRuleDate as the same value;
  // the solstice lines below serve dates built without a name.
  if (!date.name.empty()) return date.name;
  if (date.kind == RuleDate::Kind::WinterSolstice) return "winter solstice";
  if (date.kind == RuleDate::Kind::SummerSolstice) return "summer solstice";
  if (date.kind == RuleDate::Kind::FullDate)
    return std::to_string(date.year) + "-" + monthDayText(date.month, date.day);
  return monthDayText(date.month, date.day);
}

std::pair<int, int> parseMonthDay(const std::string& rule, const std::string& text) {
  std::smatch m;
  static const std::regex pattern(R"((\d{2})-(\d{2}))");
  if (!std::regex_match(text, m, pattern)) fail(rule, "'" + text + "' is not a day MM-DD");
  const int month = std::stoi(m[1]), day = std::stoi(m[2]);
  // 2000 is a leap year: 29 February is a day a rule may name.
  if (!solar::isValidDate(2000, month, day)) fail(rule, "the day " + text + " does not exist");
  return {month, day};
}

std::string monthDayText(int month, int day) { return twoDigits(month) + "-" + twoDigits(day); }

long double parseClockText(const std::string& rule, const std::string& key,
                           const std::string& text) {
  std::smatch m;
  static const std::regex pattern(R"((\d{1,2}):(\d{2}))");
  if (std::regex_match(text, m, pattern)) {
    const int h = std::stoi(m[1]), min = std::stoi(m[2]);
    // 24:00 is allowed as the end of the day, 86400 seconds, while 24:01 falls through to the same
    // failure as text of the wrong shape. "9:30" gives (9 * 60 + 30) * 60 = 34200.
    if ((h < 24 && min < 60) || (h == 24 && min == 0)) return (h * 60 + min) * 60.0L;
  }
  fail(rule, "\"" + key + "\": '" + text + "' is not a time HH:MM (00:00 to 24:00)");
}

// toJson writes these words and readLeaf must accept them, so a changed or added word has to be
// changed in both places.
std::string_view timeBaseText(TimeBase base) {
  switch (base) {
    case TimeBase::Clock: return "clock";
    case TimeBase::Standard: return "standard";
    case TimeBase::Solar: break;
  }
  return "solar";
}

std::string_view treeModeText(TreeMode trees) {
  switch (trees) {
    case TreeMode::Opaque: return "opaque";
    case TreeMode::Open: return "open";
    case TreeMode::Transmission: break;
  }
  return "transmission";
}

void checkRule(const Rule& rule) {
  const std::string& name = rule.name;
  // Written as a negated range so that a NaN, for which every such comparison is false, is refused
  // too.
  if (rule.ratio && !(*rule.ratio > 0 && *rule.ratio <= 1))
    fail(name, "\"ratio\" must be above 0 and at most 1");
  for (const auto& share : {rule.roomShare, rule.noSunShare})
    if (share && !(*share >= 0 && *share <= 100))
      fail(name, "\"roomShare\" and \"noSunShare\" are per cent, 0 to 100");
  if (rule.noSunShare && !rule.roomShare) fail(name, "\"noSunShare\" needs \"roomShare\"");
  // The ratio and shares above are checked for both forms of rule. Days, window and hours are read
  // from the alternatives, so an anyOf rule returns before those checks.
  if (rule.isAnyOf()) {
    for (const Rule& alternative : rule.anyOf) checkRule(alternative);
    return;
  }
  // True when both sides agree: neither dates nor a range, or dates as well as a range.
  if (rule.dates.empty() == !rule.everyDay) fail(name, "give either \"dates\" or \"everyDay\"");
  // Equal times pass as an empty window; one that runs over midnight, such as 22:00 to 02:00, is
  // refused.
  if (rule.fromSeconds > rule.toSeconds) fail(name, "\"from\" is later than \"to\"");
  if (!(rule.hours >= 0 && rule.hours <= 24)) fail(name, "\"hours\" must be 0 to 24");
  if (!(rule.minStretchMinutes >= 0 && rule.minStretchMinutes <= 1440))
    fail(name, "\"minStretchMinutes\" must be 0 to 1440");
  if (rule.longest < 0) fail(name, "\"longest\" must be at least 1");
  if (!(rule.minElevation >= 0 && rule.minElevation < 90))
    fail(name, "\"minElevation\" must be 0 to below 90 degrees");
}

std::string describeRule(const Rule& rule) {
  std::string text;
  if (rule.isAnyOf()) {
    // Each alternative is described in full, with its own ratio and shares; those of the outer
    // rule follow after the list.
    for (std::size_t k = 0; k < rule.anyOf.size(); ++k)
      text += (k ? "; or " : "") + describeRule(rule.anyOf[k]);
  } else {
    text = hoursOf(rule.hours);
    if (rule.longest == 1) text += " in the longest stretch";
    if (rule.longest > 1) text += " in the " + std::to_string(rule.longest) + " longest stretches";
    text += " " + windowText(rule) + " " + daysText(rule);
    if (rule.minElevation > 0)
      text += ", the sun at least " + shading::numberText(rule.minElevation) + " degrees high";
    if (rule.minStretchMinutes > 0)
      text += ", stretches under " + shading::numberText(rule.minStretchMinutes) + " min dropped";
    text += ", trees " + std::string(treeModeText(rule.trees));
  }
  if (rule.ratio)
    text += "; a proposal keeping less than " + shading::numberText(*rule.ratio) +
            " of the existing hours fails";
  if (rule.roomShare) {
    text += "; " + shading::numberText(*rule.roomShare) + "% of rooms";
    if (rule.noSunShare)
      text += ", at most " + shading::numberText(*rule.noSunShare) + "% without sun";
  }
  return text;
}

}  // namespace kavintor::assess
