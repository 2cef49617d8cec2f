// SPDX-License-Identifier: Apache-2.0
// Database aliases: names that stand for the directory holding a data set's tables. The
// program defines its aliases at start; tests define their own.
#pragma once

#include <optional>
#include <string>

namespace kavintor::platform {

void defineAlias(const std::string& alias, const std::string& directory);
std::optional<std::string> aliasDirectory(const std::string& alias);

}  // namespace kavintor::platform
