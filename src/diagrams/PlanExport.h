// SPDX-License-Identifier: Apache-2.0
// The shadow plan written to a file, as "Draw shadow diagram" draws it for a plan window of a
// given client size: a PNG of the window's bitmap, or the same drawing as vectors in SVG or PDF.
#pragma once

#include <QByteArray>
#include <QSize>
#include <optional>

#include "diagrams/DrawingFile.h"
#include "diagrams/PlanDrawing.h"
#include "diagrams/PlanState.h"
#include "solar/Site.h"
#include "solar/SunModel.h"

namespace kavintor::diagrams {

// The file's bytes, or nothing when the record has no "X1" (its notice has then been given).
// The drawing runs `calculate` as the window's does; its errors and the record's propagate.
std::optional<QByteArray> planFileBytes(DrawingFileKind kind, const solar::Site& record,
                                        const PlanState& plan, QSize clientSize,
                                        const CalculateSun& calculate, solar::SunModel model);

}  // namespace kavintor::diagrams
