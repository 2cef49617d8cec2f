// SPDX-License-Identifier: Apache-2.0
#include "diagrams/SunPathChartCommand.h"

#include "diagrams/ChartState.h"
#include "solar/SolarState.h"

namespace kavintor::diagrams {

void plotSunPathChart(TForm2& window, const solar::Site& record,
                      const ChartCallbacks& dataControls, solar::SunModel model) {
  ChartCallbacks callbacks = dataControls;
  callbacks.showWindow = [&window] {
    window.show();
    window.raise();
  };
  window.setPicture(
      drawSunPathChart(record, chartState(), solar::solarState(), callbacks, model));
}

}  // namespace kavintor::diagrams
