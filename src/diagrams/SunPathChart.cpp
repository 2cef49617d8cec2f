// SPDX-License-Identifier: Apache-2.0
#include "diagrams/SunPathChart.h"

#include "diagrams/PreciseSunNote.h"

#include <QString>
#include <cmath>

#include "diagrams/ChartGeometry.h"
#include "diagrams/ChartObstruction.h"
#include "diagrams/ChartZoom.h"
#include "diagrams/SunPath.h"
#include "platform/ui/Canvas.h"
#include "solar/Units.h"

namespace kavintor::diagrams {
namespace {

// Elevation grid: ten lines from 0 to 90 degrees, starting right of their numbers.
constexpr int kGridLines = 10;
constexpr int kGridLineStartPx = 26;
constexpr int kLabelColumnPx = 10;
// Rows of a grid number and of the three-line axis title, relative to their lines, pixels.
constexpr int kGridNumberAbovePx = 8;
constexpr int kTitleRowsAboveTopLinePx[] = {56, 40, 24};
constexpr const char* kTitleLines[] = {"Elevation", "angle", "degrees"};
// Relative-bearing lines every 10 degrees strictly between -90 and 90; their numbers stand below
// the horizon, shifted left so they centre roughly on the line.
constexpr int kBearingStepDeg = 10;
constexpr int kBearingLimitDeg = 80;
constexpr int kBearingNumberRowPx = 485;
constexpr int kBearingNumberShiftPx = 5;
constexpr int kBearingLineBottomPx = 475;

// Resumes the held-back control updates when the drawing ends, also by an error.
class SuspendedControls {
 public:
  explicit SuspendedControls(const ChartCallbacks& callbacks) : callbacks_(callbacks) {
    if (callbacks_.suspendControls) callbacks_.suspendControls();
  }
  ~SuspendedControls() {
    if (callbacks_.resumeControls) callbacks_.resumeControls();
  }
  SuspendedControls(const SuspendedControls&) = delete;
  SuspendedControls& operator=(const SuspendedControls&) = delete;

 private:
  const ChartCallbacks& callbacks_;
};

void drawElevationGrid(platform::Canvas& canvas, float zoom) {
  float elevation = 0;
  int rise = 0;
  for (int j = 0; j < kGridLines; ++j) {
    rise = toPixel(zoom * kElevationScalePx * elevation).value_or(0);
    const int row = kHorizonRowPx - rise;
    canvas.textOut(kLabelColumnPx, row - kGridNumberAbovePx, QString::number(10 * j));
    canvas.moveTo(kGridLineStartPx, row);
    canvas.lineTo(kChartWidthPx, row);
    elevation = static_cast<float>(elevation + solar::kTenDegrees);
  }
  for (int i = 0; i < 3; ++i)
    canvas.textOut(kLabelColumnPx, kHorizonRowPx - rise - kTitleRowsAboveTopLinePx[i],
                   QString::fromLatin1(kTitleLines[i]));
}

void drawBearingLines(platform::Canvas& canvas, float zoom) {
  for (int degrees = -kBearingLimitDeg; degrees <= kBearingLimitDeg; degrees += kBearingStepDeg) {
    const long double angle = degrees * solar::kPi / 180;
    const int offset = toPixel(sinl(angle) * zoom * kTangentScalePx / cosl(angle)).value_or(0);
    const int column = kCentreColumnPx + offset;
    canvas.textOut(column - kBearingNumberShiftPx, kBearingNumberRowPx, QString::number(degrees));
    canvas.moveTo(column, kBearingLineBottomPx);
    canvas.lineTo(column, 0);
  }
}

}  // namespace

void paintSunPathChart(platform::Canvas& canvas, const solar::Site& record,
                       const ChartState& chart, solar::SolarState& solar,
                       const ChartCallbacks& callbacks, solar::SunModel model) {
  const Wall wall = readWall(record);
  canvas.setBrushColor(chart.ChartColor);
  canvas.fillRect(0, 0, kChartWidthPx, kChartHeightPx);
  if (callbacks.showWindow) callbacks.showWindow();
  const float zoom = effectiveZoom(chart);

  const ObstructionPoints corners = readObstructionPoints(record);
  canvas.setPenWidth(2);
  drawOutline(canvas, corners, findCentreCrossing(corners), zoom);
  canvas.setPenWidth(1);

  const SuspendedControls suspended(callbacks);
  if (model == solar::SunModel::Precise) {
    const solar::PreciseSiteDay day(
        solar::readPreciseSite(record.place, record.clock, solar::PreciseOptions{}));
    drawElevationGrid(canvas, zoom);
    const bool daylightSaving = record.clock.daylightSaving;
    drawSunPath(canvas, tracePreciseSunPath(solar, day, wall, zoom, daylightSaving),
                chart.ChartColor);
    drawBearingLines(canvas, zoom);
    // The sky's corner: the bottom row holds the bearing numbers.
    notePreciseSun(canvas, kChartWidthPx, kChartHeightPx, NoteCorner::TopRight);
    return;
  }
  beginChartDay(record, solar);
  drawElevationGrid(canvas, zoom);
  const bool daylightSaving = record.clock.daylightSaving;
  drawSunPath(canvas, traceSunPath(solar, wall, zoom, daylightSaving), chart.ChartColor);
  drawBearingLines(canvas, zoom);
}

QImage drawSunPathChart(const solar::Site& record, const ChartState& chart,
                        solar::SolarState& solar, const ChartCallbacks& callbacks,
                        solar::SunModel model) {
  QImage image = platform::Canvas::createBitmap(kChartWidthPx, kChartHeightPx);
  {
    platform::Canvas canvas(image);
    paintSunPathChart(canvas, record, chart, solar, callbacks, model);
  }
  return image;
}

}  // namespace kavintor::diagrams
