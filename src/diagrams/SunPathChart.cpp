// SPDX-License-Identifier: Apache-2.0
#include "diagrams/SunPathChart.h"

#include <QString>
#include <cmath>

#include "diagrams/ChartGeometry.h"
#include "diagrams/ChartObstruction.h"
#include "diagrams/ChartZoom.h"
#include "diagrams/Polyline.h"
#include "diagrams/PreciseSunNote.h"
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
constexpr int kTitleRowsAboveTopLinePx[] = {56, 40, 24};
constexpr const char* kTitleLines[] = {"Elevation", "angle", "degrees"};
// Relative-bearing lines every 10 degrees strictly between -90 and 90; their numbers stand below
// the horizon, shifted left so they centre roughly on the line.
constexpr int kBearingStepDeg = 10;
constexpr int kBearingLimitDeg = 80;
constexpr int kBearingNumberRowPx = 485;
constexpr int kBearingNumberShiftPx = 5;
constexpr int kBearingLineBottomPx = 475;

// Each number's top stands 8 pixels above its line: the horizon's line at row 480 has its number
// at row 472. The rows come from elevationMarks, so the picture and the window's ruler marks agree
// at the same zoom.
void drawElevationGrid(platform::Canvas& canvas, float zoom) {
  const std::vector<ElevationMark> marks = elevationMarks(zoom);
  for (const ElevationMark& mark : marks) {
    canvas.textOut(kLabelColumnPx, mark.row - kGridNumberAbovePx, QString::number(mark.degrees));
    canvas.moveTo(kGridLineStartPx, mark.row);
    canvas.lineTo(kChartWidthPx, mark.row);
  }
  // The title hangs on the last mark, the 90 degree line, so it moves with the zoom and leaves the
  // chart's top together with that line. Calling back() needs at least one mark, which the fixed
  // count of grid lines ensures.
  for (int i = 0; i < 3; ++i)
    canvas.textOut(kLabelColumnPx, marks.back().row - kTitleRowsAboveTopLinePx[i],
                   QString::fromLatin1(kTitleLines[i]));
}

// The tangent is taken as sine over cosine and scaled by the same kTangentScalePx and zoom as the
// sun's path, so a line and the path can be read against each other. Stopping at 80 degrees either
// side keeps the cosine well away from zero.
void drawBearingLines(platform::Canvas& canvas, float zoom) {
  for (int degrees = -kBearingLimitDeg; degrees <= kBearingLimitDeg; degrees += kBearingStepDeg) {
    const long double angle = degrees * solar::kPi / 180;
    // An offset that toPixel cannot give falls back to 0, which puts that line on the centre
    // column along with the one for 0 degrees.
    const int offset = toPixel(sinl(angle) * zoom * kTangentScalePx / cosl(angle)).value_or(0);
    const int column = kCentreColumnPx + offset;
    canvas.textOut(column - kBearingNumberShiftPx, kBearingNumberRowPx, QString::number(degrees));
    canvas.moveTo(column, kBearingLineBottomPx);
    canvas.lineTo(column, 0);
  }
}

}  // namespace

// Element j is the line for 10 * j degrees, so the last is always 90, and higher elevations get
// smaller rows. Rows above the chart's top come out negative and are kept.
std::vector<ElevationMark> elevationMarks(float zoom) {
  std::vector<ElevationMark> marks;
  float elevation = 0;
  for (int j = 0; j < kGridLines; ++j) {
    // The angle is summed in 32-bit steps while the printed number comes from the counter. Working
    // the angle out as a product instead could round a line to a neighbouring row.
    const int rise = toPixel(zoom * kElevationScalePx * elevation).value_or(0);
    marks.push_back({kHorizonRowPx - rise, 10 * j});
    elevation = static_cast<float>(elevation + solar::kTenDegrees);
  }
  return marks;
}

SunPathChartValues computeSunPathChart(const solar::Site& site, const ChartState& chart,
                                       const shading::SunModel& model) {
  SunPathChartValues values;
  const Wall wall = readWall(site);
  values.zoom = effectiveZoom(chart);
  const ObstructionPoints corners = readObstructionPoints(site);
  values.outline = chartOutline(corners, findCentreCrossing(corners), values.zoom);
  solar::SolarState stepping;
  // The stepper and the trace must share this one state: quarterHours receives it first, then
  // traceSunPath has the sun placed in it at each quarter hour. Being local, it leaves nothing
  // behind for the next chart.
  const auto sun = model.quarterHours(stepping);
  values.path = traceSunPath(*sun, stepping, wall, values.zoom, site.clock.daylightSaving);
  values.preciseSun = model.kind() == solar::SunModel::Precise;
  return values;
}

SunPathChartValues computeSunPathChart(const solar::Site& site, const ChartState& chart,
                                       solar::SunModel model) {
  // The model is a temporary that lasts until the inner call has returned; the values hold no
  // reference to it.
  return computeSunPathChart(site, chart, *shading::makeSunModel(site, model));
}

void paintSunPathChart(platform::Canvas& canvas, const SunPathChartValues& values,
                       const ChartState& chart) {
  // The fill comes first because it covers the whole chart. The thick pen is for the outline alone
  // and goes back to 1 before the grid, the path and the bearing lines, which are drawn over it in
  // that order.
  canvas.setBrushColor(chart.ChartColor);
  canvas.fillRect(0, 0, kChartWidthPx, kChartHeightPx);
  canvas.setPenWidth(2);
  drawPolyline(canvas, values.outline);
  canvas.setPenWidth(1);
  drawElevationGrid(canvas, values.zoom);
  drawSunPath(canvas, values.path, chart.ChartColor);
  drawBearingLines(canvas, values.zoom);
  // The sky's corner: the bottom row holds the bearing numbers.
  if (values.preciseSun)
    notePreciseSun(canvas, kChartWidthPx, kChartHeightPx, NoteCorner::TopRight);
}

platform::Painting sunPathChartPainting(const SunPathChartValues& values, const ChartState& chart) {
  return {QSize(kChartWidthPx, kChartHeightPx),
          [values, chart](platform::Canvas& canvas) { paintSunPathChart(canvas, values, chart); }};
}

QImage drawSunPathChart(const SunPathChartValues& values, const ChartState& chart) {
  QImage image = platform::Canvas::createBitmap(kChartWidthPx, kChartHeightPx);
  {
    // The block ends the canvas's life before the image is returned.
    platform::Canvas canvas(image);
    paintSunPathChart(canvas, values, chart);
  }
  return image;
}

QImage drawSunPathChart(const solar::Site& site, const ChartState& chart, solar::SunModel model) {
  return drawSunPathChart(computeSunPathChart(site, chart, model), chart);
}

}  // namespace kavintor::diagrams
