// SPDX-License-Identifier: Apache-2.0
#include "assess/AssessmentOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "assess/RulesJson.h"
#include "platform/text/CsvField.h"
#include "shading/ClockText.h"
#include "shading/SunHours.h"
#include "solar/Calendar.h"

namespace kavintor::assess {
namespace {

using Json = nlohmann::ordered_json;

// Hours to the nearest millionth, as the other commands write them.
double rounded(long double value) {
  // 1.23456789 becomes 1.234568.
  return static_cast<double>(std::nearbyint(value * 1e6L) / 1e6L);
}

// A moment of the window, kept to the clock day it is shown on.
std::string dayTime(long double seconds) {
  // A window that starts 600 seconds before midnight is written as starting at 0, and one that
  // ends after midnight as ending at the day's last moment.
  return shading::clockTime(std::clamp(seconds, 0.0L, shading::kSecondsPerDay));
}

// The rule with the days it looked at for this record, each alternative too.
Json appliedRule(const Rule& rule, int year, bool southern) {
  // Starts from the rule's own JSON text and adds to it; the ordered type keeps the added keys
  // after the original ones.
  Json j = Json::parse(ruleJson(rule));
  j["description"] = describeRule(rule);
  // Each alternative is replaced in place by its applied form. The days belong to the
  // alternatives, so the outer rule gets no appliedDays.
  if (rule.isAnyOf()) {
    for (std::size_t k = 0; k < rule.anyOf.size(); ++k)
      j["anyOf"][k] = appliedRule(rule.anyOf[k], year, southern);
    return j;
  }
  const std::vector<int> days = ruleDays(rule, year, southern);
  // A daily range is written by its two ends, separate dates as a list.
  if (rule.everyDay) {
    j["appliedDays"] = {{"from", isoDay(days.front())}, {"to", isoDay(days.back())}};
  } else {
    j["appliedDays"] = Json::array();
    for (int n : days) j["appliedDays"].push_back(isoDay(n));
  }
  return j;
}

// Date, From and To describe the deciding day. The intervals choice is passed down to the
// alternatives too.
Json answerJson(const RuleAnswer& a, bool intervals) {
  Json j;
  j["Hours"] = rounded(a.hours);
  j["Pass"] = a.pass;
  j["Date"] = isoDay(a.dayNumber);
  j["From"] = dayTime(a.window.from);
  j["To"] = dayTime(a.window.to);
  if (intervals) {
    // Set explicitly so that a place without sun gets an empty list, not null.
    j["Intervals"] = Json::array();
    for (const Stretch& s : a.intervals)
      j["Intervals"].push_back({shading::clockTime(s.start), shading::clockTime(s.end)});
  }
  if (a.days > 1) {
    j["Days"] = a.days;
    j["FailingDays"] = a.failingDays;
  }
  if (!a.anyOf.empty()) {
    j["AnyOf"] = Json::array();
    for (const RuleAnswer& alternative : a.anyOf)
      j["AnyOf"].push_back(answerJson(alternative, intervals));
  }
  return j;
}

// Answers are matched to rules by index but written under the rule's name, so the names have to be
// distinct.
Json sceneJson(const std::vector<Rule>& rules, const std::vector<RuleAnswer>& answers,
               bool intervals) {
  Json byRule = Json::object();
  for (std::size_t r = 0; r < rules.size(); ++r)
    byRule[rules[r].name] = answerJson(answers[r], intervals);
  // The library reads a list of pairs that begin with a string as an object, so this is an object
  // with the one key Rules.
  return {{"Rules", byRule}};
}

Json placesJson(const Assessment& a, const std::vector<PlaceAnswer>& places, bool intervals) {
  Json list = Json::array();
  for (const PlaceAnswer& place : places) {
    Json j;
    j["Name"] = place.name;
    if (place.existing) j["Existing"] = sceneJson(a.rules, *place.existing, intervals);
    if (place.proposed) j["Proposed"] = sceneJson(a.rules, *place.proposed, intervals);
    // Filled only when both scenes were asked. A rule whose existing hours are none is written as
    // null, so every rule still has its key.
    if (!place.ratio.empty()) {
      Json ratio = Json::object();
      for (std::size_t r = 0; r < a.rules.size(); ++r)
        ratio[a.rules[r].name] = place.ratio[r] ? Json(rounded(*place.ratio[r])) : Json();
      j["Ratio"] = ratio;
    }
    list.push_back(j);
  }
  return list;
}

// Rules without building shares are left out, so the object may be empty.
Json buildingJson(const Assessment& a, const std::vector<std::optional<BuildingAnswer>>& b) {
  Json byRule = Json::object();
  for (std::size_t r = 0; r < b.size(); ++r)
    if (b[r])
      byRule[a.rules[r].name] = {{"Rooms", b[r]->rooms},
                                 {"PassShare", rounded(b[r]->passShare)},
                                 {"NoSunShare", rounded(b[r]->noSunShare)},
                                 {"Pass", b[r]->pass}};
  return byRule;
}

std::string number(long double value) { return shading::fixedText(value, 6); }

// Two stretches come out as start-end, a space, then start-end, which keeps them in one CSV field.
std::string stretchesText(const RuleAnswer& a) {
  std::string text;
  for (std::size_t k = 0; k < a.intervals.size(); ++k)
    text += (k ? " " : "") + shading::clockTime(a.intervals[k].start) + "-" +
            shading::clockTime(a.intervals[k].end);
  return text;
}

}  // namespace

std::string isoDay(int dayNumber) {
  const solar::CalendarDate d = solar::decodeDate(dayNumber);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
  return text;
}

// Points carry their intervals, rooms do not. The year comes from the record's date just as in
// assessScene, so pass the same record there and here, or the applied days will differ from those
// assessed.
std::string assessmentJson(int record, const solar::Site& site, const Assessment& a) {
  Json j;
  j["Record"] = record;
  j["Model"] = a.model;
  j["Rules"] = Json::array();
  const int year = solar::decodeDate(site.clock.date).year;
  for (const Rule& rule : a.rules)
    j["Rules"].push_back(appliedRule(rule, year, shading::southernSite(site)));
  j["Points"] = placesJson(a, a.points, true);
  j["Rooms"] = placesJson(a, a.rooms, false);
  const bool shares = std::any_of(a.rules.begin(), a.rules.end(),
                                  [](const Rule& r) { return r.roomShare.has_value(); });
  // With a room share but no rooms, the Building key is still written, with empty objects for the
  // scenes asked.
  if (shares) {
    Json building = Json::object();
    if (a.existingAsked) building["Existing"] = buildingJson(a, a.buildingExisting);
    if (a.proposedAsked) building["Proposed"] = buildingJson(a, a.buildingProposed);
    j["Building"] = building;
  }
  // Indents by two spaces. The library throws here if a name is not valid UTF-8.
  return j.dump(2);
}

// Fifteen columns; both kinds of row below must keep the same count and order.
std::string assessmentCsvHeader() {
  return "Record,Kind,Name,Scene,Rule,Hours,Pass,Date,From,To,Intervals,FailingDays,Ratio,"
         "PassShare,NoSunShare\n";
}

// Each place gives one row per scene and rule, points first, then rooms, then the building rows.
// The header is not included.
std::string assessmentCsvRows(int record, const Assessment& a) {
  std::string rows;
  const std::string start = std::to_string(record) + ",";
  const auto placeRows = [&](const char* kind, const std::vector<PlaceAnswer>& places) {
    for (const PlaceAnswer& place : places)
      for (const auto& [scene, answers] :
           {std::pair{"Existing", &place.existing}, std::pair{"Proposed", &place.proposed}}) {
        if (!*answers) continue;
        for (std::size_t r = 0; r < a.rules.size(); ++r) {
          const RuleAnswer& x = (**answers)[r];
          // The scene label is a C string, so it is made a std::string to compare the text and not
          // the pointers. The ratio appears on the Proposed row only.
          const bool ratio = !place.ratio.empty() && std::string(scene) == "Proposed" &&
                             place.ratio[r].has_value();
          rows += start + kind + "," + platform::csvField(place.name) + "," + scene + "," +
                  platform::csvField(a.rules[r].name) + "," + number(x.hours) + "," +
                  (x.pass ? "true" : "false") + "," + isoDay(x.dayNumber) + "," +
                  dayTime(x.window.from) + "," + dayTime(x.window.to) + "," +
                  platform::csvField(stretchesText(x)) + "," + std::to_string(x.failingDays) + "," +
                  (ratio ? number(*place.ratio[r]) : "") + ",,\n";
        }
      }
  };
  placeRows("Point", a.points);
  placeRows("Room", a.rooms);
  // Building rows leave the name and hours empty, and the run of seven commas skips the six
  // columns from Date to Ratio. Place rows end with two empty fields for the shares.
  for (const auto& [scene, building] :
       {std::pair{"Existing", &a.buildingExisting}, std::pair{"Proposed", &a.buildingProposed}})
    for (std::size_t r = 0; r < building->size(); ++r)
      if (const auto& b = (*building)[r])
        rows += start + "Building,," + scene + "," + platform::csvField(a.rules[r].name) + ",," +
                (b->pass ? "true" : "false") + ",,,,,,," + number(b->passShare) + "," +
                number(b->noSunShare) + "\n";
  return rows;
}

}  // namespace kavintor::assess
