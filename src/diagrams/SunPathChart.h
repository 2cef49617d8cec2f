// SPDX-License-Identifier: Apache-2.0
// The sun path and obstruction chart of a site: a 1000 by 500 picture with the elevation grid,
// the obstruction's outline as the observer at the wall sees it, the sun's path for the site's
// date in quarter-hour steps with hour numbers, and the relative-bearing lines.
//
// First the chart is computed into values (computeSunPathChart), which touches nothing but its
// own working state; then it is drawn from those values and the chart state's colour, which
// touches nothing else either. The window, the export and the benchmarks
// draw through the same two steps.
#pragma once

#include <QImage>
#include <QPoint>
#include <vector>

#include "diagrams/ChartState.h"
#include "diagrams/SunPath.h"
#include "platform/ui/Painting.h"
#include "shading/SunModel.h"
#include "solar/Site.h"
#include "solar/SunModel.h"

namespace kavintor::platform {
class Canvas;
}

namespace kavintor::diagrams {

// Everything the chart shows, worked out before anything is drawn.
struct SunPathChartValues {
  float zoom = 0;
  std::vector<QPoint> outline;  // the obstruction's polyline, from its first vertex
  std::vector<SunPathStep> path;
  bool preciseSun = false;  // the bottom right corner says so (notePreciseSun)
};

// The chart of `site` at the chart state's zoom, its sun placed by `model` (made for the same
// site). Calendar errors and the model's errors propagate.
SunPathChartValues computeSunPathChart(const solar::Site& site, const ChartState& chart,
                                       const shading::SunModel& model);
// The same with the model of that kind, at sea level in standard air.
SunPathChartValues computeSunPathChart(const solar::Site& site, const ChartState& chart,
                                       solar::SunModel model = solar::SunModel::Classic);

// One line of the elevation grid: its row on the chart and its number.
struct ElevationMark {
  int row = 0;
  int degrees = 0;
};
// The grid's lines at the zoom, from the horizon up, also those above the chart's top.
std::vector<ElevationMark> elevationMarks(float zoom);
// Where a grid number's top stands above its line, pixels.
inline constexpr int kGridNumberAbovePx = 8;

// Draws the values on any canvas of at least 1000 by 500 (a vector device for export) on the
// chart state's colour.
void paintSunPathChart(platform::Canvas& canvas, const SunPathChartValues& values,
                       const ChartState& chart);

// The chart as a painting, for a window to show at its screen's density and print.
platform::Painting sunPathChartPainting(const SunPathChartValues& values, const ChartState& chart);

// The values drawn onto a new bitmap of 1000 by 500 pixels.
QImage drawSunPathChart(const SunPathChartValues& values, const ChartState& chart);

// Both steps at once.
QImage drawSunPathChart(const solar::Site& site, const ChartState& chart,
                        solar::SunModel model = solar::SunModel::Classic);

}  // namespace kavintor::diagrams
