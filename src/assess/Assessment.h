// SPDX-License-Identifier: Apache-2.0
// A scene's points and rooms assessed by rules, in the existing scene, the proposed one or both:
// per point and rule the counted hours, the counted stretches in the record's clock time and
// pass or fail; a room by the union of its points' sun; with both scenes the ratio; for a rule
// with a room share, the building's shares. The command line and the Assessment window both ask
// here.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "assess/Rule.h"
#include "assess/RuleDays.h"
#include "assess/SunCount.h"
#include "shading/Scene.h"
#include "shading/SiteGeometry.h"
#include "shading/SunModel.h"
#include "solar/Site.h"

namespace kavintor::assess {

enum class ScenesAsked { Existing, Proposed, Both };

// The user stopped the work (the progress callback said so).
class AssessmentCancelled : public std::runtime_error {
 public:
  AssessmentCancelled() : std::runtime_error("The assessment was cancelled") {}
};

// One rule at one point or room in one scene. Over several days, the day with the least hours
// decides what is shown; every day must pass.
struct RuleAnswer {
  long double hours = 0;
  bool pass = false;
  int dayNumber = 0;               // the deciding day
  ClockWindow window;              // its window in the record's clock
  std::vector<Stretch> intervals;  // its counted stretches
  int days = 0, failingDays = 0;
  std::vector<RuleAnswer> anyOf;  // each alternative's answer, for a rule of alternatives
};

struct PlaceAnswer {
  std::string name;
  // Per rule, in the order asked; present for the scenes asked.
  std::optional<std::vector<RuleAnswer>> existing, proposed;
  // With both scenes: per rule, the proposed hours over the existing; nothing when the
  // existing has none.
  std::vector<std::optional<long double>> ratio;
};

struct BuildingAnswer {
  int rooms = 0;
  long double passShare = 0, noSunShare = 0;  // per cent of rooms
  bool pass = false;
};

struct Assessment {
  std::vector<Rule> rules;
  std::string model;
  bool existingAsked = false, proposedAsked = false;
  std::vector<PlaceAnswer> points, rooms;
  // Per rule, for a rule with a room share and a scene with rooms.
  std::vector<std::optional<BuildingAnswer>> buildingExisting, buildingProposed;

  // Every point, room and building of every scene asked passes every rule.
  bool allPass() const;
};

// Called with the share done (0 to 1); returning false stops the work with
// AssessmentCancelled.
using Progress = std::function<bool(double done)>;

// The scene's points and rooms in the scenes asked, the record's outline in `mode`. A rule
// with a ratio needs the existing scene: it is worked out when only the proposed is asked.
Assessment assessScene(const solar::Site& record, const shading::Scene& scene,
                       const shading::SunModel& model, const std::vector<Rule>& rules,
                       ScenesAsked scenes,
                       shading::OutlineMode mode = shading::OutlineMode::BelowOutline,
                       const Progress& progress = {});

// A point or room that is judged against its existing hours: the proposal passes when it keeps
// at least the rule's ratio of them (always when the existing has none), or when the rule also
// asks for hours and the proposal has them.
bool passesWithRatio(const Rule& rule, const RuleAnswer& proposed,
                     const std::optional<long double>& ratio);

}  // namespace kavintor::assess
