// SPDX-License-Identifier: Apache-2.0
#include "cli/DrawingOption.h"

#include "cli/Command.h"

namespace kavintor::cli {

// Turns an ending that drawingFileKind does not know into a UsageError, so callers can refuse it
// before drawing anything.
diagrams::DrawingFileKind drawingFileOption(const std::string& option, const std::string& path) {
  const auto kind = diagrams::drawingFileKind(path);
  if (!kind) throw UsageError(option + ": '" + path + "' does not end in .png, .svg or .pdf");
  return *kind;
}

}  // namespace kavintor::cli
