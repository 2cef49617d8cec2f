// SPDX-License-Identifier: Apache-2.0
#include "diagrams/SunPathChartCommand.h"

#include "diagrams/ChartState.h"
#include "diagrams/SunPathChart.h"
#include "platform/data/ControlsHeld.h"

namespace kavintor::diagrams {
namespace {

SunPathChartValues readAndCompute(const ChartRecord& record, solar::SunModel model,
                                  const ChartState& chart) {
  const platform::ControlsHeld held(record.table);
  return computeSunPathChart(record.read(), chart, model);
}

}  // namespace

void plotSunPathChart(ChartWindow& window, const ChartRecord& record, solar::SunModel model,
                      const ChartState& chart) {
  window.show();
  window.raise();
  const SunPathChartValues values = readAndCompute(record, model, chart);
  window.setPicture(drawSunPathChart(values, chart));
}

void plotSunPathChart(ChartWindow& window, const ChartRecord& record, solar::SunModel model) {
  plotSunPathChart(window, record, model, window.state());
}

void plotSunPathChart(ChartWindow& window, const solar::Site& site, solar::SunModel model) {
  plotSunPathChart(window, ChartRecord{[&site] { return site; }, nullptr}, model);
}

}  // namespace kavintor::diagrams
