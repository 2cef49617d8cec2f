// SPDX-License-Identifier: Apache-2.0
// The shadow plan drawing, step by step.
#include "diagrams/PlanDrawing.h"

#include "diagrams/PreciseSunNote.h"

#include <QString>

#include "diagrams/PlanLabels.h"
#include "platform/data/NumberFormat.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/MessageService.h"
#include "shading/SiteGeometry.h"

namespace kavintor::diagrams {
namespace {

// Pen width of the outline and the shadow, pixels.
constexpr int kPlanLineWidthPx = 2;

void textOut(platform::Canvas& canvas, const PlanLabel& label) {
  canvas.textOut(label.topLeft.col, label.topLeft.row, QString::fromStdString(label.text));
}

void drawAxes(platform::Canvas& canvas, const PlanLayout& layout, char separator) {
  const PlanFrame& frame = layout.frame;
  canvas.moveTo(frame.OriginX, layout.heightPx);
  canvas.lineTo(frame.OriginX, 0);
  canvas.moveTo(0, frame.HalfHeight);
  canvas.lineTo(kPlanImageWidthPx, frame.HalfHeight);
  for (const PlanLabel& label : axisLabels(frame, layout.maxX, separator)) textOut(canvas, label);
}

// The outline is left open; it runs from point 1 to the last point before the first X that is 0
// or less.
void drawOutline(platform::Canvas& canvas, const PlanLayout& layout) {
  const PixelPoint start = outlinePixel(layout.points, 0, layout.frame, layout.maxX, false);
  canvas.moveTo(start.col, start.row);
  canvas.setPenWidth(kPlanLineWidthPx);
  for (int i = 1; i <= outlineLineEnds(layout.points); ++i) {
    const PixelPoint end = outlinePixel(layout.points, i, layout.frame, layout.maxX, true);
    canvas.lineTo(end.col, end.row);
  }
}

// Text output leaves the pen at the end of the text; the pen goes back to the shadow point so
// that the next shadow line starts there.
void labelShadowPoint(platform::Canvas& canvas, const ShadowPoint& shadow, const PlanFrame& frame,
                      char separator) {
  const QPoint pen = canvas.penPos();
  textOut(canvas, shadowLabel(shadow, frame, separator));
  canvas.setPenPos(pen);
}

void drawShadow(platform::Canvas& canvas, const PlanLayout& layout, const SunOnPlan& sun,
                char separator) {
  const ObstructionPoints& p = layout.points;
  for (int i = 0; i < shadowPointCount(p); ++i) {
    const ShadowPoint shadow = shadowPoint(p.X[i], p.Y[i], p.Z[i], layout.frame, layout.maxX, sun);
    const int col = planPixel(shadow.ShadowCol);
    const int row = planPixel(shadow.ShadowRow);
    if (i == 0)
      canvas.moveTo(col, row);
    else
      canvas.lineTo(col, row);
    // A corner on the ground is its own shadow and needs no label.
    if (p.Z[i] > 0) labelShadowPoint(canvas, shadow, layout.frame, separator);
  }
}

}  // namespace

std::optional<PlanLayout> preparePlan(const solar::Site& record, const PlanState& plan,
                                      QSize clientSize) {
  if (record.firstCornerEmpty) {
    platform::messages().show(kMissingPointsCaption, kMissingPointsNotice,
                              platform::MessageIcon::Error);
    return std::nullopt;
  }
  PlanLayout layout;
  layout.points = readObstructionPoints(record);
  layout.maxX = largestX(layout.points);
  layout.frame = planFrame(clientSize.width(), clientSize.height(), layout.maxX, plan);
  layout.heightPx = clientSize.height();
  return layout;
}

void paintPlan(platform::Canvas& canvas, const PlanLayout& layout, const solar::Site& record,
               const CalculateSun& calculate, const solar::SolarState& sun, char separator,
               solar::SunModel model) {
  drawAxes(canvas, layout, separator);
  drawOutline(canvas, layout);
  calculate();
  SunOnPlan onPlan;
  onPlan.ElevationRad = sun.ElevationRad;
  onPlan.ClampedSin = clampedSin(sun.ElevationRad);
  onPlan.BearingDelta = bearingDelta(sun.AzimuthRad, shading::correctedWallBearingRad(record.wall));
  canvas.setBold(true);
  drawShadow(canvas, layout, onPlan, separator);
  if (model == solar::SunModel::Precise)
    notePreciseSun(canvas, kPlanImageWidthPx, layout.heightPx, NoteCorner::BottomRight);
}

std::optional<QImage> drawPlan(const solar::Site& record, const PlanState& plan,
                               QSize clientSize, const CalculateSun& calculate,
                               const solar::SolarState& sun, solar::SunModel model) {
  const std::optional<PlanLayout> layout = preparePlan(record, plan, clientSize);
  if (!layout) return std::nullopt;
  QImage bitmap = platform::Canvas::createBitmap(kPlanImageWidthPx, layout->heightPx);
  {
    platform::Canvas canvas(bitmap);
    paintPlan(canvas, *layout, record, calculate, sun, platform::localeDecimalSeparator(), model);
  }
  return bitmap;
}

}  // namespace kavintor::diagrams
