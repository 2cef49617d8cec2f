// SPDX-License-Identifier: Apache-2.0
#include "diagrams/SunPathChartCommand.h"

#include "diagrams/ChartState.h"
#include "diagrams/DayNote.h"
#include "diagrams/SunPathChart.h"
#include "platform/data/ControlsHeld.h"

namespace kavintor::diagrams {
namespace {

// Both parts come from one reading of the record, so the note under the chart describes the same
// day as the picture.
struct ChartOfRecord {
  SunPathChartValues values;
  QString dayNote;
};

ChartOfRecord readAndCompute(const ChartRecord& record, solar::SunModel model,
                             const ChartState& chart) {
  // Held for the whole function, including the computing and the day note; an exception from any
  // of them releases the controls as the scope unwinds.
  const platform::ControlsHeld held(record.table);
  const solar::Site site = record.read();
  SunPathChartValues values = computeSunPathChart(site, chart, model);
  return {std::move(values), dayNote(site, model)};
}

// Given the zoom stored in the values, this yields the same rows as the grid in the painting.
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
  // All the reading and computing is done before the first setter, so a failure leaves the earlier
  // picture, elevation marks and day note together as a matching set.
  const ChartOfRecord chartOfRecord = readAndCompute(record, model, chart);
  window.setDrawing(sunPathChartPainting(chartOfRecord.values, chart));
  window.setElevationMarks(rulerMarks(chartOfRecord.values.zoom));
  window.setDayNote(chartOfRecord.dayNote);
}

void plotSunPathChart(ChartWindow& window, const ChartRecord& record, solar::SunModel model) {
  plotSunPathChart(window, record, model, window.state());
}

void plotSunPathChart(ChartWindow& window, const solar::Site& site, solar::SunModel model) {
  // Capturing the site by reference is enough here, since the record is read before this call
  // returns.
  plotSunPathChart(window, ChartRecord{[&site] { return site; }, nullptr}, model);
}

}  // namespace kavintor::diagrams
