// SPDX-License-Identifier: Apache-2.0
// The chart command, the body of the main window's "Plot Sun's path and obstruction": shows the
// chart window, reads the current record while the site table's data-aware controls hold still,
// computes the chart, draws it with the chart state and gives the picture to the window. An error
// of the record abandons the command once the window is showing; the window then keeps its previous
// picture and the controls follow the table again.
#pragma once

#include <functional>

#include "diagrams/ChartState.h"
#include "diagrams/ChartWindow.h"
#include "platform/data/DataSet.h"
#include "solar/Site.h"
#include "solar/SunModel.h"

namespace kavintor::diagrams {

// Where the chart's record comes from: `read` gives the current record as a site value (and
// refuses what the chart cannot use); `table`, when there is one, holds its controls still
// meanwhile.
struct ChartRecord {
  std::function<solar::Site()> read;
  platform::DataSet* table = nullptr;
};

// `chart`: the zoom and colour to draw with: the window's chart state, or a copy on white for
// printing.
void plotSunPathChart(ChartWindow& window, const ChartRecord& record, solar::SunModel model,
                      const ChartState& chart);

// The same in the window's chart state.
void plotSunPathChart(ChartWindow& window, const ChartRecord& record,
                      solar::SunModel model = solar::SunModel::Classic);

// The chart of a site value already read, with no table to hold still, in the window's state.
void plotSunPathChart(ChartWindow& window, const solar::Site& site,
                      solar::SunModel model = solar::SunModel::Classic);

}  // namespace kavintor::diagrams
