// SPDX-License-Identifier: Apache-2.0
#include "platform/data/DateTimeText.h"

#include <langinfo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <regex>

#include "platform/data/NumberText.h"

namespace kavintor::platform {
namespace {

using namespace std::chrono;

// Converts typed dates and times to date-time numbers and such numbers back to text. parseDate
// tries its two fixed forms with a TextScanner, then a regular expression built from the locale's
// pattern; whichever form matches, dayNumber decides whether the day exists. parseTime needs the
// scanner alone and yields a fraction of a day. Formatting goes the other way, through civilDay
// for the date and the fraction for the time. Nothing is kept between calls.
constexpr std::array<const char*, 12> kMonthAbbreviations = {
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Day 0 of date-time numbers as a calendar day.
constexpr sys_days kDayZero = sys_days{year{1899} / December / 30};

// Reads typed dates and times left to right in one pass; each step returns nothing (or false)
// and leaves the position where it was when the text does not go on as asked.
class TextScanner {
 public:
  // Keeps only a view, so the scanned text must outlive the scanner.
  explicit TextScanner(std::string_view text) : text_(text) {}

  std::size_t position() const { return at_; }

  // Skips white space; true when there was some.
  bool skipSpaces() {
    const std::size_t start = at_;
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    return at_ > start;
  }

  bool skip(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  // `least` to `most` decimal digits, no more.
  std::optional<int> number(std::size_t least, std::size_t most) {
    std::size_t end = at_;
    int value = 0;
    // Reads one digit beyond `most`, so that a longer run is refused rather than split: number(1,
    // 2) on "123" counts three digits and fails with at_ unmoved.
    while (end < text_.size() && end - at_ < most + 1 && text_[end] >= '0' && text_[end] <= '9')
      value = value * 10 + (text_[end++] - '0');
    if (end - at_ < least || end - at_ > most) return std::nullopt;
    at_ = end;
    return value;
  }

  // Up to `most` letters A-Z, a-z.
  std::string_view letters(std::size_t most) {
    const std::size_t start = at_;
    // Takes one letter beyond `most` so the caller can tell a longer word: letters(3) gives "June"
    // for "June", which then fails the caller's test for exactly 3.
    while (at_ < text_.size() && at_ - start < most + 1 &&
           std::isalpha(static_cast<unsigned char>(text_[at_])))
      ++at_;
    return text_.substr(start, at_ - start);
  }

  bool atEndAfterSpaces() {
    skipSpaces();
    return at_ == text_.size();
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

int monthFromAbbreviation(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (size_t i = 0; i < kMonthAbbreviations.size(); ++i) {
    std::string name = kMonthAbbreviations[i];
    // Only the first letter of a table entry is a capital, so lowering it is enough to match the
    // fully lowered text.
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    if (text == name) return static_cast<int>(i) + 1;
  }
  return 0;
}

// The pattern with its shorthands spelled out.
std::string expandedDatePattern(std::string_view pattern) {
  std::string expanded;
  for (size_t i = 0; i < pattern.size(); ++i) {
    // "%%" is taken as a pair; otherwise the second '%' of "%%D" would join the D and be expanded
    // as a date. At the last character the slice is one long and matches no shorthand.
    const std::string_view rest = pattern.substr(i, 2);
    if (rest == "%D")
      expanded += "%m/%d/%y";
    else if (rest == "%F")
      expanded += "%Y-%m-%d";
    else if (rest == "%%")
      expanded += "%%";
    else {
      expanded += pattern[i];
      continue;
    }
    ++i;
  }
  return expanded;
}

// A numeric short date pattern as a regular expression whose groups are the day, month and year
// in the pattern's order; `order` gets 'd', 'm', 'y' (two-digit years widened) or 'Y' per group.
std::optional<std::regex> numericDateExpression(std::string_view shortDatePattern,
                                                std::string& order) {
  const std::string pattern = expandedDatePattern(shortDatePattern);
  std::string expression = R"(\s*)";
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '%') {
      // White space in the pattern asks for at least one space in the text. Punctuation is
      // escaped, since the '.' of "%d.%m.%Y" would otherwise match any character.
      if (std::isspace(static_cast<unsigned char>(c)))
        expression += R"(\s+)";
      else if (std::isalnum(static_cast<unsigned char>(c)))
        expression += c;
      else
        expression += std::string("\\") + c;
      continue;
    }
    if (++i == pattern.size()) return std::nullopt;
    char conversion = pattern[i];
    // The strftime modifiers E and O are skipped, so "%Ey" and "%Od" read as "%y" and "%d".
    if ((conversion == 'E' || conversion == 'O') && i + 1 < pattern.size())
      conversion = pattern[++i];
    switch (conversion) {
      case 'd':
      case 'e':
        order += 'd';
        expression += R"((\d{1,2}))";
        break;
      case 'm':
        order += 'm';
        expression += R"((\d{1,2}))";
        break;
      case 'y':
      case 'Y':
        order += conversion;
        expression += R"((\d{1,4}))";
        break;
      case '%': expression += '%'; break;
      default: return std::nullopt;  // month names, weekdays...: not a numeric form
    }
  }
  // Sorting turns the order into a set test: "%m/%d/%y" gives "mdy", sorted "dmy". A missing or
  // repeated part fails. 'Y' sorts before the small letters, hence "Ydm".
  std::string sorted = order;
  std::sort(sorted.begin(), sorted.end());
  if (sorted != "dmy" && sorted != "Ydm") return std::nullopt;
  return std::regex(expression + R"(\s*)");
}

std::optional<double> parseNumericDate(const std::string& text, std::string_view pattern) {
  std::string order;
  const auto expression = numericDateExpression(pattern, order);
  std::smatch m;
  if (!expression || !std::regex_match(text, m, *expression)) return std::nullopt;
  int year = 0, month = 0, day = 0;
  for (size_t group = 0; group < order.size(); ++group) {
    const std::string digits = m[group + 1];
    // A group holds one to four digits, so std::stoi can neither fail nor overflow.
    const int value = std::stoi(digits);
    switch (order[group]) {
      case 'd': day = value; break;
      case 'm': month = value; break;
      // Only a year typed with exactly two digits is widened: "68" gives 2068 and "69" gives 1969,
      // while "5" stays year 5.
      case 'y': year = digits.size() == 2 ? (value < 69 ? 2000 : 1900) + value : value; break;
      default: year = value; break;
    }
  }
  return dayNumber(year, month, day);
}

}  // namespace

std::optional<double> dayNumber(int y, int m, int d) {
  // Tested before the chrono types are built, because they do not keep values far outside their
  // range faithfully.
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
  const year_month_day date{year{y}, month{static_cast<unsigned>(m)},
                            day{static_cast<unsigned>(d)}};
  // Catches days that pass the plain limits but are not in the calendar, such as 31 April or 29
  // February 2023.
  if (!date.ok()) return std::nullopt;
  return static_cast<double>((sys_days{date} - kDayZero).count());
}

CivilDay civilDay(double dateTime) {
  // Truncation pairs with the absolute fraction in formatLongTime: -1.25 is day -1, 29 December
  // 1899, at 06:00:00. Rounding down would give the 28th.
  const year_month_day date{kDayZero + days{static_cast<long>(std::trunc(dateTime))}};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

double roundToMillisecond(double dayFraction) {
  return std::nearbyint(dayFraction * kMillisecondsPerDay) / kMillisecondsPerDay;
}

std::string formatShortDate(double dateTime) {
  const CivilDay d = civilDay(dateTime);
  const char* month =
      d.month >= 1 && d.month <= 12 ? kMonthAbbreviations[static_cast<size_t>(d.month - 1)] : "?";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%d %s %04d", d.day, month, d.year);
  return buffer;
}

std::string formatLongTime(double dateTime) {
  const double fraction = std::fabs(dateTime - std::trunc(dateTime));
  // A fraction that rounds up to a whole day wraps to 00:00:00 instead of showing hour 24.
  const long long ms = std::llround(fraction * kMillisecondsPerDay) % 86400000LL;
  // Milliseconds are cut, not rounded, for display. 0.75 is 64800000 ms, so 64800 seconds, shown
  // as "18:00:00".
  const long long seconds = ms / 1000;
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return buffer;
}

std::string localeShortDatePattern() {
  const char* pattern = ::nl_langinfo(D_FMT);
  // Copied at once, since the C library owns the string and a later nl_langinfo or setlocale call
  // may overwrite it.
  return pattern ? pattern : "";
}

std::optional<double> parseDate(std::string_view text) {
  return parseDate(text, localeShortDatePattern());
}

// Read in one pass (no recursion, whatever the length): ISO with a four-digit year, then the
// display form "d MMM yyyy", then the locale's numeric short form.
std::optional<double> parseDate(std::string_view text, std::string_view shortDatePattern) {
  if (text.size() > kMaxValueTextLength) return std::nullopt;
  // A failed ISO reading is not final, because the locale's form may still fit: "2023-13-05" has
  // no month 13 here, but under "%Y-%d-%m" it becomes 13 May 2023.
  TextScanner iso(text);
  iso.skipSpaces();
  const auto year = iso.number(4, 4);
  if (year && iso.skip('-')) {
    const auto month = iso.number(1, 2);
    const auto day = iso.skip('-') ? iso.number(1, 2) : std::nullopt;
    if (month && day && iso.atEndAfterSpaces())
      if (auto date = dayNumber(*year, *month, *day)) return date;
  }
  TextScanner scanner(text);
  scanner.skipSpaces();
  const auto day = scanner.number(1, 2);
  // "7/4/2026" leaves this branch at the slash and goes on to the numeric form.
  if (day && scanner.skipSpaces()) {
    const std::string_view monthName = scanner.letters(3);
    if (monthName.size() == 3 && scanner.skipSpaces()) {
      const auto displayYear = scanner.number(1, 4);
      // After a day, a three-letter word and a space, the text counts as the display form, so a
      // failure from here on is final.
      if (!displayYear || !scanner.atEndAfterSpaces()) return std::nullopt;
      const int month = monthFromAbbreviation(std::string(monthName));
      if (month == 0) return std::nullopt;
      // The year is used as typed, without the widening of "%y": "1 Jan 24" is in the year 24.
      return dayNumber(*displayYear, month, *day);
    }
  }
  return parseNumericDate(std::string(text), shortDatePattern);
}

std::optional<double> parseTime(std::string_view text) {
  if (text.size() > kMaxValueTextLength) return std::nullopt;
  TextScanner scanner(text);
  scanner.skipSpaces();
  const auto hours = scanner.number(1, 2);
  // Minutes need both digits: "9:05" is read, "9:5" is not.
  const auto minutes = hours && scanner.skip(':') ? scanner.number(2, 2) : std::nullopt;
  if (!minutes) return std::nullopt;
  int seconds = 0, millis = 0;
  if (scanner.skip(':')) {
    const auto s = scanner.number(2, 2);
    if (!s) return std::nullopt;
    seconds = *s;
    if (scanner.skip('.')) {
      const std::size_t before = scanner.position();
      const auto fraction = scanner.number(1, 3);
      if (!fraction) return std::nullopt;
      millis = *fraction;
      // Scales a short fraction to milliseconds: ".5" has one digit, so 5 is multiplied by 10
      // twice and gives 500.
      for (std::size_t digits = scanner.position() - before; digits < 3; ++digits) millis *= 10;
    }
  }
  if (!scanner.atEndAfterSpaces() || *hours > 23 || *minutes > 59 || seconds > 59)
    return std::nullopt;
  // "18:30" gives 66600000 ms, about 0.7708 of a day. The limits above keep the result below 1.
  const long ms = ((*hours * 60L + *minutes) * 60L + seconds) * 1000L + millis;
  return static_cast<double>(ms) / kMillisecondsPerDay;
}

}  // namespace kavintor::platform
