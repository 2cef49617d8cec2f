// SPDX-License-Identifier: Apache-2.0
#include "diagrams/SunPathChartCommand.h"

#include "diagrams/ChartState.h"
#include "diagrams/DayNote.h"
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

struct ChartOfRecord {
  SunPathChartValues values;
  QString dayNote;
};

ChartOfRecord readAndCompute(const ChartRecord& record, solar::SunModel model,
                             const ChartState& chart) {
  const ControlsHeld held(record.table);
  const solar::Site site = record.read();
  SunPathChartValues values = computeSunPathChart(site, chart, solar::solarState(), model);
  return {std::move(values), dayNote(site, model)};
}

std::vector<std::pair<int, int>> rulerMarks(float zoom) {
  std::vector<std::pair<int, int>> marks;
  for (const ElevationMark& mark : elevationMarks(zoom)) marks.emplace_back(mark.row, mark.degrees);
  return marks;
}

}  // namespace

void plotSunPathChart(ChartWindow& window, const ChartRecord& record, solar::SunModel model,
                      const ChartState& chart) {
  window.show();
  window.raise();
  const ChartOfRecord chartOfRecord = readAndCompute(record, model, chart);
  window.setDrawing(sunPathChartPainting(chartOfRecord.values, chart));
  window.setElevationMarks(rulerMarks(chartOfRecord.values.zoom));
  window.setDayNote(chartOfRecord.dayNote);
}

void plotSunPathChart(ChartWindow& window, const solar::Site& site, solar::SunModel model) {
  plotSunPathChart(window, ChartRecord{[&site] { return site; }, nullptr}, model);
}

}  // namespace kavintor::diagrams
