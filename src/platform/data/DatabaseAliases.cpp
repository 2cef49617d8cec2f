// SPDX-License-Identifier: Apache-2.0
#include "platform/data/DatabaseAliases.h"

#include <map>

namespace kavintor::platform {
namespace {
// Keeps alias-to-directory pairs in one process-wide map, built on first use so that even
// definitions made during static initialization find it ready; redefining an alias replaces its
// directory.
std::map<std::string, std::string>& aliases() {
  static std::map<std::string, std::string> table;
  return table;
}
}  // namespace

void defineAlias(const std::string& alias, const std::string& directory) {
  aliases()[alias] = directory;
}

std::optional<std::string> aliasDirectory(const std::string& alias) {
  const auto it = aliases().find(alias);
  if (it == aliases().end()) return std::nullopt;
  return it->second;
}

}  // namespace kavintor::platform
