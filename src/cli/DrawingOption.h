// SPDX-License-Identifier: Apache-2.0
// The option naming a drawing's file (--out, --plot): its ending chooses PNG, SVG or PDF.
#pragma once

#include <string>

#include "diagrams/DrawingFile.h"

namespace kavintor::cli {

// The kind `path` ends in; UsageError naming the option for any other ending.
diagrams::DrawingFileKind drawingFileOption(const std::string& option, const std::string& path);

}  // namespace kavintor::cli
