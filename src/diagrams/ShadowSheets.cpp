// SPDX-License-Identifier: Apache-2.0
#include "diagrams/ShadowSheets.h"

#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <limits>

#include "diagrams/ShadowSummary.h"
#include "shading/ClockText.h"
#include "shading/PlaneShadows.h"
#include "solar/Calendar.h"

namespace kavintor::diagrams {
namespace {

using shading::Region;

// Colours of the shadows and of the obstructions by their status.
const QColor kBothGrey(170, 170, 170);
// Shared by the additional shadow, the proposed obstructions and the notes in the frame, so a
// change here alters all three and their entries in the legend.
const QColor kAdditionalRed(200, 0, 0);
const QColor kAdditionalTint(250, 214, 214);
const QColor kReturnedBlue(30, 90, 200);
const QColor kReturnedTint(200, 222, 250);
const QColor kAreaGreen(0, 110, 40);
const QColor kRemovedGrey(110, 110, 110);
// One colour a time on the summary sheet, repeated after eight.
const QColor kHourColours[] = {{0, 90, 180},  {200, 0, 0},   {0, 140, 60},  {150, 60, 170},
                               {210, 120, 0}, {0, 150, 160}, {120, 80, 40}, {80, 80, 80}};

// Measured along the horizontal; because the lines run at 45 degrees, the gap square to them is
// 1.5 / √2, about 1.06 mm.
constexpr double kHatchSpacingMm = 1.5;

// Converts paper millimetres to the painter's units. A length read back from a QRectF or from
// Column::y is already in painter units and must not go through here again.
double mm(double millimetres) { return millimetres * kSheetUnitsPerMm; }

QPointF at(const SheetPoint& p) { return {mm(p.x), mm(p.y)}; }

// Takes a scene point the whole way: the layout maps it to millimetres on the paper, then the
// other overload maps those to painter units.
QPointF at(const SheetLayout& layout, const shading::Xy& p) { return at(layout.toSheet(p)); }

QRectF box(const SheetRect& r) { return {mm(r.left), mm(r.top), mm(r.width), mm(r.height)}; }

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The width is in millimetres on the paper. Flat caps end a stroke exactly at its last point, and
// Qt measures dash patterns in pen widths, so a wider dashed pen also has longer dashes.
QPen pen(const QColor& colour, double widthMm, Qt::PenStyle style = Qt::SolidLine) {
  QPen p(colour, mm(widthMm), style, Qt::FlatCap, Qt::MiterJoin);
  return p;
}

// The text height is set in pixels, which here are painter units, so it follows the sheet and not
// the device's resolution. Qt needs a whole number above zero, hence the rounding and the floor of
// 1.
void setFont(QPainter& painter, double heightMm, bool bold = false) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(mm(heightMm)))));
  font.setBold(bold);
  painter.setFont(font);
}

QPainterPath regionPath(const SheetLayout& layout, const Region& region) {
  QPainterPath path;
  // With the winding rule, a ring that runs the opposite way inside another cancels it and stays
  // open as a hole, while overlapping rings that run the same way stay filled. The direction of
  // the rings therefore matters.
  path.setFillRule(Qt::WindingFill);
  for (const auto& ring : region.rings) {
    if (ring.empty()) continue;
    path.moveTo(at(layout, ring.front()));
    for (std::size_t i = 1; i < ring.size(); ++i) path.lineTo(at(layout, ring[i]));
    path.closeSubpath();
  }
  return path;
}

void hatch(QPainter& painter, const QPainterPath& path, const QColor& colour) {
  painter.save();
  // Intersecting keeps the clip already in force, such as the plan's frame; the restore at the end
  // brings that clip and the caller's pen back.
  painter.setClipPath(path, Qt::IntersectClip);
  painter.setPen(pen(colour, 0.25));
  const QRectF r = path.boundingRect();
  // Each line climbs by the box's height while moving right by the same amount, so the first must
  // start one height left of the box to reach its top left corner. For a box 10 mm wide and 6 mm
  // high with its left at 0, the starts run from -6 to 9 mm in steps of 1.5, which makes 11 lines.
  const double step = mm(kHatchSpacingMm);
  // Lines rising to the right at 45 degrees across the whole bounding box.
  for (double s = r.left() - r.height(); s <= r.right(); s += step)
    painter.drawLine(QPointF(s, r.bottom()), QPointF(s + r.height(), r.top()));
  painter.restore();
}

// ---- what a sheet shows in its frame ----

void paintMomentShadows(QPainter& painter, const ShadowSheets& sheets, const MomentSheet& m) {
  const SheetLayout& l = sheets.layout;
  painter.setPen(Qt::NoPen);
  // Without a comparison makeShadowSheets fills only `shadow`; the regions used further down stay
  // empty, so this branch must return before them.
  if (!sheets.study.compare) {
    painter.setBrush(kBothGrey);
    painter.drawPath(regionPath(l, m.shadow));
    return;
  }
  painter.setBrush(kBothGrey);
  painter.drawPath(regionPath(l, m.both));
  const QPainterPath returned = regionPath(l, m.returned);
  painter.setBrush(kReturnedTint);
  painter.setPen(pen(kReturnedBlue, 0.3, Qt::DashLine));
  painter.drawPath(returned);
  const QPainterPath additional = regionPath(l, m.additional);
  // The additional shadow takes three passes over the same path: tint, hatching, then the outline.
  // The outline comes last so that the hatch lines do not run over it.
  painter.setBrush(kAdditionalTint);
  painter.setPen(Qt::NoPen);
  painter.drawPath(additional);
  hatch(painter, additional, kAdditionalRed);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(pen(kAdditionalRed, 0.35));
  painter.drawPath(additional);
}

QColor statusColour(shading::ObstructionStatus status) {
  // There is no default case, so a compiler can warn when a status is added. Removed leaves the
  // switch and shares the final return, which also gives the function a value on every path.
  switch (status) {
    case shading::ObstructionStatus::Existing: return Qt::black;
    case shading::ObstructionStatus::Proposed: return kAdditionalRed;
    case shading::ObstructionStatus::Removed: break;
  }
  return kRemovedGrey;
}

Qt::PenStyle statusStyle(shading::ObstructionStatus status) {
  return status == shading::ObstructionStatus::Removed ? Qt::DashLine : Qt::SolidLine;
}

void label(QPainter& painter, const QPointF& where, const QString& text, double heightMm = 2.2) {
  setFont(painter, heightMm);
  painter.setPen(Qt::black);
  // The point passed is where the text's baseline starts. Since y grows down the page, the
  // negative offset lifts the words 0.8 mm above the spot they name.
  painter.drawText(where + QPointF(mm(0.8), -mm(0.8)), text);
}

void paintObstruction(QPainter& painter, const SheetLayout& l, const shading::Obstruction& o) {
  const QColor colour = statusColour(o.status);
  const Qt::PenStyle style = statusStyle(o.status);
  // The shape held by the variant decides the drawing. Outlines and blocks without corners are
  // skipped, and a shape that matches none of the branches draws nothing.
  if (const auto* outline = std::get_if<shading::OutlineShape>(&o.shape)) {
    if (outline->corners.empty()) return;
    QPolygonF line;
    for (const auto& c : outline->corners) line << at(l, {c.x, c.y});
    painter.setBrush(Qt::NoBrush);
    // A closed outline is joined from its last corner back to its first. An open one is left as a
    // run of segments and gets the heavier stroke.
    painter.setPen(pen(colour, outline->closed ? 0.35 : 0.6, style));
    if (outline->closed)
      painter.drawPolygon(line);
    else
      painter.drawPolyline(line);
  } else if (const auto* block = std::get_if<shading::BlockShape>(&o.shape)) {
    if (block->footprint.empty()) return;
    QPolygonF footprint;
    for (const auto& p : block->footprint) footprint << at(l, p);
    // A building hides the ground below it; one to be removed shows what it casts today.
    painter.setBrush(o.status == shading::ObstructionStatus::Removed ? QBrush(Qt::NoBrush)
                                                                     : QBrush(Qt::white));
    painter.setPen(pen(colour, 0.5, style));
    painter.drawPolygon(footprint);
  } else if (const auto* tree = std::get_if<shading::TreeShape>(&o.shape)) {
    const QPointF centre = at(l, tree->at);
    // The crown is drawn to scale: at 1:200 a metre takes 5 mm, so a crown radius of 3 m becomes
    // 15 mm on the paper.
    const double r = mm(tree->crownRadius * l.mmPerUnit);
    painter.setBrush(Qt::NoBrush);
    // Trees are normally dash-dotted, unlike the other shapes, so the status style cannot be used
    // as it is; plain dashes still mean that the tree is to be removed.
    painter.setPen(
        pen(colour, 0.3,
            o.status == shading::ObstructionStatus::Removed ? Qt::DashLine : Qt::DashDotLine));
    painter.drawEllipse(centre, r, r);
    // The centre mark is 1 mm across at any scale, so it stays visible when the crown is drawn
    // very small.
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, mm(0.5), mm(0.5));
  }
  // A far horizon has no place on a plan.
}

// Names go on after every outline, so that no footprint covers another's name.
void labelObstruction(QPainter& painter, const SheetLayout& l, const shading::Obstruction& o) {
  // Outlines are named at their first corner, blocks in their middle and trees at their centre. A
  // far horizon is not drawn on the plan and gets no name either.
  if (const auto* outline = std::get_if<shading::OutlineShape>(&o.shape)) {
    if (!outline->corners.empty())
      label(painter, at(l, {outline->corners[0].x, outline->corners[0].y}), qs(o.name));
  } else if (const auto* block = std::get_if<shading::BlockShape>(&o.shape)) {
    if (block->footprint.empty()) return;
    QPolygonF footprint;
    for (const auto& p : block->footprint) footprint << at(l, p);
    // This is the middle of the bounding box and not of the shape itself, so for an L-shaped
    // footprint the name may fall outside the walls.
    const QPointF middle = footprint.boundingRect().center();
    setFont(painter, 2.2);
    painter.setPen(statusColour(o.status));
    painter.drawText(
        QRectF(middle - QPointF(mm(20), mm(3)), QSizeF(mm(40), mm(6))), Qt::AlignCenter,
        qs(o.name) + "\n" + QStringLiteral("top %1").arg(qs(shading::numberText(block->top))));
  } else if (const auto* tree = std::get_if<shading::TreeShape>(&o.shape)) {
    label(painter, at(l, tree->at), qs(o.name));
  }
}

void paintObserver(QPainter& painter, const SheetLayout& l) {
  painter.setPen(pen(Qt::black, 0.9));
  // The observer is the origin of the scene's frame, and the wall runs along y, which lies across
  // the sheet. The stub is two scene units long, so it changes with the scale, whereas the dot on
  // it has a fixed size.
  painter.drawLine(at(l, {0, -1}), at(l, {0, 1}));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawEllipse(at(l, {0, 0}), mm(0.8), mm(0.8));
  label(painter, at(l, {0, 0}), QStringLiteral("Observer at the wall"));
}

QPointF polygonMiddle(const SheetLayout& l, const shading::Ring& polygon) {
  // Gives the centre of the bounding box on the sheet. An empty polygon would give the sheet's
  // corner, so paintAreas skips those first.
  QPolygonF p;
  for (const auto& c : polygon) p << at(l, c);
  return p.boundingRect().center();
}

void paintAreas(QPainter& painter, const ShadowSheets& sheets,
                const shading::ShadowMoment* moment) {
  const SheetLayout& l = sheets.layout;
  for (std::size_t k = 0; k < sheets.areas.size(); ++k) {
    const auto& area = sheets.areas[k];
    if (area.polygon.empty()) continue;
    QPolygonF outline;
    for (const auto& p : area.polygon) outline << at(l, p);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen(kAreaGreen, 0.4, Qt::DashDotLine));
    painter.drawPolygon(outline);
    const QPointF middle = polygonMiddle(l, area.polygon);
    QString text = qs(area.name);
    // `moment` is null on a summary sheet, which then shows the name alone. The results are
    // matched to the areas by position, so both lists must keep the same order.
    if (moment && k < moment->areas.size())
      text += "\n" + qs(areaSunText(moment->areas[k], sheets.study.compare));
    setFont(painter, 2.4, true);
    const QRectF where(middle - QPointF(mm(30), mm(4)), QSizeF(mm(60), mm(8)));
    // A pale ground under the words keeps them legible over hatching.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 190));
    // `where` only centres the words; the ground is cut to the rectangle they really occupy, so no
    // more of the shadow is paled than needed.
    painter.drawRect(painter.boundingRect(where, Qt::AlignCenter, text));
    painter.setPen(kAreaGreen);
    painter.drawText(where, Qt::AlignCenter, text);
  }
}

void paintPlanFurniture(QPainter& painter, const ShadowSheets& sheets,
                        const shading::ShadowMoment* moment) {
  // The order matters. The white fill of a block covers what was painted before it, so the areas
  // and the observer follow the obstructions, and the shadows must already be on the sheet.
  for (const auto& o : sheets.obstructions) paintObstruction(painter, sheets.layout, o);
  for (const auto& o : sheets.obstructions) labelObstruction(painter, sheets.layout, o);
  paintAreas(painter, sheets, moment);
  paintObserver(painter, sheets.layout);
}

void frameNote(QPainter& painter, const SheetLayout& l, int line, const QString& text) {
  setFont(painter, 2.6, true);
  const QRectF frame = box(l.frame);
  const QRectF where(frame.left() + mm(2), frame.bottom() - mm(2 + 4.0 * (line + 1)),
                     frame.width() - mm(4), mm(4));
  const QRectF used = painter.boundingRect(where, Qt::AlignLeft | Qt::AlignVCenter, text);
  painter.setPen(Qt::NoPen);
  // This white brush is still set on return, so a caller that goes on to draw an outline must
  // clear it first.
  painter.setBrush(Qt::white);
  painter.drawRect(used.adjusted(-mm(0.5), 0, mm(0.5), 0));
  painter.setPen(kAdditionalRed);
  painter.drawText(where, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// ---- the title column ----

struct Column {
  // Held by reference, so a Column must not outlive the painter. The helpers below change its pen,
  // font and brush without putting them back.
  QPainter& painter;
  QRectF area;
  // The writing position in painter units, not millimetres. It moves down as things are added, so
  // the order of the calls is the order down the column.
  double y;

  void line(const QString& text, double heightMm = 2.6, bool bold = false) {
    setFont(painter, heightMm, bold);
    painter.setPen(Qt::black);
    // The 40 mm are only room for wrapping. The position moves on by the height the wrapped text
    // really takes, so a long address pushes down what follows it.
    const QRectF where(area.left() + mm(2), y, area.width() - mm(4), mm(40));
    const QRectF used = painter.boundingRect(where, Qt::AlignLeft | Qt::TextWordWrap, text);
    painter.drawText(where, Qt::AlignLeft | Qt::TextWordWrap, text);
    y += used.height() + mm(0.6);
  }
  void gap(double millimetres) { y += mm(millimetres); }
  void rule() {
    painter.setPen(pen(Qt::black, 0.25));
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    y += mm(1.5);
  }
};

QString sceneText(const ShadowSheets& sheets) {
  int existing = 0, proposed = 0, removed = 0;
  for (const auto& o : sheets.obstructions) {
    // A far horizon is not drawn on the plan, so it is left out of the counts as well. The others
    // counted include both the record's own obstructions and the scene's.
    if (std::holds_alternative<shading::FarHorizonShape>(o.shape)) continue;
    switch (o.status) {
      case shading::ObstructionStatus::Existing: ++existing; break;
      case shading::ObstructionStatus::Proposed: ++proposed; break;
      case shading::ObstructionStatus::Removed: ++removed; break;
    }
  }
  const QString counts = QStringLiteral("%1 existing, %2 proposed, %3 to be removed")
                             .arg(existing)
                             .arg(proposed)
                             .arg(removed);
  return sheets.study.compare
             ? QStringLiteral("Scene: existing against proposed (%1)").arg(counts)
             : QStringLiteral("Scene: as proposed, no comparison (%1)").arg(counts);
}

void paintNorthPoint(QPainter& painter, const QPointF& centre, double angleDeg) {
  const double r = mm(9);
  painter.setPen(pen(Qt::black, 0.3));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, r, r);
  painter.save();
  painter.translate(centre);
  // QPainter turns clockwise for positive angles on a page whose y runs down, which matches
  // northPointAngleDeg: 90 makes the arrow point to the right.
  painter.rotate(angleDeg);
  QPolygonF arrow;
  arrow << QPointF(0, -r) << QPointF(mm(2.6), mm(3)) << QPointF(0, mm(1.5))
        << QPointF(-mm(2.6), mm(3));
  painter.setBrush(Qt::black);
  painter.drawPolygon(arrow);
  setFont(painter, 3.5, true);
  // The letter turns with the arrow and stands outside the circle, reaching 14 mm from the centre.
  // Whoever places the north point must leave about that much room around it.
  painter.drawText(QRectF(-mm(3), -r - mm(5), mm(6), mm(4.5)), Qt::AlignCenter,
                   QStringLiteral("N"));
  painter.restore();
}

void paintScaleBar(QPainter& painter, const QPointF& start, const ScaleBar& bar,
                   shading::LengthUnit unit) {
  // The length is divided evenly: a bar of 50 mm with 5 divisions has boxes of 10 mm. They
  // alternate, starting with black at zero.
  const double part = mm(bar.lengthMm) / bar.divisions;
  painter.setPen(pen(Qt::black, 0.2));
  for (int k = 0; k < bar.divisions; ++k) {
    painter.setBrush(k % 2 ? Qt::white : Qt::black);
    painter.drawRect(QRectF(start.x() + k * part, start.y(), part, mm(2)));
  }
  setFont(painter, 2.4);
  painter.setPen(Qt::black);
  const QString unitName =
      unit == shading::LengthUnit::Foot ? QStringLiteral("ft") : QStringLiteral("m");
  // Both captions are centred on the ends of the bar, so they stick out beyond it on either side.
  painter.drawText(QRectF(start.x() - mm(5), start.y() + mm(2.3), mm(10), mm(3)), Qt::AlignCenter,
                   QStringLiteral("0"));
  painter.drawText(
      QRectF(start.x() + mm(bar.lengthMm) - mm(10), start.y() + mm(2.3), mm(20), mm(3)),
      Qt::AlignCenter, qs(shading::numberText(bar.length)) + " " + unitName);
}

void swatch(Column& c, const QBrush& fill, const QPen& outline, const QString& text,
            bool hatched = false) {
  // The sample runs from 2 to 9 mm and the text starts at 11 mm. lineSwatch uses the same
  // positions and the same 4 mm step, so the two kinds of entry line up; change them together.
  const QRectF sample(c.area.left() + mm(2), c.y + mm(0.3), mm(7), mm(3));
  c.painter.setBrush(fill);
  c.painter.setPen(outline);
  c.painter.drawRect(sample);
  if (hatched) {
    QPainterPath path;
    path.addRect(sample);
    hatch(c.painter, path, kAdditionalRed);
  }
  setFont(c.painter, 2.3);
  c.painter.setPen(Qt::black);
  c.painter.drawText(QRectF(sample.right() + mm(2), c.y, c.area.width() - mm(13), mm(3.6)),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
  c.y += mm(4);
}

void lineSwatch(Column& c, const QPen& stroke, const QString& text) {
  const double middle = c.y + mm(1.8);
  c.painter.setPen(stroke);
  c.painter.drawLine(QPointF(c.area.left() + mm(2), middle),
                     QPointF(c.area.left() + mm(9), middle));
  setFont(c.painter, 2.3);
  c.painter.setPen(Qt::black);
  c.painter.drawText(QRectF(c.area.left() + mm(11), c.y, c.area.width() - mm(13), mm(3.6)),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
  c.y += mm(4);
}

void paintLegend(Column& c, const ShadowSheets& sheets, bool summary) {
  c.line(QStringLiteral("Legend"), 2.8, true);
  if (summary) {
    // The first colour stands for whichever colour a time has on the plan; what the entry explains
    // is the solid or dashed stroke.
    lineSwatch(c, pen(kHourColours[0], 0.45), QStringLiteral("Edge of the shadow as proposed"));
    if (sheets.study.compare)
      lineSwatch(c, pen(kHourColours[0], 0.3, Qt::DashLine),
                 QStringLiteral("Edge of the existing shadow"));
  } else if (sheets.study.compare) {
    swatch(c, kBothGrey, Qt::NoPen, QStringLiteral("Shadow, existing and proposed"));
    // The fills and pens are written out again here and must be kept in step with
    // paintMomentShadows.
    swatch(c, kAdditionalTint, pen(kAdditionalRed, 0.35),
           QStringLiteral("Additional shadow of the proposal"), true);
    swatch(c, kReturnedTint, pen(kReturnedBlue, 0.3, Qt::DashLine),
           QStringLiteral("Shadow removed by the proposal"));
  } else {
    swatch(c, kBothGrey, Qt::NoPen, QStringLiteral("Shadow"));
  }
  // The obstruction entries show colour and dash style only. The widths on the plan differ by
  // shape, and trees have a dash-dotted crown.
  lineSwatch(c, pen(Qt::black, 0.5), QStringLiteral("Existing obstruction"));
  lineSwatch(c, pen(kAdditionalRed, 0.5), QStringLiteral("Proposed obstruction"));
  lineSwatch(c, pen(kRemovedGrey, 0.5, Qt::DashLine), QStringLiteral("Obstruction to be removed"));
  lineSwatch(c, pen(kAreaGreen, 0.4, Qt::DashDotLine), QStringLiteral("Area assessed"));
}

void paintTitleStart(Column& c, const ShadowSheets& sheets, const QString& heading) {
  c.line(heading, 4.2, true);
  c.line(qs(sheets.address), 3.0, true);
  c.gap(1);
  c.rule();
}

void paintColumnEnd(Column& c, const ShadowSheets& sheets, std::size_t page) {
  const SheetLayout& l = sheets.layout;
  c.gap(1);
  c.rule();
  c.line(QStringLiteral("Scale 1:%1 on %2 landscape; lengths in %3")
             .arg(l.scale)
             .arg(qs(paperName(l.paper)))
             .arg(sheets.unit == shading::LengthUnit::Foot ? QStringLiteral("feet")
                                                           : QStringLiteral("metres")));
  // The centre lies 14 mm from the column's edge and 15 mm below the writing position, which
  // leaves room for the letter N at whatever angle the arrow takes.
  const QPointF north(c.area.left() + mm(14), c.y + mm(15));
  paintNorthPoint(c.painter, north, northPointAngleDeg(sheets.wall));
  setFont(c.painter, 2.3);
  c.painter.setPen(Qt::black);
  c.painter.drawText(QRectF(c.area.left(), north.y() + mm(10), mm(28), mm(3)), Qt::AlignCenter,
                     QStringLiteral("True north"));
  // The column's width is in painter units but scaleBar expects millimetres. The bar starts 34 mm
  // in, so taking off 40 leaves at least 6 mm at the right for the half of the end caption that
  // passes the bar.
  const ScaleBar bar = scaleBar(l, c.area.width() / kSheetUnitsPerMm - 40);
  paintScaleBar(c.painter, QPointF(c.area.left() + mm(34), north.y() - mm(2)), bar, sheets.unit);
  // Moves past the caption under the north point, which ends 13 mm below its centre, because those
  // items were placed without moving the position.
  c.y = north.y() + mm(15);
  c.line(QStringLiteral("Shadows on the ground level (z = %1). Trees are drawn as the outline "
                        "of their crown's shadow.")
             .arg(qs(shading::numberText(sheets.groundLevel))),
         2.2);
  // Pages are counted from zero inside the program and from one on the paper. The total includes
  // the summary sheets.
  c.line(QStringLiteral("Sheet %1 of %2  ·  Kavintor").arg(page + 1).arg(sheets.pages.size()), 2.2);
}

void paintMomentTitle(QPainter& painter, const ShadowSheets& sheets, const MomentSheet& ms,
                      std::size_t page) {
  const shading::ShadowMoment& m = sheets.study.moments[ms.moment];
  Column c{painter, box(sheets.layout.titleColumn), box(sheets.layout.titleColumn).top()};
  paintTitleStart(c, sheets, QStringLiteral("Shadow diagram"));
  c.line(qs(sheetDateText(m.dayNumber)) + ", " + qs(sheetTimeText(m)), 3.0, true);
  // The azimuth is given only while the sun is up; below the horizon the elevation alone shows how
  // far down it is.
  c.line(m.sunUp ? QStringLiteral("Sun: azimuth %1°, elevation %2°")
                       .arg(qs(shading::fixedText(m.azimuthDeg, 1)))
                       .arg(qs(shading::fixedText(m.elevationDeg, 1)))
                 : QStringLiteral("Sun below the horizon (elevation %1°)")
                       .arg(qs(shading::fixedText(m.elevationDeg, 1))));
  c.line(QStringLiteral("Sun model: %1").arg(qs(sheets.study.modelName)));
  c.line(sceneText(sheets));
  if (!m.areas.empty()) {
    c.gap(1);
    for (const auto& a : m.areas)
      c.line(qs(a.name) + ": " + qs(areaSunText(a, sheets.study.compare)), 2.4);
  }
  c.gap(1);
  c.rule();
  paintLegend(c, sheets, false);
  paintColumnEnd(c, sheets, page);
}

// ---- the summary sheet ----

// Where the shadow reaches furthest from the sun: the corner furthest along the rays.
QPointF tipOf(const SheetLayout& l, const Region& region, const shading::Vector3& sun) {
  // This starting value is returned only for a region without points, which paintSummaryEdges
  // skips beforehand.
  shading::Xy tip{0, 0};
  // Starting at minus infinity lets the first corner win even when its distance is negative. With
  // the sun's horizontal part at (0.6, 0.3), the corner (-10, 0) scores 6 and (5, 0) scores -3, so
  // the first is the tip. On a tie the earlier corner stays.
  double furthest = -std::numeric_limits<double>::infinity();
  for (const auto& ring : region.rings)
    for (const auto& p : ring)
      if (const double d = -static_cast<double>(sun.x) * p.x - static_cast<double>(sun.y) * p.y;
          d > furthest)
        furthest = d, tip = p;
  return at(l, tip);
}

void paintSummaryEdges(QPainter& painter, const ShadowSheets& sheets, int day) {
  const SheetLayout& l = sheets.layout;
  std::size_t hour = 0;
  for (const MomentSheet& ms : sheets.momentSheets) {
    const shading::ShadowMoment& m = sheets.study.moments[ms.moment];
    if (m.dayNumber != day) continue;
    // Only the times of this day are counted, so each day starts again at the first colour. The
    // counter moves on before the test for an empty shadow, so a time without one still uses up
    // its colour.
    const QColor colour = kHourColours[hour++ % std::size(kHourColours)];
    painter.setBrush(Qt::NoBrush);
    // The dashed existing edge goes down first, so the wider solid edge covers it where the two
    // shadows agree.
    if (sheets.study.compare) {
      painter.setPen(pen(colour, 0.3, Qt::DashLine));
      painter.drawPath(regionPath(l, ms.existingShadow));
    }
    painter.setPen(pen(colour, 0.45));
    painter.drawPath(regionPath(l, ms.shadow));
    // There is no tip to write the time at.
    if (ms.shadow.empty()) continue;
    // The time is written to the right of the tip and above it, so the limits are drawn in most at
    // the right (12 mm) and the top (4 mm). A tip on the frame's edge is moved inwards until its
    // label fits.
    const QRectF frame = box(l.frame).adjusted(mm(1), mm(4), -mm(12), -mm(1));
    QPointF tip = tipOf(l, ms.shadow, m.sun);
    tip.setX(std::clamp(tip.x(), frame.left(), frame.right()));
    tip.setY(std::clamp(tip.y(), frame.top(), frame.bottom()));
    setFont(painter, 2.6, true);
    painter.setPen(colour);
    painter.drawText(tip + QPointF(mm(0.8), -mm(0.8)), qs(shading::clockMinutes(m.seconds)));
  }
}

QString squares(double value) { return qs(shading::fixedText(value, 1)); }

void paintTable(Column& c, const ShadowSheets& sheets, int day) {
  const auto rows = summaryRows(sheets.study, day);
  c.line(QStringLiteral("Sunlit area, %1 and share").arg(qs(squareUnit(sheets.unit))), 2.8, true);
  // The heading is already written by now, so the reader sees why there is no table under it.
  if (rows.empty()) {
    c.line(QStringLiteral("The scene has no areas to assess."), 2.4);
    return;
  }
  // Room for the rows above the north point and scale bar at the foot of the column.
  const double room = c.area.bottom() - mm(48) - c.y;
  // Rows are 3.4 mm high unless that overfills the room, where the extra 1 is the heading row.
  // With 30 rows and 62 mm free, each gets 62 / 31 = 2 mm.
  const double rowHeight = std::min(mm(3.4), room / double(rows.size() + 1));
  // Millimetres, 88 in total after an inset of 1 mm. The widths, the headings and the cells go
  // together by position.
  const double widths[] = {11, 25, 19, 19, 14};
  const QString heads[] = {QStringLiteral("Time"), QStringLiteral("Area"),
                           QStringLiteral("Existing"), QStringLiteral("Proposed"),
                           QStringLiteral("Change")};
  const auto row = [&](const QString(&cells)[5], bool bold) {
    // The row height is in painter units while setFont wants millimetres. Text takes 72 % of the
    // row, about 2.4 mm in a full row of 3.4 mm, and shrinks along with it.
    setFont(c.painter, rowHeight / kSheetUnitsPerMm * 0.72, bold);
    c.painter.setPen(Qt::black);
    double x = c.area.left() + mm(1);
    for (int k = 0; k < 5; ++k) {
      c.painter.drawText(QRectF(x, c.y, mm(widths[k]), rowHeight),
                         (k < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, cells[k]);
      x += mm(widths[k]);
    }
    c.y += rowHeight;
  };
  row(heads, true);
  // No time of day equals this, so the first row shows its time. Later rows leave it blank while
  // it repeats, which relies on the rows of one time standing together.
  long double previous = -1;
  for (const SummaryRow& r : rows) {
    const QString cells[5] = {
        r.seconds != previous ? qs(shading::clockMinutes(r.seconds)) : QString(), qs(r.area),
        squares(r.sunlitExisting) + " (" + qs(shading::fixedText(r.shareExisting, 0)) + "%)",
        squares(r.sunlitProposed) + " (" + qs(shading::fixedText(r.shareProposed, 0)) + "%)",
        (r.difference > 0 ? "+" : "") + squares(r.difference)};
    previous = r.seconds;
    row(cells, false);
  }
}

void paintSummaryTitle(QPainter& painter, const ShadowSheets& sheets, int day, std::size_t page) {
  Column c{painter, box(sheets.layout.titleColumn), box(sheets.layout.titleColumn).top()};
  paintTitleStart(c, sheets, QStringLiteral("Shadow diagrams: summary"));
  QString times;
  bool daylightSaving = false;
  for (const auto& m : sheets.study.moments)
    if (m.dayNumber == day) {
      times += (times.isEmpty() ? "" : ", ") + qs(shading::clockMinutes(m.seconds));
      daylightSaving = m.daylightSaving;
    }
  c.line(qs(sheetDateText(day)), 3.0, true);
  c.line(QStringLiteral("Times %1 (%2)")
             .arg(times, daylightSaving ? QStringLiteral("daylight-saving clock time")
                                        : QStringLiteral("standard time")));
  c.line(QStringLiteral("Sun model: %1").arg(qs(sheets.study.modelName)));
  c.line(sceneText(sheets));
  c.gap(1);
  c.rule();
  paintLegend(c, sheets, true);
  c.gap(1);
  paintTable(c, sheets, day);
  // Drops the foot to 46 mm above the column's end when the table finishes higher. It never moves
  // the position up, so a longer table is not written over. The room worked out in paintTable
  // stops 2 mm short of this point.
  c.y = std::max(c.y, c.area.bottom() - mm(46));
  paintColumnEnd(c, sheets, page);
}

}  // namespace

std::string sheetDateText(int dayNumber) {
  return shading::dayAndMonth(dayNumber) + " " + std::to_string(solar::decodeDate(dayNumber).year);
}

std::string sheetTimeText(const shading::ShadowMoment& moment) {
  return shading::clockMinutes(moment.seconds) +
         (moment.daylightSaving ? " daylight-saving clock time" : " standard time");
}

std::string areaSunText(const shading::AreaSun& area, bool compare) {
  const auto share = [&](double sunlit) {
    return shading::fixedText(sharePercent(sunlit, area.area), 0) + " %";
  };
  // Without a comparison only the proposed figure is read, since there is no existing one to set
  // against it.
  if (!compare) return "Sunlit " + share(area.sunlitProposed);
  return "Sunlit " + share(area.sunlitExisting) + " existing, " + share(area.sunlitProposed) +
         " proposed";
}

ShadowSheets makeShadowSheets(const solar::Site& record, const shading::Scene& scene,
                              shading::ShadowStudy study, const ShadowSheetsOptions& options) {
  ShadowSheets sheets;
  // The layout comes first because the clipping below needs its frame. If no standard scale fits,
  // or the chosen one does not, SheetScaleError leaves from here before any sheet is made.
  sheets.layout = layoutSheet(options.paper, options.scale, planExtent(record, scene), scene.unit);
  sheets.address = record.address;
  sheets.wall = record.wall;
  sheets.unit = scene.unit;
  sheets.groundLevel = scene.groundLevel;
  sheets.obstructions = shading::recordObstructions(record);
  // The record's own obstructions come before the scene's. This is also the painting order, so a
  // block of the scene covers one of the record where they overlap.
  sheets.obstructions.insert(sheets.obstructions.end(), scene.obstructions.begin(),
                             scene.obstructions.end());
  sheets.areas = scene.areas;
  sheets.study = std::move(study);
  // Taken after the move, so it refers to the study the sheets now own; the `study` parameter must
  // not be read from here on.
  const auto& moments = sheets.study.moments;
  for (std::size_t k = 0; k < moments.size(); ++k) {
    const shading::ShadowMoment& m = moments[k];
    MomentSheet ms;
    // An index and not a pointer, so it still holds when the sheets are moved or copied.
    ms.moment = k;
    ms.shadow = clipToFrame(m.proposed, sheets.layout, ms.clipped);
    if (sheets.study.compare) {
      ms.existingShadow = clipToFrame(m.existing, sheets.layout, ms.clipped);
      ms.both = clipToFrame(m.both, sheets.layout, ms.clipped);
      ms.additional = clipToFrame(m.additional, sheets.layout, ms.clipped);
      ms.returned = clipToFrame(m.returned, sheets.layout, ms.clipped);
    }
    // A change of day closes the previous day with its summary. Moments on days A, A, B give five
    // pages: two moments, the summary of A, one moment, the summary of B. The moments of a day
    // must stand together, or that day would get more than one summary.
    if (k == 0 || m.dayNumber != moments[k - 1].dayNumber) {
      // Must run before the new day is added, while the last entry is still the day just finished.
      if (k > 0) sheets.pages.push_back({true, sheets.summaryDays.size() - 1});
      sheets.summaryDays.push_back(m.dayNumber);
    }
    // The size before the push below is the position this moment sheet is about to take.
    sheets.pages.push_back({false, sheets.momentSheets.size()});
    sheets.momentSheets.push_back(std::move(ms));
  }
  // The last day has no later moment to close it. A study without moments gives no pages, and the
  // test also keeps the subtraction from wrapping below zero.
  if (!sheets.summaryDays.empty()) sheets.pages.push_back({true, sheets.summaryDays.size() - 1});
  return sheets;
}

void paintShadowSheet(QPainter& painter, const ShadowSheets& sheets, std::size_t page) {
  const SheetLayout& l = sheets.layout;
  // A page number out of range throws std::out_of_range here, before the painter's state is
  // touched.
  const SheetPage& p = sheets.pages.at(page);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.fillRect(QRectF(0, 0, mm(l.paperWidthMm), mm(l.paperHeightMm)), Qt::white);
  // A second save inside the first: this one holds the clip to the frame, while the outer one
  // gives the caller the painter back as it was.
  painter.save();
  painter.setClipRect(box(l.frame));
  // On a summary page both pointers are null, and the steps below use that to tell the two kinds
  // of sheet apart.
  const MomentSheet* ms = p.summary ? nullptr : &sheets.momentSheets.at(p.index);
  const shading::ShadowMoment* moment = ms ? &sheets.study.moments[ms->moment] : nullptr;
  if (ms) paintMomentShadows(painter, sheets, *ms);
  paintPlanFurniture(painter, sheets, moment);
  // The edges come after the obstructions, so the white footprints do not hide them.
  if (p.summary) paintSummaryEdges(painter, sheets, sheets.summaryDays.at(p.index));
  // Lifts the clip; without this the title column, which lies beside the frame, would not appear.
  painter.restore();
  int notes = 0;
  bool clipped = ms && ms->clipped;
  // A summary has no flag of its own: it carries the note if the shadow of at least one time on
  // its day was cut.
  if (p.summary)
    for (const MomentSheet& each : sheets.momentSheets)
      clipped |= sheets.study.moments[each.moment].dayNumber == sheets.summaryDays[p.index] &&
                 each.clipped;
  // Counting the notes as they are written puts the first at the bottom and the next above it, and
  // leaves no gap when only one applies.
  if (moment && !moment->sunUp)
    frameNote(painter, l, notes++,
              QStringLiteral("The sun is below the horizon: no direct sun, no shadows drawn"));
  if (clipped)
    frameNote(painter, l, notes++,
              QStringLiteral("Shadows reach beyond the frame and are cut at it"));
  // frameNote leaves a white brush behind; without clearing it, the border's rectangle would be
  // filled and would cover the whole plan.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(pen(Qt::black, 0.5));
  painter.drawRect(box(l.frame));
  painter.drawRect(box(l.titleColumn));
  if (ms)
    paintMomentTitle(painter, sheets, *ms, page);
  else
    paintSummaryTitle(painter, sheets, sheets.summaryDays.at(p.index), page);
  painter.restore();
}

}  // namespace kavintor::diagrams
