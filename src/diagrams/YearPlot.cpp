// SPDX-License-Identifier: Apache-2.0
#include "diagrams/YearPlot.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"

namespace kavintor::diagrams {
namespace {

// Margins, pixels: the hour numbers on the left, the title above, the months and the legend
// below; the days fill the rest of the width, two pixels each at the plot's own size.
constexpr int kLeftPx = 50, kRightPx = 20, kTopPx = 40, kBelowPx = 40;
// The scale is fixed at 365 days whatever the year holds: a width of 800 leaves 730 pixels, two a
// day. A 366th day would take one more day's width out of the right margin.
constexpr int kDaysAcross = 365;
constexpr int kHourStep = 2;  // hour lines every two hours
const QColor kReceived(255, 200, 0);
const QColor kLost(190, 190, 190);
const QColor kPossible(200, 0, 0);
const QColor kGrid(225, 225, 225);
const QColor kMark(0, 0, 200);
constexpr const char* kMonthLetters[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Where things stand at the size the plot is drawn at.
class PlotFrame {
 public:
  // An empty year gives first day 0 and the smallest scale, so the frame can be built without any
  // days.
  PlotFrame(const shading::YearHours& year, QSize size)
      : width_(size.width()),
        bottom_(size.height() - kBelowPx),
        firstDay_(year.days.empty() ? 0 : year.days.front().dayNumber),
        dayWidth_(static_cast<double>(size.width() - kLeftPx - kRightPx) / kDaysAcross) {
    long double most = 0;
    for (const auto& day : year.days) most = std::max(most, day.possibleHours);
    // Rounds up to a whole number of hour steps: 15.3 hours gives 7.65 steps, then 8, so the scale
    // ends at 16, while exactly 16 stays 16. The minimum of one step keeps row() from dividing by
    // zero when no day has any sun.
    top_ = std::max(kHourStep, static_cast<int>(std::ceil(most / kHourStep)) * kHourStep);
  }
  int width() const { return width_; }
  int bottom() const { return bottom_; }
  int topHour() const { return top_; }
  // Hours to rows: the top of the scale is the next even hour above the most possible in a day.
  int row(long double hours) const {
    // Zero hours fall on the bottom row and the top hour on row 40. With the bottom at 360 and a
    // scale of 16, 8 hours give 360 - 8 * 320 / 16 = 200.
    return bottom_ - static_cast<int>(std::nearbyint(hours * (bottom_ - kTopPx) / top_));
  }
  // The first column of a day and the first of the next.
  int column(int dayNumber) const {
    // The distance from the first day is rounded, not the width of one day, so neighbouring days
    // share an edge and rounding errors do not add up. At 2.5 pixels a day the columns run 50, 52,
    // 55, 58, 60: widths differ by a pixel, but no gap opens.
    return kLeftPx + static_cast<int>(std::nearbyint((dayNumber - firstDay_) * dayWidth_));
  }
  int middle(int dayNumber) const { return (column(dayNumber) + column(dayNumber + 1)) / 2; }

 private:
  int width_, bottom_, firstDay_;
  double dayWidth_;
  int top_ = kHourStep;
};

// Also the title of the exported file, so the two always read alike.
QString title(const shading::YearHours& year, const YearPlotMarks& marks) {
  QString text = QStringLiteral("Hours of sun in %1").arg(year.year);
  if (!marks.site.empty()) text += QStringLiteral(": ") + QString::fromStdString(marks.site);
  return text;
}

// Needs at least one day, since it asks for the last one; paintYearPlot returns before this for an
// empty year. The lines end where the last day ends, not at the margin.
void drawGrid(platform::Canvas& canvas, const shading::YearHours& year, const PlotFrame& frame,
              const YearPlotMarks& marks) {
  const int right = frame.column(year.days.back().dayNumber + 1);
  canvas.setPenColor(kGrid);
  canvas.setBrushColor(Qt::white);
  // The top hour is a multiple of the step, so the last line lies exactly on the top of the scale.
  for (int h = 0; h <= frame.topHour(); h += kHourStep) {
    canvas.moveTo(kLeftPx, frame.row(h));
    canvas.lineTo(right, frame.row(h));
    const QString label = QString::number(h);
    // Numbers are right-aligned, ending 6 pixels left of the plot, and centred on their line.
    canvas.textOut(kLeftPx - 6 - canvas.textWidth(label), frame.row(h) - canvas.textHeight() / 2,
                   label);
  }
  for (const auto& day : year.days) {
    // A month's line and name hang on its first day being in the data; the month must be 1 to 12
    // to index the names.
    if (day.day != 1) continue;
    const int x = frame.column(day.dayNumber);
    canvas.moveTo(x, kTopPx);
    canvas.lineTo(x, frame.bottom());
    canvas.textOut(x + 4, frame.bottom() + 4, QString::fromLatin1(kMonthLetters[day.month - 1]));
  }
  canvas.setPenColor(Qt::black);
  canvas.textOut(8, 8, title(year, marks));
}

// Each day is two stacked bars: received sun from the bottom up, then the lost part up to what was
// possible. With 10 hours received of 14 possible, the grey covers the 4 between. The bars cover
// the grid lines behind them.
void drawDays(platform::Canvas& canvas, const shading::YearHours& year, const PlotFrame& frame) {
  for (const auto& day : year.days) {
    const int x = frame.column(day.dayNumber), next = frame.column(day.dayNumber + 1);
    canvas.setBrushColor(kLost);
    canvas.fillRect(x, frame.row(day.possibleHours), next, frame.row(day.hours));
    canvas.setBrushColor(kReceived);
    canvas.fillRect(x, frame.row(day.hours), next, frame.bottom());
  }
  canvas.setPenColor(kPossible);
  canvas.setPenWidth(2);
  // The line needs a pass of its own: drawn along with the bars, each part would be partly covered
  // by the next day's bar.
  for (const auto& day : year.days) {
    const int x = frame.middle(day.dayNumber);
    if (day.dayNumber == year.days.front().dayNumber)
      canvas.moveTo(x, frame.row(day.possibleHours));
    else
      canvas.lineTo(x, frame.row(day.possibleHours));
  }
  canvas.setPenWidth(1);
}

// Draws nothing without a day or for one outside the year shown, so a record dated in another year
// simply has no mark.
void drawMark(platform::Canvas& canvas, const shading::YearHours& year, const PlotFrame& frame,
              std::optional<int> day, const QString& label, int labelRow) {
  if (!day || year.days.empty() || *day < year.days.front().dayNumber ||
      *day > year.days.back().dayNumber)
    return;
  const int x = frame.middle(*day);
  canvas.setPenColor(kMark);
  canvas.moveTo(x, kTopPx);
  canvas.lineTo(x, frame.bottom());
  canvas.setBrushColor(Qt::white);
  // The label stands right of its line unless it would run off the picture. At a width of 800, a
  // label 60 wide starts no further right than column 738.
  canvas.textOut(std::min(x + 3, frame.width() - canvas.textWidth(label) - 2), labelRow, label);
  canvas.setPenColor(Qt::black);
}

void drawLegend(platform::Canvas& canvas, const PlotFrame& frame) {
  int x = kLeftPx;
  const int y = frame.bottom() + 24;
  const struct {
    QColor colour;
    const char* text;
  } keys[] = {{kReceived, "received"}, {kLost, "lost to the obstruction"}, {kPossible, "possible"}};
  for (const auto& key : keys) {
    canvas.setBrushColor(key.colour);
    canvas.fillRect(x, y + 3, x + 12, y + 13);
    canvas.setBrushColor(Qt::white);
    canvas.textOut(x + 16, y, QString::fromLatin1(key.text));
    // Each key starts 20 pixels after the measured end of the previous text, so the row adapts to
    // the font.
    x += 16 + canvas.textWidth(QString::fromLatin1(key.text)) + 20;
  }
}

}  // namespace

YearPlotMarks yearPlotMarks(const solar::Site& record, const shading::SunHoursAnswer& answer) {
  YearPlotMarks marks;
  // The cast drops any fraction of the date, leaving a whole day number to compare with the year's
  // days.
  marks.recordDay = static_cast<int>(record.clock.date);
  // Without a check the day stays unset and drawMark skips it.
  if (answer.check) marks.checkDay = answer.dayNumber;
  marks.site = record.address;
  return marks;
}

void paintYearPlot(platform::Canvas& canvas, const shading::YearHours& year,
                   const YearPlotMarks& marks, QSize size) {
  // Enlarged before anything is placed, so the frame never has to fit its margins into less than
  // the minimum size. An empty year leaves just the white ground, with no title or legend.
  size = size.expandedTo(kYearPlotMinimumSize);
  canvas.setBrushColor(Qt::white);
  canvas.fillRect(0, 0, size.width(), size.height());
  if (year.days.empty()) return;
  const PlotFrame frame(year, size);
  drawGrid(canvas, year, frame, marks);
  drawDays(canvas, year, frame);
  // The marks come after the bars so that their lines stay visible. Their labels use different
  // rows, 22 and 42, so both can be read when the two days coincide.
  drawMark(canvas, year, frame, marks.recordDay, QStringLiteral("record's date"), kTopPx - 18);
  drawMark(canvas, year, frame, marks.checkDay, QStringLiteral("check"), kTopPx + 2);
  drawLegend(canvas, frame);
}

QImage drawYearPlot(const shading::YearHours& year, const YearPlotMarks& marks, QSize size) {
  // The bitmap must be enlarged by the same rule as the painting, or a small request would be
  // painted beyond its edges. Repeating the rule in paintYearPlot changes nothing.
  size = size.expandedTo(kYearPlotMinimumSize);
  QImage image = platform::Canvas::createBitmap(size.width(), size.height());
  platform::Canvas canvas(image);
  paintYearPlot(canvas, year, marks, size);
  return image;
}

QByteArray yearPlotFile(DrawingFileKind kind, const shading::YearHours& year,
                        const YearPlotMarks& marks) {
  // Both ways of drawing are handed over, one returning a bitmap and one painting on a given
  // canvas. They capture the year and marks by reference, so they may be called only while those
  // still exist.
  return drawingFileBytes(
      kind, {kYearPlotSize, title(year, marks), [&] { return drawYearPlot(year, marks); },
             [&](platform::Canvas& canvas) { paintYearPlot(canvas, year, marks); }});
}

}  // namespace kavintor::diagrams
