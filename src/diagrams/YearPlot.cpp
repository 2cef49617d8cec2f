// SPDX-License-Identifier: Apache-2.0
#include "diagrams/YearPlot.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"

namespace kavintor::diagrams {
namespace {

constexpr int kLeftPx = 50, kTopPx = 40, kBottomPx = 360;
constexpr int kDayWidthPx = 2;
constexpr int kHourStep = 2;  // hour lines every two hours
const QColor kReceived(255, 200, 0);
const QColor kLost(190, 190, 190);
const QColor kPossible(200, 0, 0);
const QColor kGrid(225, 225, 225);
const QColor kMark(0, 0, 200);
constexpr const char* kMonthLetters[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Hours to rows: the top of the scale is the next even hour above the most possible in a day.
class HourScale {
 public:
  explicit HourScale(const shading::YearHours& year) {
    long double most = 0;
    for (const auto& day : year.days) most = std::max(most, day.possibleHours);
    top_ = std::max(kHourStep, static_cast<int>(std::ceil(most / kHourStep)) * kHourStep);
  }
  int top() const { return top_; }
  int row(long double hours) const {
    return kBottomPx - static_cast<int>(std::nearbyint(hours * (kBottomPx - kTopPx) / top_));
  }

 private:
  int top_ = kHourStep;
};

int columnOf(const shading::YearHours& year, int dayNumber) {
  return kLeftPx + (dayNumber - year.days.front().dayNumber) * kDayWidthPx;
}

void drawGrid(platform::Canvas& canvas, const shading::YearHours& year, const HourScale& scale) {
  const int right = kLeftPx + static_cast<int>(year.days.size()) * kDayWidthPx;
  canvas.setPenColor(kGrid);
  canvas.setBrushColor(Qt::white);
  for (int h = 0; h <= scale.top(); h += kHourStep) {
    canvas.moveTo(kLeftPx, scale.row(h));
    canvas.lineTo(right, scale.row(h));
    const QString label = QString::number(h);
    canvas.textOut(kLeftPx - 6 - canvas.textWidth(label), scale.row(h) - canvas.textHeight() / 2,
                   label);
  }
  for (const auto& day : year.days) {
    if (day.day != 1) continue;
    const int x = columnOf(year, day.dayNumber);
    canvas.moveTo(x, kTopPx);
    canvas.lineTo(x, kBottomPx);
    canvas.textOut(x + 4, kBottomPx + 4, QString::fromLatin1(kMonthLetters[day.month - 1]));
  }
  canvas.setPenColor(Qt::black);
  canvas.textOut(8, 8, QStringLiteral("Hours of sun in %1").arg(year.year));
}

void drawDays(platform::Canvas& canvas, const shading::YearHours& year, const HourScale& scale) {
  for (const auto& day : year.days) {
    const int x = columnOf(year, day.dayNumber);
    canvas.setBrushColor(kLost);
    canvas.fillRect(x, scale.row(day.possibleHours), x + kDayWidthPx, scale.row(day.hours));
    canvas.setBrushColor(kReceived);
    canvas.fillRect(x, scale.row(day.hours), x + kDayWidthPx, kBottomPx);
  }
  canvas.setPenColor(kPossible);
  canvas.setPenWidth(2);
  for (const auto& day : year.days) {
    const int x = columnOf(year, day.dayNumber) + kDayWidthPx / 2;
    if (day.dayNumber == year.days.front().dayNumber)
      canvas.moveTo(x, scale.row(day.possibleHours));
    else
      canvas.lineTo(x, scale.row(day.possibleHours));
  }
  canvas.setPenWidth(1);
}

void drawMark(platform::Canvas& canvas, const shading::YearHours& year, std::optional<int> day,
              const QString& label, int labelRow) {
  if (!day || year.days.empty() || *day < year.days.front().dayNumber ||
      *day > year.days.back().dayNumber)
    return;
  const int x = columnOf(year, *day) + kDayWidthPx / 2;
  canvas.setPenColor(kMark);
  canvas.moveTo(x, kTopPx);
  canvas.lineTo(x, kBottomPx);
  canvas.setBrushColor(Qt::white);
  canvas.textOut(std::min(x + 3, kYearPlotWidthPx - canvas.textWidth(label) - 2), labelRow, label);
  canvas.setPenColor(Qt::black);
}

void drawLegend(platform::Canvas& canvas) {
  int x = kLeftPx;
  const int y = kBottomPx + 24;
  const struct {
    QColor colour;
    const char* text;
  } keys[] = {{kReceived, "received"}, {kLost, "lost to the obstruction"}, {kPossible, "possible"}};
  for (const auto& key : keys) {
    canvas.setBrushColor(key.colour);
    canvas.fillRect(x, y + 3, x + 12, y + 13);
    canvas.setBrushColor(Qt::white);
    canvas.textOut(x + 16, y, QString::fromLatin1(key.text));
    x += 16 + canvas.textWidth(QString::fromLatin1(key.text)) + 20;
  }
}

}  // namespace

YearPlotMarks yearPlotMarks(const solar::Site& record, const shading::SunHoursAnswer& answer) {
  YearPlotMarks marks;
  marks.recordDay = static_cast<int>(record.clock.date);
  if (answer.check) marks.checkDay = answer.dayNumber;
  return marks;
}

void paintYearPlot(platform::Canvas& canvas, const shading::YearHours& year,
                   const YearPlotMarks& marks) {
  canvas.setBrushColor(Qt::white);
  canvas.fillRect(0, 0, kYearPlotWidthPx, kYearPlotHeightPx);
  if (year.days.empty()) return;
  const HourScale scale(year);
  drawGrid(canvas, year, scale);
  drawDays(canvas, year, scale);
  drawMark(canvas, year, marks.recordDay, QStringLiteral("record's date"), kTopPx - 18);
  drawMark(canvas, year, marks.checkDay, QStringLiteral("check"), kTopPx + 2);
  drawLegend(canvas);
}

QImage drawYearPlot(const shading::YearHours& year, const YearPlotMarks& marks) {
  QImage image = platform::Canvas::createBitmap(kYearPlotWidthPx, kYearPlotHeightPx);
  platform::Canvas canvas(image);
  paintYearPlot(canvas, year, marks);
  return image;
}

QByteArray yearPlotFile(DrawingFileKind kind, const shading::YearHours& year,
                        const YearPlotMarks& marks) {
  return drawingFileBytes(kind,
                          {QSize(kYearPlotWidthPx, kYearPlotHeightPx),
                           QStringLiteral("Hours of sun in %1").arg(year.year),
                           [&] { return drawYearPlot(year, marks); },
                           [&](platform::Canvas& canvas) { paintYearPlot(canvas, year, marks); }});
}

}  // namespace kavintor::diagrams
