// SPDX-License-Identifier: Apache-2.0
// The shadow diagram command: draw, then show.
#include "diagrams/PlanCommand.h"

namespace kavintor::diagrams {

void drawShadowDiagram(const solar::Site& record, PlanWindow& window, const CalculateSun& calculate,
                       solar::SunModel model) {
  const std::optional<QImage> picture =
      drawPlan(record, window.state(), window.clientSize(), calculate, model);
  if (picture) window.showPlan(*picture);
}

}  // namespace kavintor::diagrams
