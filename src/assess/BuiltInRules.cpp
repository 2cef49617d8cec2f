// SPDX-License-Identifier: Apache-2.0
#include "assess/BuiltInRules.h"

namespace kavintor::assess {
namespace {

// Seconds after midnight: 32400 and 54000.
constexpr long double kNine = 9 * 3600, kFifteen = 15 * 3600;

RuleDate named(const std::string& text) { return parseRuleDate("built-in", text); }

// The two variants differ only in hours and region. The shares apply to the building: of 20 rooms
// at least 14 must pass and at most 3 may have no sun.
Rule apartmentRule(const std::string& name, long double hours, const std::string& where) {
  Rule r;
  r.name = name;
  r.source = "NSW Apartment Design Guide 4A-1 (" + where +
             "): living rooms and private open space of at least 70% of apartments; at most 15% "
             "with no sun; trees do not count against access";
  r.hemisphere = "south";
  r.dates = {named("winter solstice")};
  r.fromSeconds = kNine;
  r.toSeconds = kFifteen;
  r.hours = hours;
  r.trees = TreeMode::Open;
  r.roomShare = 70;
  r.noSunShare = 15;
  return r;
}

// Sets neither a window nor a least elevation, so both stay at the defaults of Rule.
Rule exposureRule(const std::string& name, long double hours, const std::string& level) {
  Rule r;
  r.name = name;
  // Comparing for equality works because 1.5 is exact in binary; only the minimum level gets the
  // extra reference.
  r.source = "EN 17037 sunlight exposure, " + level +
             " (one day between 1 February and 21 March; the least sun elevation is set "
             "nationally, 11 degrees in Germany)" +
             (hours == 1.5L ? "; BRE 209, 3rd edition 2022, for new rooms" : "");
  r.hemisphere = "north";
  r.dates = {named("21 March")};
  r.hours = hours;
  return r;
}

// Source and hemisphere are left to the enclosing rule; the date in the name tells the
// alternatives apart.
Rule dinAlternative(const std::string& date, long double hours) {
  Rule r;
  r.name = "din-living " + date;
  r.dates = {named(date)};
  r.hours = hours;
  r.minElevation = 6;
  return r;
}

// Every day in the range must reach the hours, so a single short day fails the rule.
Rule everyDayRule(const std::string& name, DayRange days, long double hours,
                  const std::string& level) {
  Rule r;
  r.name = name;
  r.source = "Netherlands TNO sun-hours guideline, " + level +
             ", measured at the middle of the inner window sill; 10 degrees in some cities";
  r.hemisphere = "north";
  r.everyDay = days;
  r.hours = hours;
  r.minElevation = 10;
  return r;
}

// Serves both alternatives of the housing rule, the solstice one too, which is why date and window
// are parameters. With longest at 2, stretches of 1.5, 0.4 and 0.3 hours count as 1.9 and miss a 2
// hour rule.
Rule greatColdAlternative(const std::string& date, long double from, long double to,
                          long double hours) {
  Rule r;
  r.name = "gb-housing " + date;
  r.dates = {named(date)};
  r.fromSeconds = from;
  r.toSeconds = to;
  r.time = TimeBase::Solar;
  r.hours = hours;
  r.longest = 2;
  return r;
}

std::vector<Rule> catalogue() {
  std::vector<Rule> rules{apartmentRule("winter-2h", 2, "Sydney, Newcastle, Wollongong"),
                          apartmentRule("winter-3h", 3, "elsewhere in New South Wales"),
                          exposureRule("march-1.5h", 1.5L, "minimum"),
                          exposureRule("march-3h", 3, "medium"),
                          exposureRule("march-4h", 4, "high")};

  Rule din;
  din.name = "din-living";
  din.source =
      "DIN 5034-1, living rooms: 4 h at the equinox or 1 h on 17 January, at the window centre "
      "in the facade plane, sun from 6 degrees";
  din.hemisphere = "north";
  // The outer rule sets no dates or hours of its own. The order matters: the first passing
  // alternative is shown, and the equinox when neither passes.
  din.anyOf = {dinAlternative("21 March", 4), dinAlternative("17 January", 1)};
  rules.push_back(din);

  // The range gives month and day of its first and last day: 19 February to 21 October.
  rules.push_back(everyDayRule("tno-2h", {2, 19, 10, 21}, 2, "light"));
  rules.push_back(everyDayRule("tno-3h", {1, 21, 11, 22}, 3, "strict"));

  Rule china;
  china.name = "gb-housing";
  china.source =
      "China GB 50180, housing: 2 h between 08:00 and 16:00 on the Great Cold day or 1 h between "
      "09:00 and 15:00 at the winter solstice, true solar time, at the window sill; the two "
      "longest stretches summed as Hangzhou counts them (cities decide)";
  china.hemisphere = "north";
  // Each alternative has its own window and hours, so the shorter solstice window asks for only 1
  // hour.
  china.anyOf = {greatColdAlternative("Great Cold", 8 * 3600, 16 * 3600, 2),
                 greatColdAlternative("winter solstice", kNine, kFifteen, 1)};
  rules.push_back(china);

  Rule loss;
  loss.name = "window-loss";
  loss.source =
      "BRE 209 (UK): a window or garden whose sun a proposal reduces below 0.8 times its former "
      "value fails; counted here on 21 March over the whole day (the guide counts annual "
      "probable sunlight hours at windows)";
  loss.hemisphere = "north";
  loss.dates = {named("21 March")};
  // The only built-in rule with a ratio, which makes assessScene work out the existing scene as
  // well. Going from 5 hours to 3.5 gives 0.7 and fails.
  loss.ratio = 0.8L;
  rules.push_back(loss);
  return rules;
}

}  // namespace

// Built on the first call and kept until the program ends, so the reference stays valid. The
// language makes this first call thread-safe.
const std::vector<Rule>& builtInRules() {
  static const std::vector<Rule> rules = catalogue();
  return rules;
}

// Matches the exact name and returns a copy, so a caller can alter the rule without touching the
// catalogue. Names of alternatives are not searched.
std::optional<Rule> findBuiltInRule(std::string_view name) {
  for (const Rule& rule : builtInRules())
    if (rule.name == name) return rule;
  return std::nullopt;
}

}  // namespace kavintor::assess
