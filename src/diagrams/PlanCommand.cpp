// SPDX-License-Identifier: Apache-2.0
// The shadow diagram command: draw, then show.
#include "diagrams/PlanCommand.h"

#include "diagrams/DayNote.h"
#include "platform/data/NumberFormat.h"

namespace kavintor::diagrams {

void drawShadowDiagram(const solar::Site& record, PlanWindow& window, const CalculateSun& calculate,
                       solar::SunModel model) {
  // Checked first (the notice, a largest X of 0); then the word under the picture, which takes
  // its height from the client area the plan is laid out in.
  if (!preparePlan(record, window.state(), window.clientSize())) return;
  window.setDayNote(dayNote(record, model));
  const std::optional<PlanLayout> layout = preparePlan(record, window.state(), window.clientSize());
  const char separator = platform::localeDecimalSeparator();
  // The sun this drawing's calculation found draws the plan again when the window is sized.
  solar::SolarState sun;
  const PlanPicture picture = computePlan(
      *layout, record, [&] { return sun = calculate(); }, separator, model);
  window.showPlan(planPainting(picture),
                  planForSize(record, window.state(), sun, separator, model));
}

}  // namespace kavintor::diagrams
