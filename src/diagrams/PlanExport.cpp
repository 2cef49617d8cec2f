// SPDX-License-Identifier: Apache-2.0
#include "diagrams/PlanExport.h"

#include "platform/data/NumberFormat.h"
#include "platform/ui/Canvas.h"

namespace kavintor::diagrams {

// Works the plan out once as values, then hands drawingFileBytes two ways of drawing them, a
// bitmap and vectors, so both kinds of file show the same picture. A record that preparePlan
// refuses ends here, before calculate has run.
std::optional<QByteArray> planFileBytes(DrawingFileKind kind, const solar::Site& record,
                                        const PlanState& plan, QSize clientSize,
                                        const CalculateSun& calculate, solar::SunModel model) {
  const auto layout = preparePlan(record, plan, clientSize);
  if (!layout) return std::nullopt;
  const PlanPicture picture =
      computePlan(*layout, record, calculate, platform::localeDecimalSeparator(), model);
  const QSize size(picture.widthPx, picture.heightPx);
  // Both lambdas refer to picture by reference, so they must run before this function returns.
  const auto bitmap = [&] { return drawPlan(picture); };
  const auto vectors = [&](platform::Canvas& canvas) {
    canvas.fillRect(0, 0, size.width(), size.height());  // white, like a new bitmap
    paintPlan(canvas, picture);
  };
  return drawingFileBytes(kind, {size, QStringLiteral("Plan View of Shadow"), bitmap, vectors});
}

}  // namespace kavintor::diagrams
