// SPDX-License-Identifier: Apache-2.0
// The rules the program knows by name, each with the numbers of the guide it follows, where
// those numbers were read and the hemisphere it was written for. They are starting points: the
// user must confirm the current wording of the rule that applies to them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "assess/Rule.h"

namespace kavintor::assess {

const std::vector<Rule>& builtInRules();
std::optional<Rule> findBuiltInRule(std::string_view name);

// What the help and the report say under every rule.
inline constexpr std::string_view kConfirmWording =
    "These numbers are a starting point, not legal advice: confirm the current wording of the "
    "rule that applies to the site.";

}  // namespace kavintor::assess
