// SPDX-License-Identifier: Apache-2.0
#include "diagrams/PlanExport.h"

#include "platform/data/NumberFormat.h"
#include "platform/ui/Canvas.h"

namespace kavintor::diagrams {

std::optional<QByteArray> planFileBytes(DrawingFileKind kind, const solar::SiteRecord& record,
                                        const PlanState& plan, QSize clientSize,
                                        const CalculateSun& calculate, solar::SunModel model) {
  const auto layout = preparePlan(record, plan, clientSize);
  if (!layout) return std::nullopt;
  const QSize size(kPlanImageWidthPx, layout->heightPx);
  const auto paint = [&](platform::Canvas& canvas) {
    paintPlan(canvas, *layout, record, calculate, solar::solarState(),
              platform::localeDecimalSeparator(), model);
  };
  const auto bitmap = [&] {
    QImage image = platform::Canvas::createBitmap(size.width(), size.height());
    platform::Canvas canvas(image);
    paint(canvas);
    canvas.end();
    return image;
  };
  const auto vectors = [&](platform::Canvas& canvas) {
    canvas.fillRect(0, 0, size.width(), size.height());  // white, like a new bitmap
    paint(canvas);
  };
  return drawingFileBytes(kind, {size, QStringLiteral("Plan View of Shadow"), bitmap, vectors});
}

}  // namespace kavintor::diagrams
