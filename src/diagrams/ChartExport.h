// SPDX-License-Identifier: Apache-2.0
// The sun path chart written to a file: a PNG of the bitmap the window shows, or the same
// drawing as vectors in SVG or PDF (lines, discs and texts stay lines, discs and texts, for a
// user to put in a report). The kind follows the file name's ending, in any letter case.
#pragma once

#include <stdexcept>
#include <string>

#include "diagrams/ChartState.h"
#include "solar/Site.h"
#include "solar/SolarState.h"
#include "solar/SunModel.h"

namespace kavintor::diagrams {

enum class ChartFileKind { Png, Svg, Pdf };

// A file that cannot be written; the message names it.
class ChartFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The kind for a file name ending in .png, .svg or .pdf; throws ChartFileError otherwise.
ChartFileKind chartFileKind(const std::string& path);

// Draws the record's chart and writes it to `path`. Record and calendar errors propagate;
// throws ChartFileError when the file cannot be written.
void writeChartFile(const solar::Site& record, const ChartState& chart,
                    solar::SolarState& solar, const std::string& path,
                    solar::SunModel model = solar::SunModel::Classic);

}  // namespace kavintor::diagrams
