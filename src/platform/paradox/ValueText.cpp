// SPDX-License-Identifier: Apache-2.0
// Text forms of values.
#include "platform/paradox/ValueText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace kavintor::paradox {
namespace {

// Turns decoded field values into text, one formatter per type. formatValue() picks the formatter
// by the type held, and a timestamp is split into a day and a time of day for formatDate() and the
// shared clock helper, which needs a count that is not negative. No state is kept, so calls may
// come in any order.
std::string formatClock(std::int64_t milliseconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", static_cast<int>(milliseconds / 3600000),
                static_cast<int>(milliseconds / 60000 % 60),
                static_cast<int>(milliseconds / 1000 % 60), static_cast<int>(milliseconds % 1000));
  return text;
}

}  // namespace

std::string formatDate(Date date) {
  const CivilDate civil = civilFromDate(date);
  char text[32];
  // The width counts the minus sign, so a negative year needs five places to keep four digits: -44
  // prints as -0044.
  std::snprintf(text, sizeof text, civil.year < 0 ? "%05d-%02d-%02d" : "%04d-%02d-%02d", civil.year,
                civil.month, civil.day);
  return text;
}

std::string formatTime(Time time) {
  // Times outside one day cannot come from a valid table; show them as stored rather than fold.
  if (time.milliseconds < 0)
    return "-" + formatClock(-static_cast<std::int64_t>(time.milliseconds));
  return formatClock(time.milliseconds);
}

std::string formatTimestamp(Timestamp timestamp) {
  if (!std::isfinite(timestamp.milliseconds)) return formatNumber(timestamp.milliseconds);
  const auto total = static_cast<std::int64_t>(std::llround(timestamp.milliseconds));
  std::int64_t days = total / kMillisecondsPerDay;
  std::int64_t rest = total % kMillisecondsPerDay;
  // Division truncates toward zero, so a moment before day 0 has to move to the day below: -1 ms
  // gives day 0, rest -1, and becomes day -1 at 23:59:59.999.
  if (rest < 0) {
    rest += kMillisecondsPerDay;
    --days;
  }
  return formatDate(Date{static_cast<std::int32_t>(days)}) + "T" + formatClock(rest);
}

std::string formatNumber(double value) {
  char text[64];
  // The shortest form may use an exponent: 100000 gives 1e+05. The buffer holds any double in this
  // form, so the call cannot run out of room.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string formatValue(const Value& value) {
  struct Visitor {
    std::string operator()(Null) const { return ""; }
    std::string operator()(double v) const { return formatNumber(v); }
    std::string operator()(std::int32_t v) const { return std::to_string(v); }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(Date v) const { return formatDate(v); }
    std::string operator()(Time v) const { return formatTime(v); }
    std::string operator()(Timestamp v) const { return formatTimestamp(v); }
    std::string operator()(const Undecoded&) const { return ""; }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace kavintor::paradox
