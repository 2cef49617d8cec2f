// SPDX-License-Identifier: Apache-2.0
// The shadow plan drawing, step by step.
#include "diagrams/PlanDrawing.h"

#include <QString>
#include <algorithm>

#include "diagrams/PlanLabels.h"
#include "diagrams/Polyline.h"
#include "diagrams/PreciseSunNote.h"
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

void drawAxes(platform::Canvas& canvas, const PlanPicture& picture) {
  const PlanFrame& frame = picture.frame;
  canvas.moveTo(frame.OriginX, picture.heightPx);
  canvas.lineTo(frame.OriginX, 0);
  canvas.moveTo(0, frame.HalfHeight);
  canvas.lineTo(picture.widthPx, frame.HalfHeight);
  for (const PlanLabel& label : picture.axisLabels) textOut(canvas, label);
}

// Text output leaves the pen at the end of the text; the pen goes back to the shadow point so
// that the next shadow line starts there.
void drawShadow(platform::Canvas& canvas, const std::vector<ShadowMark>& shadow) {
  for (std::size_t i = 0; i < shadow.size(); ++i) {
    const PixelPoint at = shadow[i].at;
    if (i == 0)
      canvas.moveTo(at.col, at.row);
    else
      canvas.lineTo(at.col, at.row);
    if (!shadow[i].label) continue;
    const QPoint pen = canvas.penPos();
    textOut(canvas, *shadow[i].label);
    canvas.setPenPos(pen);
  }
}

// The outline is left open; it runs from point 1 to the last point before the first X that is 0
// or less.
std::vector<QPoint> outlinePixels(const PlanLayout& layout) {
  std::vector<QPoint> outline;
  // The bound is inclusive because a line needs a start as well as an end: 3 line ends take points
  // 0 to 3, four pixels joined by three lines, and 0 line ends leave the start point alone.
  for (int i = 0; i <= outlineLineEnds(layout.points); ++i) {
    const PixelPoint at = outlinePixel(layout.points, i, layout.frame, layout.maxX, i > 0);
    outline.emplace_back(at.col, at.row);
  }
  return outline;
}

// Projects the corners through the same frame and largest X as the outline, so both share one
// scale. The marks keep the corners' order, which is the order drawShadow joins them in.
std::vector<ShadowMark> shadowMarks(const PlanLayout& layout, const SunOnPlan& sun,
                                    char separator) {
  const ObstructionPoints& p = layout.points;
  std::vector<ShadowMark> marks;
  for (int i = 0; i < shadowPointCount(p); ++i) {
    const ShadowPoint shadow = shadowPoint(p.X[i], p.Y[i], p.Z[i], layout.frame, layout.maxX, sun);
    ShadowMark mark;
    mark.at.col = planPixel(shadow.ShadowCol);
    mark.at.row = planPixel(shadow.ShadowRow);
    // A corner on the ground is its own shadow and needs no label.
    if (p.Z[i] > 0) mark.label = shadowLabel(shadow, layout.frame, separator);
    marks.push_back(mark);
  }
  return marks;
}

}  // namespace

// Gathers what the plan needs before the sun is known, so a caller can stop here without running a
// calculation. It shows the notice itself when it returns nothing, and callers need not report it
// again.
std::optional<PlanLayout> preparePlan(const solar::Site& record, const PlanState& plan,
                                      QSize clientSize) {
  if (record.firstCornerEmpty) {
    platform::messages().show(kMissingPointsCaption, kMissingPointsNotice,
                              platform::MessageIcon::Error);
    return std::nullopt;
  }
  PlanLayout layout;
  layout.points = readObstructionPoints(record);
  // The points must be read first: their largest X goes into the frame that everything else is
  // placed by.
  layout.maxX = largestX(layout.points);
  layout.frame = planFrame(clientSize.width(), clientSize.height(), layout.maxX, plan);
  layout.heightPx = clientSize.height();
  // The picture is at least kPlanImageWidthPx wide even in a narrower window, but the frame above
  // is still laid out for the actual client width.
  layout.widthPx = std::max(kPlanImageWidthPx, clientSize.width());
  return layout;
}

// Builds the picture as plain data without painting, so one result can be painted any number of
// times. The corners come from the layout; the site serves only for the wall bearing.
PlanPicture computePlan(const PlanLayout& layout, const solar::Site& site,
                        const CalculateSun& calculate, char separator, solar::SunModel model) {
  PlanPicture picture;
  picture.heightPx = layout.heightPx;
  picture.widthPx = layout.widthPx;
  picture.frame = layout.frame;
  picture.axisLabels = axisLabels(layout.frame, layout.maxX, separator, layout.widthPx);
  picture.outline = outlinePixels(layout);
  // Runs once per picture, after the parts that do not depend on the sun; an exception from it
  // leaves the caller without a picture.
  const solar::SolarState sun = calculate();
  SunOnPlan onPlan;
  onPlan.ElevationRad = sun.ElevationRad;
  onPlan.ClampedSin = clampedSin(sun.ElevationRad);
  // Shadows are placed relative to the wall, so the sun's azimuth is taken against the corrected
  // wall bearing, both in radians.
  onPlan.BearingDelta = bearingDelta(sun.AzimuthRad, shading::correctedWallBearingRad(site.wall));
  picture.shadow = shadowMarks(layout, onPlan, separator);
  // Taken from the parameter, not from the calculation's result, so the caller must pass the model
  // that calculate really uses or the note will not match the shadow.
  picture.preciseSun = model == solar::SunModel::Precise;
  return picture;
}

// Pen width and bold stay in force once set, so the order matters: the axes and their labels come
// before either changes, the outline gets the wide pen, and bold starts only with the shadow's
// labels.
void paintPlan(platform::Canvas& canvas, const PlanPicture& picture) {
  drawAxes(canvas, picture);
  canvas.setPenWidth(kPlanLineWidthPx);
  drawPolyline(canvas, picture.outline);
  canvas.setBold(true);
  drawShadow(canvas, picture.shadow);
  if (picture.preciseSun)
    notePreciseSun(canvas, picture.widthPx, picture.heightPx, NoteCorner::BottomRight);
}

QImage drawPlan(const PlanPicture& picture) {
  QImage bitmap = platform::Canvas::createBitmap(picture.widthPx, picture.heightPx);
  {
    // The inner block destroys the canvas before the bitmap is returned, so nothing is still
    // painting on the image by then.
    platform::Canvas canvas(bitmap);
    paintPlan(canvas, picture);
  }
  return bitmap;
}

platform::Painting planPainting(const PlanPicture& picture) {
  // The picture is captured by value because the painting can run after the caller's own picture
  // is gone.
  return {QSize(picture.widthPx, picture.heightPx),
          [picture](platform::Canvas& canvas) { paintPlan(canvas, picture); }};
}

// Copies the record, the plan state and the sun, so later changes to them do not reach a plan that
// is merely resized. The sun must already be calculated when this is called.
PlanForSize planForSize(const solar::Site& record, const PlanState& plan,
                        const solar::SolarState& sun, char separator, solar::SunModel model) {
  return [record, plan, sun, separator, model](QSize clientSize) {
    const std::optional<PlanLayout> layout = preparePlan(record, plan, clientSize);
    if (!layout) return platform::Painting{};
    // A constant takes the place of the calculation, so resizing works out the layout and shadow
    // again but never the sun.
    return planPainting(computePlan(
        *layout, record, [sun] { return sun; }, separator, model));
  };
}

// Does all the steps in one call, with the locale's decimal separator; calculate does not run when
// the record has no first corner.
std::optional<QImage> drawPlan(const solar::Site& record, const PlanState& plan, QSize clientSize,
                               const CalculateSun& calculate, solar::SunModel model) {
  const std::optional<PlanLayout> layout = preparePlan(record, plan, clientSize);
  if (!layout) return std::nullopt;
  return drawPlan(
      computePlan(*layout, record, calculate, platform::localeDecimalSeparator(), model));
}

}  // namespace kavintor::diagrams
