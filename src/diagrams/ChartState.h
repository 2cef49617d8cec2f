// SPDX-License-Identifier: Apache-2.0
// The state of the sun path chart that survives between drawings: the zoom chosen with the chart
// window's "Zoom in/out" and the background colour (aqua on screen, white while printing).
// One instance serves the program (chartState()); tests reset it.
#pragma once

#include <QColor>

namespace kavintor::diagrams {

// Chart colours as red, green, blue.
inline constexpr QColor kAqua(0, 255, 255);
inline constexpr QColor kWhite(255, 255, 255);
inline constexpr QColor kRed(255, 0, 0);
inline constexpr QColor kYellow(255, 255, 0);

struct ChartState {
  float ChartZoom = 0;         // scale factor, used only while ChartZoomUsed is set
  bool ChartZoomUsed = false;  // set by a zoom step, cleared by the chart window's Close
  bool ChartZoomOut = false;   // direction of the next zoom step: true shrinks, false enlarges
  QColor ChartColor = kAqua;   // background of the chart and of its texts
};

// The program's one chart state, as it is when the program starts until changed.
ChartState& chartState();

// Puts the program's chart state back to its start-up values.
void resetChartState();

}  // namespace kavintor::diagrams
