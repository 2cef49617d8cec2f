// SPDX-License-Identifier: Apache-2.0
// The table of a set of shadow diagrams: for each date and time, each area's sunlit extent and
// share in the existing and the proposed scene and the difference. The summary sheet prints it
// and the CSV file holds it; both come from these rows, as the sheets' own labels do.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shading/Scene.h"
#include "shading/ShadowStudy.h"

namespace kavintor::diagrams {

struct SummaryRow {
  int dayNumber = 0;
  long double seconds = 0;
  std::string area;
  double size = 0;  // the area's extent, square units of the scene
  double sunlitExisting = 0, sunlitProposed = 0;
  double shareExisting = 0, shareProposed = 0;  // per cent of the area
  double difference = 0;                        // proposed less existing, square units
};

// The rows of every moment, or of the moments of one day, in the study's order.
std::vector<SummaryRow> summaryRows(const shading::ShadowStudy& study,
                                    std::optional<int> dayNumber = std::nullopt);

// A share as the sheets print it: per cent of `size`, 0 for an area of no extent.
double sharePercent(double sunlit, double size);

// "m²" or "ft²".
std::string squareUnit(shading::LengthUnit unit);

// The whole table as CSV with a header row; squares in the scene's unit, the unit named in the
// header.
std::string shadowStudyCsv(const shading::ShadowStudy& study, shading::LengthUnit unit);

}  // namespace kavintor::diagrams
