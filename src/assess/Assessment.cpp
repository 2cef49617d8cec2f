// SPDX-License-Identifier: Apache-2.0
#include "assess/Assessment.h"

#include <cmath>
#include <map>

#include "shading/PointSun.h"
#include "shading/SceneHours.h"
#include "shading/SceneSurfaces.h"
#include "solar/Calendar.h"
#include "solar/Units.h"

namespace kavintor::assess {
namespace {

constexpr long double kHour = 3600;

// The points of one scene made ready once for every rule and day, and the rooms they form.
struct SceneWork {
  // The surfaces are built first because each view is made from them. The views keep the order of
  // scene.points, so one index serves a point in both.
  SceneWork(const solar::Site& record, const shading::Scene& scene, shading::SceneChoice choice,
            shading::OutlineMode mode)
      : surfaces(shading::sceneSurfaces(record, scene, choice, mode)) {
    views.reserve(scene.points.size());
    for (const shading::ScenePoint& p : scene.points)
      views.emplace_back(surfaces, shading::viewpointOf(surfaces, p));
  }
  SceneWork(const SceneWork&) = delete;
  SceneWork& operator=(const SceneWork&) = delete;

  const shading::SceneSurfaces surfaces;
  std::vector<shading::PointView> views;
};

// Rooms in the order their first point comes, each with its points' places in the scene.
struct Room {
  // The points are indexes into scene.points, and so also into SceneWork::views.
  std::string name;
  std::vector<std::size_t> points;
};

// Points without a room name are left out. Points in rooms B, A, B give room B with points 0 and
// 2, then room A with point 1.
std::vector<Room> roomsOf(const shading::Scene& scene) {
  std::vector<Room> rooms;
  std::map<std::string, std::size_t> index;
  for (std::size_t k = 0; k < scene.points.size(); ++k) {
    const std::string& room = scene.points[k].room;
    if (room.empty()) continue;
    // When the name is already known, emplace changes nothing and returns the old entry, so
    // it->second is the room's place in either case.
    const auto [it, added] = index.emplace(room, rooms.size());
    if (added) rooms.push_back({room, {}});
    rooms[it->second].points.push_back(k);
  }
  return rooms;
}

// A rule that is not a list of alternatives, day after day at one place: the day with the
// least hours decides what is shown.
void addDay(RuleAnswer& answer, const Rule& rule, int dayNumber, const ClockWindow& window,
            DayCount count) {
  // Reaching the hours exactly passes. A rule with 0 hours passes on every day, which leaves the
  // judgement to its ratio, if it has one.
  const bool passes = count.seconds >= rule.hours * kHour;
  if (!passes) ++answer.failingDays;
  // The first day is taken whatever it holds, since the initial 0 hours could never be undercut.
  // Days of 3, 2 and 2 hours against a rule of 2.5 show the second day, with failingDays at 2; an
  // equal later day does not replace it.
  if (answer.days++ == 0 || count.seconds < answer.hours * kHour) {
    answer.hours = count.seconds / kHour;
    answer.dayNumber = dayNumber;
    answer.window = window;
    answer.intervals = std::move(count.stretches);
  }
  answer.pass = answer.failingDays == 0;
}

// The first alternative that passes decides what is shown, or the first when none does.
RuleAnswer eitherOf(std::vector<RuleAnswer> alternatives) {
  // Needs at least one alternative. Index 0 stands when none passes.
  std::size_t shown = 0;
  for (std::size_t k = 0; k < alternatives.size(); ++k)
    if (alternatives[k].pass) {
      shown = k;
      break;
    }
  // A copy, taken before the list is moved into anyOf, because the chosen alternative must also
  // stay in that list. Its days and failingDays come along with it.
  RuleAnswer answer = alternatives[shown];
  answer.anyOf = std::move(alternatives);
  return answer;
}

// One rule's answers in one scene: points in scene order, rooms in the order of roomsOf.
struct PlaceRules {
  std::vector<RuleAnswer> points, rooms;
};

// Answers rules for one scene. It holds references only, so the record, model, scene work, rooms
// and callback must outlive it.
class SceneAssessor {
 public:
  SceneAssessor(const solar::Site& record, const shading::SunModel& model, const SceneWork& work,
                const std::vector<Room>& rooms, const std::function<void()>& dayDone)
      : record_(record), model_(model), work_(work), rooms_(rooms), dayDone_(dayDone) {}

  // A plain rule goes straight to leaf. For alternatives, each one is answered for all places,
  // then the lists are turned round so that every place chooses for itself: one point may pass by
  // the first alternative and its neighbour by the second. Alternatives may themselves hold
  // alternatives.
  PlaceRules answer(const Rule& rule) const {
    if (!rule.isAnyOf()) return leaf(rule);
    std::vector<PlaceRules> alternatives;
    for (const Rule& a : rule.anyOf) alternatives.push_back(answer(a));
    PlaceRules result;
    // The member pointer lets the same code gather points and rooms.
    const auto pick = [&](auto member, std::size_t count) {
      std::vector<RuleAnswer> out;
      for (std::size_t k = 0; k < count; ++k) {
        std::vector<RuleAnswer> each;
        for (const PlaceRules& a : alternatives) each.push_back((a.*member)[k]);
        out.push_back(eitherOf(std::move(each)));
      }
      return out;
    };
    result.points = pick(&PlaceRules::points, work_.views.size());
    result.rooms = pick(&PlaceRules::rooms, rooms_.size());
    return result;
  }

 private:
  // Walks the rule's days once and judges every point and room on each day. Results are sized
  // beforehand because addDay updates them in place, day by day.
  PlaceRules leaf(const Rule& rule) const {
    PlaceRules result;
    result.points.resize(work_.views.size());
    result.rooms.resize(rooms_.size());
    // The least elevation is in degrees and is handed on as its sine; 6 degrees becomes about
    // 0.1045.
    const shading::SunConditions conditions{std::sin(rule.minElevation * solar::kPi / 180)};
    const auto use = [&](int n, const shading::SunDay& sun) {
      const shading::SceneDay day(work_.surfaces, sun, n, conditions);
      const ClockWindow window = clockWindow(rule, sun, record_.clock.daylightSaving);
      // Kept for the whole day in view order, because the rooms below look up their points' pieces
      // by index. The point loop therefore has to finish first.
      std::vector<std::vector<SunPiece>> pieces;
      for (std::size_t k = 0; k < work_.views.size(); ++k) {
        pieces.push_back(sunPieces(shading::pointDay(day, work_.views[k]), rule.trees));
        addDay(result.points[k], rule, n, window, countDay(pieces.back(), window, rule));
      }
      // A room is counted from the union of its points' sun, so overlaps count once: points lit
      // from 9 to 11 and from 10 to 12 give the room 3 hours, not 4.
      for (std::size_t r = 0; r < rooms_.size(); ++r) {
        std::vector<std::vector<SunPiece>> inRoom;
        for (std::size_t k : rooms_[r].points) inRoom.push_back(pieces[k]);
        addDay(result.rooms[r], rule, n, window, countDay(unionOfPieces(inRoom), window, rule));
      }
      dayDone_();
    };
    // Only the year of the record's date matters here; the days within it come from the rule.
    const int year = solar::decodeDate(record_.clock.date).year;
    const std::vector<int> days = ruleDays(rule, year, shading::southernSite(record_));
    // A daily range is walked by the model from its first to its last day; separate dates are
    // fetched one at a time. The range must hold at least one day, since front and back are read.
    if (rule.everyDay)
      model_.forEachDay(days.front(), days.back(), use);
    else
      for (int n : days) use(n, *model_.day(n));
    return result;
  }

  const solar::Site& record_;
  const shading::SunModel& model_;
  const SceneWork& work_;
  const std::vector<Room>& rooms_;
  const std::function<void()>& dayDone_;
};

// Counts the days leaf will walk, so that progress ends at 1. A day shared by two alternatives
// counts twice because each walks it separately: alternatives of 3 days and 1 day give 4.
int daysOf(const Rule& rule, int year, bool southern) {
  if (!rule.isAnyOf()) return static_cast<int>(ruleDays(rule, year, southern).size());
  int days = 0;
  for (const Rule& a : rule.anyOf) days += daysOf(a, year, southern);
  return days;
}

// The member pointer chooses the scene, whose answers every room must already have. A rule without
// a room share keeps an empty entry, and so does every rule when there are no rooms, which also
// avoids dividing by zero.
std::vector<std::optional<BuildingAnswer>> buildingOf(
    const std::vector<Rule>& rules, const std::vector<PlaceAnswer>& rooms,
    std::optional<std::vector<RuleAnswer>> PlaceAnswer::*scene) {
  std::vector<std::optional<BuildingAnswer>> building(rules.size());
  if (rooms.empty()) return building;
  for (std::size_t r = 0; r < rules.size(); ++r) {
    if (!rules[r].roomShare) continue;
    int passing = 0, noSun = 0;
    for (const PlaceAnswer& room : rooms) {
      const RuleAnswer& a = (*(room.*scene))[r];
      passing += a.pass;
      // The hours are those of the deciding day, so a room counts as sunless if even one of the
      // rule's days gives it none.
      noSun += !(a.hours > 0);
    }
    BuildingAnswer b;
    b.rooms = static_cast<int>(rooms.size());
    b.passShare = 100.0L * passing / b.rooms;
    b.noSunShare = 100.0L * noSun / b.rooms;
    // Both limits are inclusive and the shares are not rounded: 2 passing rooms of 3 give 66.7 per
    // cent and miss a share of 70. Without a noSunShare only the first test applies.
    b.pass = b.passShare >= *rules[r].roomShare &&
             (!rules[r].noSunShare || b.noSunShare <= *rules[r].noSunShare);
    building[r] = b;
  }
  return building;
}

// Replaces each proposed pass with the verdict that includes the ratio; existing verdicts stay. It
// must run before buildingOf counts passing rooms. The ratio itself is stored only when keepRatio
// is set.
void judgeRatios(const std::vector<Rule>& rules, std::vector<PlaceAnswer>& places, bool keepRatio) {
  for (PlaceAnswer& place : places) {
    if (!place.existing || !place.proposed) continue;
    for (std::size_t r = 0; r < rules.size(); ++r) {
      const auto ratio =
          shading::hoursRatio((*place.existing)[r].hours, (*place.proposed)[r].hours);
      if (keepRatio) place.ratio.push_back(ratio);
      (*place.proposed)[r].pass = passesWithRatio(rules[r], (*place.proposed)[r], ratio);
    }
  }
}

}  // namespace

bool passesWithRatio(const Rule& rule, const RuleAnswer& proposed,
                     const std::optional<long double>& ratio) {
  if (!rule.ratio) return proposed.pass;
  const bool keeps = !ratio || *ratio >= *rule.ratio;
  // The test for hours above 0 is needed because a rule that asks for none has proposed.pass true
  // from addDay, which would make the ratio meaningless.
  return keeps || (rule.hours > 0 && proposed.pass);
}

// Looks at the top answer of each rule, so a failed alternative does not count when another
// passed. Scenes that were not asked hold no answers and are passed over; with nothing to judge
// the result is true.
bool Assessment::allPass() const {
  for (const auto* places : {&points, &rooms})
    for (const PlaceAnswer& place : *places)
      for (const auto* scene : {&place.existing, &place.proposed})
        if (*scene)
          for (const RuleAnswer& a : **scene)
            if (!a.pass) return false;
  for (const auto* building : {&buildingExisting, &buildingProposed})
    for (const auto& b : *building)
      if (b && !b->pass) return false;
  return true;
}

Assessment assessScene(const solar::Site& record, const shading::Scene& scene,
                       const shading::SunModel& model, const std::vector<Rule>& rules,
                       ScenesAsked scenes, shading::OutlineMode mode, const Progress& progress) {
  Assessment result;
  result.rules = rules;
  result.model = model.name();
  result.existingAsked = scenes != ScenesAsked::Proposed;
  result.proposedAsked = scenes != ScenesAsked::Existing;
  // One rule with a ratio is enough to have the existing scene worked out for all rules.
  bool anyRatio = false;
  for (const Rule& r : rules) anyRatio = anyRatio || r.ratio.has_value();
  const bool existingNeeded = result.existingAsked || anyRatio;

  const std::vector<Room> rooms = roomsOf(scene);
  const int year = solar::decodeDate(record.clock.date).year;
  const bool southern = shading::southernSite(record);
  int totalDays = 0;
  for (const Rule& r : rules) totalDays += daysOf(r, year, southern);
  // Each scene walks all the days again: rules of 1 and 10 days in both scenes make 22 steps.
  totalDays *= (existingNeeded ? 1 : 0) + (result.proposedAsked ? 1 : 0);
  int doneDays = 0;
  const std::function<void()> dayDone = [&] {
    ++doneDays;
    // An empty callback is allowed and never cancels. The exception leaves through the day loop,
    // so no partial result is returned.
    if (progress && !progress(totalDays ? static_cast<double>(doneDays) / totalDays : 1))
      throw AssessmentCancelled();
  };

  // Places start with a name and no answers, so a scene that is skipped below stays absent.
  for (const shading::ScenePoint& p : scene.points) result.points.push_back({p.name, {}, {}, {}});
  for (const Room& r : rooms) result.rooms.push_back({r.name, {}, {}, {}});
  for (const auto& [choice, member] :
       {std::pair{shading::SceneChoice::Existing, &PlaceAnswer::existing},
        std::pair{shading::SceneChoice::Proposed, &PlaceAnswer::proposed}}) {
    if (choice == shading::SceneChoice::Existing ? !existingNeeded : !result.proposedAsked)
      continue;
    // Built once per scene and shared by all its rules.
    const SceneWork work(record, scene, choice, mode);
    const SceneAssessor assessor(record, model, work, rooms, dayDone);
    // The optionals must hold a list before answers are appended through them. This also gives an
    // empty list, not an absent one, when there are no rules.
    for (auto* places : {&result.points, &result.rooms})
      for (PlaceAnswer& place : *places) place.*member = std::vector<RuleAnswer>{};
    for (const Rule& rule : rules) {
      PlaceRules answers = assessor.answer(rule);
      for (std::size_t k = 0; k < answers.points.size(); ++k)
        (result.points[k].*member)->push_back(std::move(answers.points[k]));
      for (std::size_t k = 0; k < answers.rooms.size(); ++k)
        (result.rooms[k].*member)->push_back(std::move(answers.rooms[k]));
    }
  }
  const bool both = result.existingAsked && result.proposedAsked;
  // The order from here on matters: the ratios need both scenes, so they come before the existing
  // answers are dropped, and the building's shares need the final verdicts, so they come last.
  judgeRatios(rules, result.points, both);
  judgeRatios(rules, result.rooms, both);
  // The existing scene was worked out for the ratio alone; dropping it keeps it out of the output
  // and out of allPass.
  if (!result.existingAsked)
    for (auto* places : {&result.points, &result.rooms})
      for (PlaceAnswer& place : *places) place.existing.reset();
  if (result.existingAsked)
    result.buildingExisting = buildingOf(rules, result.rooms, &PlaceAnswer::existing);
  if (result.proposedAsked)
    result.buildingProposed = buildingOf(rules, result.rooms, &PlaceAnswer::proposed);
  return result;
}

}  // namespace kavintor::assess
