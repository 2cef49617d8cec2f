// SPDX-License-Identifier: Apache-2.0
// The desktop program's own options, `kavintor --help` and `kavintor --version`. They are
// answered before the Qt application exists, so they work without a display.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kavintor::app {

// 0 when `arguments` (without the program's name) ask for --help or --version, which go to `out`;
// otherwise nothing.
std::optional<int> answerHelpOrVersion(const std::vector<std::string>& arguments,
                                       std::ostream& out);

// 2 when `arguments` hold an option ("--...") once Qt has taken its own, with a message naming
// the closest valid option on `err`; otherwise nothing, and the program starts.
std::optional<int> refuseUnknownOption(const std::vector<std::string>& arguments,
                                       std::ostream& err);

}  // namespace kavintor::app
