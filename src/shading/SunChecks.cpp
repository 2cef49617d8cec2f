// SPDX-License-Identifier: Apache-2.0
#include "shading/SunChecks.h"

#include <array>

#include "platform/text/IgnoringCase.h"
#include "shading/ClockText.h"
#include "solar/Calendar.h"

namespace kavintor::shading {
namespace {

// Holds the built-in solar-access checks, places their named dates in a year, and both describes a
// check and judges a day of sun against it. One table of names serves parsing and printing, and
// windowText words the clock window for the description and the result alike. evaluateCheck takes
// sun intervals already worked out and only measures them within the window.
constexpr long double kHour = 3600;

struct DateName {
  NamedDate date;
  std::string_view text;
};
constexpr std::array<DateName, 4> kDateNames{{{NamedDate::WinterSolstice, "winter solstice"},
                                              {NamedDate::SummerSolstice, "summer solstice"},
                                              {NamedDate::TwentyFirstMarch, "21 March"},
                                              {NamedDate::TwentySecondSeptember, "22 September"}}};

// Such a window is left out of the texts: march-1.5h runs from 0 to 86400 seconds, so no hours are
// mentioned.
bool wholeDay(const SunCheck& check) {
  return check.fromSeconds <= 0 && check.toSeconds >= 24 * kHour;
}

std::string windowText(const SunCheck& check) {
  if (wholeDay(check)) return "";
  return " between " + clockMinutes(check.fromSeconds) + " and " + clockMinutes(check.toSeconds);
}

}  // namespace

std::optional<NamedDate> parseNamedDate(std::string_view text) {
  for (const DateName& name : kDateNames)
    if (platform::equalIgnoringCase(name.text, text)) return name.date;
  return std::nullopt;
}

std::string_view namedDateText(NamedDate date) {
  for (const DateName& name : kDateNames)
    if (name.date == date) return name.text;
  return {};
}

// Only the solstices depend on the hemisphere; the March and September dates are the same for
// both. These are fixed calendar days, not the astronomical moments of the year.
int namedDateDay(NamedDate date, int year, bool southern) {
  const int june = static_cast<int>(solar::encodeDate(year, 6, 21));
  const int december = static_cast<int>(solar::encodeDate(year, 12, 21));
  switch (date) {
    case NamedDate::WinterSolstice: return southern ? june : december;
    case NamedDate::SummerSolstice: return southern ? december : june;
    case NamedDate::TwentyFirstMarch: return static_cast<int>(solar::encodeDate(year, 3, 21));
    // Leaves the switch for the return below it, so a value outside the enumeration would also
    // give 22 September.
    case NamedDate::TwentySecondSeptember: break;
  }
  return static_cast<int>(solar::encodeDate(year, 9, 22));
}

// The list is built on the first call and kept until the program ends, so the reference stays
// valid for callers.
const std::vector<SunCheck>& builtInChecks() {
  static const std::vector<SunCheck> checks{
      {"winter-2h", NamedDate::WinterSolstice, kDefaultFrom, kDefaultTo, 2, false, 0},
      {"winter-3h", NamedDate::WinterSolstice, kDefaultFrom, kDefaultTo, 3, false, 0},
      {"march-1.5h", NamedDate::TwentyFirstMarch, 0, 24 * kHour, 1.5, false, 0},
      {"september-5h", NamedDate::TwentySecondSeptember, kDefaultFrom, kDefaultTo, 5, false, 0},
  };
  return checks;
}

// The name must match exactly, letter case included, unlike the named dates. The caller gets its
// own copy to change.
std::optional<SunCheck> findBuiltInCheck(std::string_view name) {
  for (const SunCheck& check : builtInChecks())
    if (check.name == name) return check;
  return std::nullopt;
}

std::string describeCheck(const SunCheck& check, const std::string& dateText) {
  std::string text = hoursText(check.minHours) + (check.continuous ? " of continuous sun" : "") +
                     windowText(check);
  // Solstices read "at the", calendar days "on"; a check without a date uses the caller's wording.
  if (!check.date)
    text += " on " + dateText;
  else if (*check.date == NamedDate::WinterSolstice || *check.date == NamedDate::SummerSolstice)
    text += " at the " + std::string(namedDateText(*check.date));
  else
    text += " on " + std::string(namedDateText(*check.date));
  if (check.minElevationDeg != 0)
    text += " with the sun at least " + numberText(check.minElevationDeg) + " degrees high";
  return text;
}

// Neither the check's date nor its minimum elevation is applied here: the day's sun is taken as
// given, and dayNumber only feeds the text.
CheckResult evaluateCheck(const SunCheck& check, const SunlitDay& day, int dayNumber) {
  CheckResult result;
  // Sun for 1 h and again for 1.5 h within the window counts as 5400 seconds if it must be
  // continuous, 9000 if not; against 2 h, or 7200, only the second passes.
  result.seconds = check.continuous ? longestWithin(day.sun, check.fromSeconds, check.toSeconds)
                                    : secondsWithin(day.sun, check.fromSeconds, check.toSeconds);
  // Compares the seconds themselves, not the worded duration, and exactly the minimum passes.
  result.pass = result.seconds >= check.minHours * kHour;
  result.text = "This point gets " + hoursAndMinutes(result.seconds) + " of " +
                (check.continuous ? "continuous " : "") + "sun" + windowText(check) + " on " +
                dayAndMonth(dayNumber) + ": " + (result.pass ? "meets " : "does not meet ") +
                hoursText(check.minHours);
  return result;
}

}  // namespace kavintor::shading
