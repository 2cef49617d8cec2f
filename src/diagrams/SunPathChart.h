// SPDX-License-Identifier: Apache-2.0
// The sun path and obstruction chart of the current site record: a 1000 by 500 picture with the
// elevation grid, the obstruction's outline as the observer at the wall sees it, the sun's path
// for the record's date in quarter-hour steps with hour numbers, and the relative-bearing lines.
//
// The drawing reads the record and never writes it; it writes the day's quantities into the
// solar state (see SunPath.h). Colours and zoom come from the chart state.
#pragma once

#include <QImage>
#include <functional>

#include "diagrams/ChartState.h"
#include "solar/Site.h"
#include "solar/SolarState.h"
#include "solar/SunModel.h"

namespace kavintor::platform {
class Canvas;
}

namespace kavintor::diagrams {

// What the drawing asks of the windows and the data set at its fixed points; any may be empty.
struct ChartCallbacks {
  // Shows the chart window once the wall has been read and the bitmap made; the window keeps its
  // previous picture until it is given the new one.
  std::function<void()> showWindow;
  // Hold back and resume the updates of the controls that show the site table while the drawing
  // reads the record's date and site. The data set provides them.
  std::function<void()> suspendControls;
  std::function<void()> resumeControls;
};

// Draws the chart onto a new bitmap of 1000 by 500 pixels. Errors of the record (a missing
// column) or of the calendar propagate; suspended controls are resumed in every case. With the
// precise model the sun's path is the precise sun's (whose errors propagate too) and the
// bottom right corner says so (notePreciseSun).
QImage drawSunPathChart(const solar::Site& record, const ChartState& chart,
                        solar::SolarState& solar, const ChartCallbacks& callbacks = {},
                        solar::SunModel model = solar::SunModel::Classic);

// The same drawing on any canvas of at least 1000 by 500 (a vector device for export).
void paintSunPathChart(platform::Canvas& canvas, const solar::Site& record,
                       const ChartState& chart, solar::SolarState& solar,
                       const ChartCallbacks& callbacks = {},
                       solar::SunModel model = solar::SunModel::Classic);

}  // namespace kavintor::diagrams
