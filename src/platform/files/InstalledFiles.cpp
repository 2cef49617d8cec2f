// SPDX-License-Identifier: Apache-2.0
#include "platform/files/InstalledFiles.h"

#include <filesystem>
#include <system_error>

namespace kavintor::platform {

// Resolves the running program's link and steps from its folder to the example table:
// /opt/x/bin/app leads to /opt/x/share/doc/kavintor/examples/Examples.db.
std::string installedExampleTable() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path table =
      (program.parent_path() / "../share/doc/kavintor/examples/Examples.db").lexically_normal();
  // With the error_code overload, a failed lookup yields false and so an empty string, not an
  // exception.
  return std::filesystem::is_regular_file(table, error) ? table.string() : std::string();
}

}  // namespace kavintor::platform
