// SPDX-License-Identifier: Apache-2.0
// "Draw shadow diagram": the main window's command that draws the shadow plan of the current
// record at the plan window's client size and shows it in the plan window.
#pragma once

#include "diagrams/PlanDrawing.h"
#include "diagrams/PlanWindow.h"

namespace kavintor::diagrams {

// Draws with the window's plan state and the calculation `calculate` runs; shows the plan window
// with the new picture. A record without "X1" gets its notice and nothing else; errors (a largest X
// of 0, a column the table lacks, an error of the calculation) propagate before the window is shown
// or given a new picture. `model` is the one calculate uses (a precise plan says so in a corner).
void drawShadowDiagram(const solar::Site& record, PlanWindow& window, const CalculateSun& calculate,
                       solar::SunModel model = solar::SunModel::Classic);

}  // namespace kavintor::diagrams
