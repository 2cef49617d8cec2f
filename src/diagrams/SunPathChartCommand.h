// SPDX-License-Identifier: Apache-2.0
// The chart command, the body of the main window's "Plot Sun's path and obstruction": shows the
// chart window, draws the current record's chart with the program's chart and solar state, and
// gives the picture to the window. An error of the record abandons the command; the window then
// keeps its previous picture.
#pragma once

#include "diagrams/SunPathChart.h"
#include "diagrams/TForm2.h"
#include "solar/Site.h"

namespace kavintor::diagrams {

// dataControls: suspendControls and resumeControls of the site table (showWindow is set here).
void plotSunPathChart(TForm2& window, const solar::Site& record,
                      const ChartCallbacks& dataControls = {},
                      solar::SunModel model = solar::SunModel::Classic);

}  // namespace kavintor::diagrams
