// SPDX-License-Identifier: Apache-2.0
#include "diagrams/SunPathChartCommand.h"

#include "diagrams/ChartState.h"
#include "diagrams/SunPathChart.h"
#include "solar/SolarState.h"

namespace kavintor::diagrams {
namespace {

// Holds the table's data-aware controls still while the record is read, also when reading
// fails.
class ControlsHeld {
 public:
  explicit ControlsHeld(platform::DataSet* table) : table_(table) {
    if (table_) table_->disableControls();
  }
  ~ControlsHeld() {
    if (table_) table_->enableControls();
  }
  ControlsHeld(const ControlsHeld&) = delete;
  ControlsHeld& operator=(const ControlsHeld&) = delete;

 private:
  platform::DataSet* table_;
};

SunPathChartValues readAndCompute(const ChartRecord& record, solar::SunModel model,
                                  const ChartState& chart) {
  const ControlsHeld held(record.table);
  return computeSunPathChart(record.read(), chart, solar::solarState(), model);
}

}  // namespace

void plotSunPathChart(ChartWindow& window, const ChartRecord& record, solar::SunModel model,
                      const ChartState& chart) {
  window.show();
  window.raise();
  const SunPathChartValues values = readAndCompute(record, model, chart);
  window.setPicture(drawSunPathChart(values, chart));
}

void plotSunPathChart(ChartWindow& window, const solar::Site& site, solar::SunModel model) {
  plotSunPathChart(window, ChartRecord{[&site] { return site; }, nullptr}, model);
}

}  // namespace kavintor::diagrams
