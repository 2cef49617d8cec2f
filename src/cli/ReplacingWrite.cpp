// SPDX-License-Identifier: Apache-2.0
#include "cli/ReplacingWrite.h"

#include "platform/ui/OutputFile.h"

namespace kavintor::cli {

// Passes the content on in one write and commits only after check has been told whether every byte
// was taken.
void writeFileReplacing(const std::string& path, const std::string& content) {
  platform::OutputFile file(path);
  const auto size = static_cast<qint64>(content.size());
  file.check(file.write(content.data(), size) == size);
  file.commit();
}

}  // namespace kavintor::cli
