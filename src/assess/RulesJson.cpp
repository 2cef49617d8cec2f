// SPDX-License-Identifier: Apache-2.0
#include "assess/RulesJson.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "assess/BuiltInRules.h"
#include "shading/ClockText.h"

namespace kavintor::assess {
namespace {

using Json = nlohmann::ordered_json;

// Reads rules from JSON text into checked Rule values and writes such values back as JSON.
// readRules hands each object to readRule, which wraps it in a RuleReader, starts from defaults or
// a built-in rule, lays the given keys over that, calls itself for the alternatives of "anyOf" and
// ends with checkRule. toJson goes the other way for writeRules and ruleJson. A key outside this
// set is refused before anything is read, so a new parameter needs an entry here, a read in
// readRule or readLeaf, and a line in toJson.
const std::set<std::string> kLeafKeys{
    "name",         "like",  "source", "hemisphere", "dates",      "everyDay",
    "from",         "to",    "time",   "hours",      "counting",   "minStretchMinutes",
    "minElevation", "trees", "ratio",  "roomShare",  "noSunShare", "anyOf"};

// Reads one rule object: each read names the rule and the key.
class RuleReader {
 public:
  // The name is settled before the keys are checked, so that fail can already name the rule. The
  // object is held by reference and must outlive the reader.
  RuleReader(const Json& object, const std::string& fallbackName) : object_(object) {
    if (!object_.is_object()) throw RuleError(fallbackName + " is not a JSON object");
    name_ = object_.contains("name") && object_["name"].is_string()
                ? object_["name"].get<std::string>()
                : fallbackName;
    for (const auto& [key, value] : object_.items())
      if (!kLeafKeys.count(key)) fail("unknown key \"" + key + "\"");
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw RuleError("Rule '" + name_ + "': " + what);
  }
  const std::string& name() const { return name_; }
  // A null counts as a key not given: with "like", "ratio": null leaves the built-in rule's ratio
  // in place and does not remove it.
  bool has(const char* key) const { return object_.contains(key) && !object_[key].is_null(); }
  // The const operator[] of the JSON library must not be asked for a missing key, so call has
  // first.
  const Json& at(const char* key) const { return object_[key]; }

  long double number(const char* key) const {
    const Json& v = at(key);
    if (!v.is_number() || !std::isfinite(v.get<double>()))
      fail("\"" + std::string(key) + "\" is not a number");
    // From the number's shortest text, so that 0.8 reads as the extended 0.8 the built-in
    // rules hold, not as the double nearest 0.8 widened.
    return std::strtold(v.dump().c_str(), nullptr);
  }
  std::string text(const char* key) const {
    if (!at(key).is_string()) fail("\"" + std::string(key) + "\" is not a text");
    return at(key).get<std::string>();
  }
  std::string choice(const char* key, const std::vector<std::string>& allowed) const {
    const std::string value = text(key);
    for (const std::string& a : allowed)
      if (a == value) return value;
    // Three allowed words come out as "clock, standard or solar".
    std::string list;
    for (std::size_t k = 0; k < allowed.size(); ++k)
      list += (k ? (k + 1 == allowed.size() ? " or " : ", ") : "") + allowed[k];
    fail("\"" + std::string(key) + "\" is '" + value + "', not " + list);
  }

 private:
  const Json& object_;
  std::string name_;
};

Rule readRule(const Json& object, const std::string& fallbackName);

void readDays(const RuleReader& in, Rule& rule) {
  if (in.has("dates")) {
    const Json& list = in.at("dates");
    if (!list.is_array()) in.fail("\"dates\" is not a list of dates");
    // Dates given here replace the days taken from "like", a range included; otherwise checkRule
    // would find both kinds and refuse the rule.
    rule.dates.clear();
    rule.everyDay.reset();
    for (const Json& d : list) {
      if (!d.is_string()) in.fail("\"dates\" holds something other than a text");
      rule.dates.push_back(parseRuleDate(rule.name, d.get<std::string>()));
    }
  }
  if (in.has("everyDay")) {
    const Json& range = in.at("everyDay");
    // Each key is tested for presence before it is looked up, and the size test refuses a third
    // key beside "from" and "to".
    if (!range.is_object() || !range.contains("from") || !range.contains("to") ||
        !range["from"].is_string() || !range["to"].is_string() || range.size() != 2)
      in.fail("\"everyDay\" is not {\"from\": \"MM-DD\", \"to\": \"MM-DD\"}");
    const auto [fm, fd] = parseMonthDay(rule.name, range["from"].get<std::string>());
    const auto [tm, td] = parseMonthDay(rule.name, range["to"].get<std::string>());
    rule.everyDay = DayRange{fm, fd, tm, td};
    // Inherited dates give way to the range. When the object itself gives both keys, the dates
    // stay, and checkRule refuses the rule.
    if (!in.has("dates")) rule.dates.clear();
  }
}

void readCounting(const RuleReader& in, Rule& rule) {
  if (!in.has("counting")) return;
  const Json& c = in.at("counting");
  if (c.is_string() && c.get<std::string>() == "sum") {
    rule.longest = 0;
  } else if (c.is_string() && c.get<std::string>() == "longest") {
    rule.longest = 1;
  } else if (c.is_object() && c.size() == 1 && c.contains("longest") &&
             c["longest"].is_number_integer() && c["longest"].get<long long>() >= 1 &&
             c["longest"].get<long long>() <= 1000) {
    // The upper limit tested above keeps the cast within an int. A number written 2.0 is not an
    // integer to the JSON library and is refused.
    rule.longest = static_cast<int>(c["longest"].get<long long>());
  } else {
    in.fail("\"counting\" is not \"sum\", \"longest\" or {\"longest\": N} with N at least 1");
  }
}

// Only the keys present are overwritten, so an object with "like" and "hours" changes the hours
// and keeps the other parameters of the built-in rule.
void readLeaf(const RuleReader& in, Rule& rule) {
  readDays(in, rule);
  if (in.has("from")) rule.fromSeconds = parseClockText(rule.name, "from", in.text("from"));
  if (in.has("to")) rule.toSeconds = parseClockText(rule.name, "to", in.text("to"));
  if (in.has("time")) {
    const std::string t = in.choice("time", {"clock", "standard", "solar"});
    rule.time =
        t == "clock" ? TimeBase::Clock : (t == "standard" ? TimeBase::Standard : TimeBase::Solar);
  }
  if (in.has("hours")) rule.hours = in.number("hours");
  readCounting(in, rule);
  if (in.has("minStretchMinutes")) rule.minStretchMinutes = in.number("minStretchMinutes");
  if (in.has("minElevation")) rule.minElevation = in.number("minElevation");
  if (in.has("trees")) {
    const std::string t = in.choice("trees", {"opaque", "open", "transmission"});
    rule.trees =
        t == "opaque" ? TreeMode::Opaque : (t == "open" ? TreeMode::Open : TreeMode::Transmission);
  }
}

Rule readRule(const Json& object, const std::string& fallbackName) {
  const RuleReader in(object, fallbackName);
  Rule rule;
  if (in.has("like")) {
    const std::string base = in.text("like");
    const auto found = findBuiltInRule(base);
    if (!found) in.fail("\"like\": '" + base + "' is not a built-in rule");
    rule = *found;
  }
  // Comes after the copy, which brought the built-in rule's own name, and before the reads below,
  // whose messages use rule.name. A rule with "like" but no name gets the fallback name.
  rule.name = in.name();
  if (rule.name.empty()) in.fail("\"name\" is empty");
  if (in.has("source")) rule.source = in.text("source");
  if (in.has("hemisphere")) rule.hemisphere = in.choice("hemisphere", {"north", "south"});
  if (in.has("ratio")) rule.ratio = in.number("ratio");
  if (in.has("roomShare")) rule.roomShare = in.number("roomShare");
  if (in.has("noSunShare")) rule.noSunShare = in.number("noSunShare");
  if (in.has("anyOf")) {
    const Json& list = in.at("anyOf");
    // An empty list is refused because isAnyOf would then take the rule for a plain one.
    if (!list.is_array() || list.empty()) in.fail("\"anyOf\" is not a list of rules");
    rule.anyOf.clear();
    // The second alternative of "din-living", when it has no name, is called "din-living 2" in
    // messages. The list was cleared first, so inherited alternatives are replaced, not added to.
    for (std::size_t k = 0; k < list.size(); ++k)
      rule.anyOf.push_back(readRule(list[k], rule.name + " " + std::to_string(k + 1)));
  }
  if (rule.isAnyOf()) {
    // Tested whether the alternatives were given here or came with "like": these keys would have
    // no effect on an anyOf rule, so they are refused and not silently dropped.
    for (const char* key : {"dates", "everyDay", "from", "to", "time", "hours", "counting",
                            "minStretchMinutes", "minElevation", "trees"})
      if (in.has(key)) in.fail("\"" + std::string(key) + "\" belongs in the rules of \"anyOf\"");
  } else {
    readLeaf(in, rule);
  }
  // Runs last because it judges the merged values: "from": "16:00" reads well alone but fails
  // against an inherited end of 15:00.
  checkRule(rule);
  return rule;
}

// Narrowing makes the JSON library write the short form: an extended 0.8 becomes the double
// nearest 0.8 and is written as 0.8, which RuleReader::number reads back as the extended 0.8.
double plain(long double v) { return static_cast<double>(v); }

// Writes no "like": a rule that began from a built-in one is spelled out in full, so its text no
// longer depends on the catalogue. Empty texts and unset shares are left out, which reads back as
// the same defaults.
Json toJson(const Rule& rule) {
  Json j;
  j["name"] = rule.name;
  if (!rule.source.empty()) j["source"] = rule.source;
  if (!rule.hemisphere.empty()) j["hemisphere"] = rule.hemisphere;
  if (rule.isAnyOf()) {
    j["anyOf"] = Json::array();
    for (const Rule& a : rule.anyOf) j["anyOf"].push_back(toJson(a));
  } else {
    if (rule.everyDay) {
      j["everyDay"] = {{"from", monthDayText(rule.everyDay->fromMonth, rule.everyDay->fromDay)},
                       {"to", monthDayText(rule.everyDay->toMonth, rule.everyDay->toDay)}};
    } else {
      j["dates"] = Json::array();
      for (const RuleDate& d : rule.dates) j["dates"].push_back(ruleDateText(d));
    }
    j["from"] = shading::clockMinutes(rule.fromSeconds);
    j["to"] = shading::clockMinutes(rule.toSeconds);
    j["time"] = std::string(timeBaseText(rule.time));
    j["hours"] = plain(rule.hours);
    if (rule.longest == 0)
      j["counting"] = "sum";
    else if (rule.longest == 1)
      j["counting"] = "longest";
    else
      j["counting"] = {{"longest", rule.longest}};
    j["minStretchMinutes"] = plain(rule.minStretchMinutes);
    j["minElevation"] = plain(rule.minElevation);
    j["trees"] = std::string(treeModeText(rule.trees));
  }
  if (rule.ratio) j["ratio"] = plain(*rule.ratio);
  if (rule.roomShare) j["roomShare"] = plain(*rule.roomShare);
  if (rule.noSunShare) j["noSunShare"] = plain(*rule.noSunShare);
  return j;
}

}  // namespace

std::vector<Rule> readRules(const std::string& text) {
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& e) {
    throw RuleError(std::string("The rules file is not JSON: ") + e.what());
  }
  // The size test refuses other keys beside "rules" at the top level.
  if (!root.is_object() || !root.contains("rules") || !root["rules"].is_array() || root.size() != 1)
    throw RuleError("The rules file is not {\"rules\": [...]}");
  std::vector<Rule> rules;
  std::set<std::string> names;
  for (std::size_t k = 0; k < root["rules"].size(); ++k) {
    rules.push_back(readRule(root["rules"][k], "rule " + std::to_string(k + 1)));
    // Fallback names take part too: a first rule named "rule 2" clashes with an unnamed second
    // one. Names of alternatives inside "anyOf" are not compared.
    if (!names.insert(rules.back().name).second)
      throw RuleError("Rule '" + rules.back().name + "' is named twice");
  }
  return rules;
}

std::string writeRules(const std::vector<Rule>& rules) {
  Json root;
  root["rules"] = Json::array();
  for (const Rule& r : rules) root["rules"].push_back(toJson(r));
  // Indented by two spaces for a file, where ruleJson gives the same object form on a single line.
  return root.dump(2) + "\n";
}

std::string ruleJson(const Rule& rule) { return toJson(rule).dump(); }

}  // namespace kavintor::assess
