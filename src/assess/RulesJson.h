// SPDX-License-Identifier: Apache-2.0
// The rules file: {"rules": [{"name": "window-1.5h", "dates": ["03-21"], "from": "00:00",
// "to": "24:00", "time": "clock", "hours": 1.5, "counting": "sum", "minElevation": 0,
// "trees": "opaque"}, {"name": "din-living", "anyOf": [{...}, {...}]}]}. A rule may start from
// a built-in one ("like": "march-3h") and change any of its parameters.
#pragma once

#include <string>
#include <vector>

#include "assess/Rule.h"

namespace kavintor::assess {

// The rules of a rules file's text, each checked. RuleError names the rule and the key.
std::vector<Rule> readRules(const std::string& text);
// The rules file's text for `rules`: every parameter written, read back to the same rules.
std::string writeRules(const std::vector<Rule>& rules);
// One rule as a JSON object's text, as the rules file and the assessment's answer write it.
std::string ruleJson(const Rule& rule);

}  // namespace kavintor::assess
