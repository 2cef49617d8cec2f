// SPDX-License-Identifier: Apache-2.0
#include "shading/StudyInput.h"

#include <regex>

#include "solar/Calendar.h"

namespace kavintor::shading {
namespace {

// Reads comma-separated dates and times into day numbers, named dates and seconds of the day. The
// list parsers split the text with items, which trims spaces but not tabs, and convert the parts
// in order. The first part that cannot be read throws StudyInputError, so no partial list is
// returned.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Blank text gives no items, but an empty part between or after commas is kept as an empty string,
// which the parsers then refuse.
std::vector<std::string> items(const std::string& text) {
  std::vector<std::string> list;
  if (trimmed(text).empty()) return list;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = text.find(',', start);
    list.push_back(trimmed(text.substr(start, comma - start)));
    if (comma == std::string::npos) return list;
    start = comma + 1;
  }
}

std::string quoted(const std::string& text) { return "'" + text.substr(0, 40) + "'"; }

}  // namespace

StudyDate parseStudyDate(const std::string& text) {
  if (const auto named = parseNamedDate(text)) return *named;
  std::smatch m;
  static const std::regex pattern(R"((\d{4})-(\d{2})-(\d{2}))");
  // The pattern is matched first, so stoi sees only digits and the calendar check only a complete
  // date.
  if (!std::regex_match(text, m, pattern) ||
      !solar::isValidDate(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])))
    throw StudyInputError(quoted(text) +
                          " is not YYYY-MM-DD, \"winter solstice\", \"summer solstice\", "
                          "\"21 March\" or \"22 September\"");
  return static_cast<int>(solar::encodeDate(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])));
}

std::vector<StudyDate> parseStudyDates(const std::string& text) {
  std::vector<StudyDate> dates;
  for (const std::string& item : items(text)) dates.push_back(parseStudyDate(item));
  return dates;
}

std::vector<long double> parseStudyTimes(const std::string& text) {
  std::vector<long double> times;
  static const std::regex pattern(R"((\d{1,2}):(\d{2}))");
  for (const std::string& item : items(text)) {
    std::smatch m;
    const bool matched = std::regex_match(item, m, pattern);
    const int h = matched ? std::stoi(m[1]) : -1, min = matched ? std::stoi(m[2]) : -1;
    if (!matched || !((h < 24 && min < 60) || (h == 24 && min == 0)))
      throw StudyInputError(quoted(item) + " is not a clock time HH:MM (00:00 to 24:00)");
    // 9:30 gives (540 + 30) * 60 = 34200 seconds, and 24:00, the one time allowed in hour 24,
    // gives 86400.
    times.push_back((h * 60 + min) * 60.0L);
  }
  return times;
}

}  // namespace kavintor::shading
