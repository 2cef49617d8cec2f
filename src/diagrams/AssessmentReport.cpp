// SPDX-License-Identifier: Apache-2.0
#include "diagrams/AssessmentReport.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <limits>

#include "assess/BuiltInRules.h"
#include "assess/RulesJson.h"
#include "diagrams/DrawingFile.h"
#include "diagrams/ShadowSheetLayout.h"
#include "shading/ClockText.h"
#include "shading/SiteGeometry.h"

namespace kavintor::diagrams {
namespace {

// Laid out in pixels of an A4 sheet at 96 dpi and scaled onto the page, as the sun-hours report.
constexpr int kPageWidth = 794, kPageHeight = 1123;
// Leaves a text width of 794 - 2 * 48 = 698 and a lowest usable line of 1123 - 48 = 1075.
constexpr int kMargin = 48;
constexpr int kLine = 17;
constexpr int kPlanHeight = 420;

QString text(const std::string& s) { return QString::fromStdString(s); }

QString hoursCell(const assess::RuleAnswer& a) {
  // The formatter takes seconds, so 2.5 hours is passed as 9000.
  return text(shading::hoursAndMinutes(a.hours * 3600));
}

QString resultCell(const assess::RuleAnswer& a) {
  QString result = a.pass ? QStringLiteral("passes") : QStringLiteral("fails");
  // The bracket counts failing days, as in "fails (3 of 20 days)". It is left out when the rule
  // covers a single day or no day fails.
  if (a.days > 1 && a.failingDays > 0)
    result += QStringLiteral(" (%1 of %2 days)").arg(a.failingDays).arg(a.days);
  return result;
}

QString buildingLine(const char* scene, const std::optional<assess::BuildingAnswer>& b) {
  // An empty text stands for a scene without a building answer; ruleTable drops it before joining.
  if (!b) return {};
  // The arguments are filled in steps, each taking the lowest markers left: two texts for %1 and
  // %2, the room count for %3, then two texts for %4 and %5.
  return QStringLiteral("Building, %1: %2 % of %3 rooms pass, %4 % get no sun: %5")
      .arg(QString::fromLatin1(scene), text(shading::numberText(b->passShare)))
      .arg(b->rooms)
      .arg(text(shading::numberText(b->noSunShare)),
           b->pass ? QStringLiteral("passes") : QStringLiteral("fails"));
}

// Adds one row per place for rule `r`. That index picks the rule's answer in each scene and its
// ratio, so the lists of a place must follow the order of the assessment's rules. `kind` is put
// before the name to tell rooms from points.
void addRows(AssessmentRuleTable& table, const assess::Assessment& a,
             const std::vector<assess::PlaceAnswer>& places, std::size_t r, const QString& kind) {
  for (const assess::PlaceAnswer& place : places) {
    QStringList row{kind + text(place.name)};
    // Existing comes before proposed and each gives two cells, the order in which ruleTable lays
    // out its header.
    for (const auto* scene : {&place.existing, &place.proposed})
      if (*scene) row << hoursCell((**scene)[r]) << resultCell((**scene)[r]);
    if (a.existingAsked && a.proposedAsked)
      row << (place.ratio[r] ? text(shading::fixedText(*place.ratio[r], 2))
                             : QStringLiteral("none"));
    table.rows.push_back(row);
  }
}

// The rule's numbers alone: its source and hemisphere are told on lines of their own.
assess::Rule withoutNotes(assess::Rule rule) {
  // The rule came by value, so clearing its texts leaves the assessment's own rule untouched. The
  // alternatives in anyOf are rules themselves and are cleared the same way, at any depth.
  rule.source.clear();
  rule.hemisphere.clear();
  for (assess::Rule& a : rule.anyOf) a = withoutNotes(a);
  return rule;
}

// Collects everything the report says about rule `r` as finished text, so that the PDF code only
// has to place it. The columns depend on which scenes were asked for: name and two cells for one
// scene, or six cells with both, the last being the ratio.
AssessmentRuleTable ruleTable(const assess::Assessment& a, std::size_t r) {
  const assess::Rule& rule = a.rules[r];
  AssessmentRuleTable table;
  table.name = text(rule.name);
  table.parameters << QStringLiteral("Rule: ") + text(assess::describeRule(rule))
                   << QStringLiteral("Parameters: ") + text(assess::ruleJson(withoutNotes(rule)))
                   << QStringLiteral("Source: ") + (rule.source.empty()
                                                        ? QStringLiteral("the user's own rule")
                                                        : text(rule.source));
  if (!rule.hemisphere.empty())
    table.parameters << QStringLiteral(
                            "Written for the %1ern hemisphere; a solstice follows the "
                            "site's hemisphere, other dates do not.")
                            .arg(text(rule.hemisphere));
  table.parameters << text(std::string(assess::kConfirmWording));
  table.header << QStringLiteral("Point or room");
  if (a.existingAsked) table.header << QStringLiteral("Existing") << QStringLiteral("Result");
  if (a.proposedAsked) table.header << QStringLiteral("Proposed") << QStringLiteral("Result");
  if (a.existingAsked && a.proposedAsked) table.header << QStringLiteral("Ratio");
  addRows(table, a, a.points, r, QString());
  addRows(table, a, a.rooms, r, QStringLiteral("Room "));
  QStringList building;
  // The building lists may be shorter than the list of rules, so the index is checked for each
  // scene separately.
  if (r < a.buildingExisting.size()) building << buildingLine("existing", a.buildingExisting[r]);
  if (r < a.buildingProposed.size()) building << buildingLine("proposed", a.buildingProposed[r]);
  // Takes out the empty texts, so the separator stands only between two real lines. With none
  // left, the table's building text is empty and the PDF leaves the line out.
  building.removeAll(QString());
  table.building = building.join(QStringLiteral("; "));
  return table;
}

// ---- The plan ----

struct PlanShape {
  QPolygonF corners;  // in the scene's x, y
  bool closed = false;
  shading::ObstructionStatus status = shading::ObstructionStatus::Existing;
  bool tree = false;
  // Stays 0 for everything but a tree, so the plan's extent can add it to any corner without
  // asking for the kind.
  double radius = 0;
};

// Brings the record's own outline and the scene's obstructions to one simple form for drawing. The
// own outline comes first, so later shapes are painted over it, and it stays an open line with the
// status Existing.
std::vector<PlanShape> planShapes(const solar::Site& record, const shading::Scene& scene) {
  std::vector<PlanShape> shapes;
  PlanShape own;
  for (const auto& c :
       shading::readSiteGeometry(record, shading::OutlineMode::BelowOutline).outline)
    own.corners << QPointF(static_cast<double>(c.x), static_cast<double>(c.y));
  if (!own.corners.isEmpty()) shapes.push_back(own);
  for (const shading::Obstruction& o : scene.obstructions) {
    PlanShape s;
    s.status = o.status;
    if (const auto* outline = std::get_if<shading::OutlineShape>(&o.shape)) {
      for (const auto& c : outline->corners) s.corners << QPointF(c.x, c.y);
      s.closed = outline->closed;
    } else if (const auto* block = std::get_if<shading::BlockShape>(&o.shape)) {
      for (const auto& c : block->footprint) s.corners << QPointF(c.x, c.y);
      s.closed = true;
    } else if (const auto* tree = std::get_if<shading::TreeShape>(&o.shape)) {
      // A tree has a single corner, its centre; drawScenePlan relies on that one being there.
      s.corners << QPointF(tree->at.x, tree->at.y);
      s.tree = true;
      s.radius = tree->crownRadius;
    } else {
      continue;  // a far horizon has no place on the plan
    }
    shapes.push_back(s);
  }
  return shapes;
}

QPen planPen(const PlanShape& s) {
  // Red marks what is proposed and grey the rest; a removed obstruction is told from an existing
  // one by its dashes.
  QPen pen(s.status == shading::ObstructionStatus::Proposed ? QColor(200, 30, 30)
                                                            : QColor(60, 60, 60));
  pen.setWidthF(3);
  if (s.status == shading::ObstructionStatus::Removed) pen.setStyle(Qt::DashLine);
  return pen;
}

void paintNorthArrow(QPainter& painter, const QPointF& at, double angleDeg, double unit) {
  // The move, scale and turn apply to this painter only until restore, so the caller's coordinates
  // are unchanged.
  painter.save();
  painter.translate(at);
  painter.scale(unit, unit);
  // Positive angles turn clockwise on the picture, and at 0 the tip points straight up. The letter
  // is drawn under the same turn, so it stays beyond the tip.
  painter.rotate(angleDeg);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::black);
  painter.drawPolygon(QPolygonF{QPointF(0, -18), QPointF(6, 6), QPointF(0, 2), QPointF(-6, 6)});
  painter.drawText(QRectF(-10, -36, 20, 16), Qt::AlignCenter, QStringLiteral("N"));
  painter.restore();
}

}  // namespace

QImage drawScenePlan(const solar::Site& record, const shading::Scene& scene, int width,
                     int height) {
  // Draws in two passes over the same shapes: the first finds the extent of all that is shown, the
  // second paints it at the one scale that fits. Obstructions are painted first, then the
  // observer, the points and the north arrow, so that the marks stay visible on top of filled
  // shapes.
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  const std::vector<PlanShape> shapes = planShapes(record, scene);
  // The extent of everything drawn, the observer at the origin included.
  double lowX = 0, highX = 0, lowY = 0, highY = 0;
  const auto take = [&](double x, double y, double r) {
    // The limits start at 0, which is how the observer is included. For a tree the crown's radius
    // widens the box, so the circle is not cut off.
    lowX = std::min(lowX, x - r), highX = std::max(highX, x + r);
    lowY = std::min(lowY, y - r), highY = std::max(highY, y + r);
  };
  for (const PlanShape& s : shapes)
    for (const QPointF& p : s.corners) take(p.x(), p.y(), s.radius);
  for (const shading::ScenePoint& p : scene.points) take(p.at.x, p.at.y, 0);
  const double unit = std::max(1.0, width / 700.0);  // lettering and marks grow with the picture
  const double room = 60 * unit;
  // The scene's y range is set against the width and its x range against the height, because the
  // axes are swapped on the picture. The smaller scale is used for both, so shapes keep their
  // proportions. An extent below 1 counts as 1, which avoids dividing by zero when only the
  // observer is there.
  const double scale = std::min((width - 2 * room) / std::max(highY - lowY, 1.0),
                                (height - 2 * room) / std::max(highX - lowX, 1.0));
  // Out from the wall (x) runs up the picture, y to the right.
  const auto place = [&](double x, double y) {
    // Puts the middle of the extent at the middle of the picture. With x from 0 to 10 and y from
    // -5 to 5 on a 1396 by 840 picture, the scale is about 60, and the observer lands near (698,
    // 720), below the middle, with the scene rising above it.
    return QPointF(width / 2.0 + (y - (lowY + highY) / 2) * scale,
                   height / 2.0 - (x - (lowX + highX) / 2) * scale);
  };
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(static_cast<int>(11 * unit));
  painter.setFont(font);
  for (const PlanShape& s : shapes) {
    painter.setPen(planPen(s));
    if (s.tree) {
      painter.setBrush(QColor(120, 190, 120, 120));
      // The crown's radius is a length of the scene and takes the plan's scale, unlike the
      // observer and point marks, which grow only with the picture.
      painter.drawEllipse(place(s.corners[0].x(), s.corners[0].y()), s.radius * scale,
                          s.radius * scale);
      continue;
    }
    QPolygonF drawn;
    for (const QPointF& p : s.corners) drawn << place(p.x(), p.y());
    // A proposed block is left unfilled, so what lies behind its outline still shows.
    const bool filled = s.closed && s.status != shading::ObstructionStatus::Proposed;
    painter.setBrush(filled ? QColor(200, 200, 200) : QColor(Qt::transparent));
    if (s.closed)
      painter.drawPolygon(drawn);
    else
      painter.drawPolyline(drawn);
  }
  painter.setPen(Qt::black);
  painter.setBrush(Qt::black);
  painter.drawEllipse(place(0, 0), 3 * unit, 3 * unit);  // the observer
  for (const shading::ScenePoint& p : scene.points) {
    const QPointF at = place(p.at.x, p.at.y);
    painter.setPen(QColor(20, 60, 200));
    painter.setBrush(QColor(20, 60, 200));
    painter.drawEllipse(at, 4 * unit, 4 * unit);
    painter.drawText(at + QPointF(7 * unit, -4 * unit), text(p.name));
  }
  paintNorthArrow(painter, QPointF(width - 30 * unit, 44 * unit), northPointAngleDeg(record.wall),
                  unit);
  return image;
}

// Gathers the texts and the plan without paging anything, which is left to assessmentReportPdf.
// The rule tables keep the order of the assessment's rules.
AssessmentReport assessmentReport(const solar::Site& record, const shading::Scene& scene,
                                  const assess::Assessment& assessment, const QDate& calculated) {
  AssessmentReport report;
  report.title = QStringLiteral("Solar access: ") + text(record.address);
  report.site
      << QStringLiteral("Latitude %1 %2, Longitude %3 %4, Reference Long. %5")
             .arg(text(shading::numberText(record.place.latitude)), text(record.place.northOrSouth),
                  text(shading::numberText(record.place.longitude)), text(record.place.eastOrWest),
                  text(shading::numberText(record.place.referenceLongitude)))
      << (record.clock.daylightSaving
              ? QStringLiteral("Times are the record's clock: daylight saving, one hour ahead of "
                               "standard time")
              : QStringLiteral("Times are the record's clock: standard time"))
      << QStringLiteral("Sun: %1 model. Calculated on %2.")
             .arg(text(assessment.model), calculated.toString(Qt::ISODate));
  // Twice the layout's size, 1396 by 840 for a space of 698 by 420. The proportions must stay
  // equal, because the picture is stretched to that space when painted.
  report.plan = drawScenePlan(record, scene, (kPageWidth - 2 * kMargin) * 2, kPlanHeight * 2);
  for (std::size_t r = 0; r < assessment.rules.size(); ++r)
    report.rules.push_back(ruleTable(assessment, r));
  return report;
}

namespace {

// Paints the report page after page on a PDF writer, starting a page when the next block would
// not fit.
class ReportPages {
 public:
  // The painter must already be active on the PDF writer, as setUp reads its viewport at once.
  ReportPages(QPdfWriter& pdf, QPainter& painter) : pdf_(pdf), painter_(painter) { setUp(); }

  void need(int height) {
    // Space ends at 1075: a row of 17 at y 1060 would reach 1077 and starts a new page. A block
    // taller than a page gets a new page too and is not split.
    if (y_ + height <= kPageHeight - kMargin) return;
    pdf_.newPage();
    setUp();
  }
  void line(const QString& s, bool bold = false) {
    QFont font = painter_.font();
    font.setBold(bold);
    painter_.setFont(font);
    const QRect box(kMargin, y_, kPageWidth - 2 * kMargin, 6 * kLine);
    // Measured with the wrapping and font in use, so a long text takes as many lines as it needs;
    // a short or empty one still takes a full line.
    const int height =
        std::max(kLine, painter_.boundingRect(box, Qt::AlignLeft | Qt::TextWordWrap, s).height());
    need(height);
    painter_.drawText(QRect(kMargin, y_, kPageWidth - 2 * kMargin, height),
                      Qt::AlignLeft | Qt::TextWordWrap, s);
    y_ += height;
    font.setBold(false);
    painter_.setFont(font);
  }
  void row(const QStringList& cells, bool bold = false) {
    // Comes before the font is set, because a new page resets the painter's font.
    need(kLine);
    QFont font = painter_.font();
    font.setBold(bold);
    painter_.setFont(font);
    // The name column has a fixed width and the others share the remaining 478: 239 each with
    // three cells, 95 each with six. Header and rows line up only when they have the same number
    // of cells.
    const int first = 220,
              rest = cells.size() > 1 ? (kPageWidth - 2 * kMargin - first) / (cells.size() - 1) : 0;
    int x = kMargin;
    for (int k = 0; k < cells.size(); ++k) {
      const int w = k == 0 ? first : rest;
      // A cell is never wrapped. Text too wide is cut with an ellipsis, and 4 units are left free
      // before the next column.
      painter_.drawText(QRect(x, y_, w - 4, kLine), Qt::AlignLeft | Qt::AlignVCenter,
                        painter_.fontMetrics().elidedText(cells[k], Qt::ElideRight, w - 4));
      x += w;
    }
    y_ += kLine;
    font.setBold(false);
    painter_.setFont(font);
  }
  void image(const QImage& picture, int height) {
    need(height);
    painter_.drawImage(QRect(kMargin, y_, kPageWidth - 2 * kMargin, height), picture);
    y_ += height;
  }
  void gap() { y_ += kLine / 2; }

 private:
  void setUp() {
    const QRect device = painter_.viewport();
    // The smaller ratio makes the whole sheet fit both ways. The viewport then gets the sheet's
    // proportions, so one unit is equally long across and down, and all other code can work in the
    // 794 by 1123 layout.
    const double scale =
        std::min(double(device.width()) / kPageWidth, double(device.height()) / kPageHeight);
    painter_.setViewport(device.x(), device.y(), int(kPageWidth * scale), int(kPageHeight * scale));
    painter_.setWindow(0, 0, kPageWidth, kPageHeight);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    painter_.setFont(font);
    // Back to the top margin, for the first page as for each later one.
    y_ = kMargin;
  }

  QPdfWriter& pdf_;
  QPainter& painter_;
  int y_ = kMargin;
};

}  // namespace

QByteArray assessmentReportPdf(const AssessmentReport& report) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) throw DrawingFileError("Cannot make the report");
  QPdfWriter pdf(&buffer);
  pdf.setResolution(300);
  pdf.setTitle(report.title);
  // Without page margins the painter's area is the whole sheet; the margin seen in print comes
  // from kMargin alone.
  pdf.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  QPainter painter;
  if (!painter.begin(&pdf)) throw DrawingFileError("Cannot make the report");
  {
    ReportPages pages(pdf, painter);
    // The title's size is set on the painter because line copies the current font and changes only
    // its weight. It goes back to 11 before the site's lines.
    QFont title = painter.font();
    title.setPixelSize(18);
    painter.setFont(title);
    pages.line(report.title, true);
    title.setPixelSize(11);
    painter.setFont(title);
    for (const QString& s : report.site) pages.line(s);
    pages.gap();
    pages.image(report.plan, kPlanHeight);
    for (const AssessmentRuleTable& table : report.rules) {
      pages.gap();
      // Asks for 102 units at once, so a rule's name is not left alone at the foot of a page.
      pages.need(6 * kLine);
      pages.line(table.name, true);
      for (const QString& s : table.parameters) pages.line(s);
      pages.row(table.header, true);
      for (const QStringList& row : table.rows) pages.row(row);
      if (!table.building.isEmpty()) pages.line(table.building);
    }
  }
  // Finishes the PDF, so it has to come before the buffer is closed and the bytes are returned.
  if (!painter.end()) throw DrawingFileError("Cannot make the report");
  buffer.close();
  return bytes;
}

}  // namespace kavintor::diagrams
