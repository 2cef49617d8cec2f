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
  if (!preparePlan(record, planState(), window.clientSize())) return;
  window.setDayNote(dayNote(record, model));
  const std::optional<PlanLayout> layout = preparePlan(record, planState(), window.clientSize());
  const char separator = platform::localeDecimalSeparator();
  const PlanPicture picture =
      computePlan(*layout, record, calculate, solar::solarState(), separator, model);
  // Sized again later, the plan is drawn with the sun this drawing's calculation found.
  window.showPlan(planPainting(picture),
                  planForSize(record, planState(), solar::solarState(), separator, model));
}

}  // namespace kavintor::diagrams
