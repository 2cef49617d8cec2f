// SPDX-License-Identifier: Apache-2.0
// The texts of the shadow plan: the axis labels and the label of each shadow point, each an X, Y
// pair in the user's unit of length, written with the locale's decimal separator.
#pragma once

#include <string>
#include <vector>

#include "diagrams/PlanGeometry.h"

namespace kavintor::diagrams {

// A text and the pixel of its top-left corner.
struct PlanLabel {
  std::string text;
  PixelPoint topLeft;
  bool operator==(const PlanLabel&) const = default;
};

// The six axis labels in drawing order: the observer, the X of the top row (maxX in the general
// format), "+X axis", "+Y axis", and the Y of the picture's left and right edges on the
// observer's row (fixed format, one decimal).
// `widthPx`: the picture's width, whose right edge the right-hand label measures.
std::vector<PlanLabel> axisLabels(const PlanFrame& frame, float maxX, char decimalSeparator,
                                  int widthPx = kPlanImageWidthPx);

// The label of one shadow point: its X and Y in plan units (fixed format, one decimal), joined by
// a comma, placed up and to the left of the point so that it does not cover it.
PlanLabel shadowLabel(const ShadowPoint& shadow, const PlanFrame& frame, char decimalSeparator);

}  // namespace kavintor::diagrams
