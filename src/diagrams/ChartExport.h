// SPDX-License-Identifier: Apache-2.0
// The sun path chart written to a file: a PNG of the bitmap the window shows, or the same
// drawing as vectors in SVG or PDF. The kind follows the file name's ending, in any letter case.
#pragma once

#include <string>

#include "diagrams/ChartState.h"
#include "diagrams/DrawingFile.h"
#include "solar/Site.h"
#include "solar/SunModel.h"

namespace kavintor::diagrams {

// Draws the record's chart and writes it to `path`. Record and calendar errors propagate;
// throws DrawingFileError for a name ending otherwise and when the file cannot be written.
void writeChartFile(const solar::Site& record, const ChartState& chart, const std::string& path,
                    solar::SunModel model = solar::SunModel::Classic);

}  // namespace kavintor::diagrams
