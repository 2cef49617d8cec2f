// SPDX-License-Identifier: Apache-2.0
#include "app/MainWindowTitle.h"

#include <filesystem>

#include "app/Startup.h"

namespace kavintor::app {

// Keeps only the last component of the resolved path as the file name. A closed table returns
// before its path is asked for, and the text of the read-only reason is not shown, only that there
// is one.
QString mainWindowTitle(const platform::DataSet& table) {
  const QString program = QString::fromLatin1(kApplicationTitle);
  if (!table.active()) return program;
  const std::string file = std::filesystem::path(table.resolvedPath()).filename().string();
  const QString readOnly = table.readOnlyReason() ? QStringLiteral(" (read-only)") : QString();
  return QString::fromStdString(file) + readOnly + QStringLiteral(" - ") + program;
}

}  // namespace kavintor::app
