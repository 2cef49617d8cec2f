// SPDX-License-Identifier: Apache-2.0
// kavintor-cli chart: the sun path chart of one record of a site table, written as PNG, SVG or
// PDF; the same drawing the chart window shows.
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "cli/Command.h"
#include "cli/DrawingOption.h"
#include "cli/HeadlessApplication.h"
#include "cli/SiteRecords.h"
#include "cli/SunModelOptions.h"
#include "diagrams/ChartExport.h"
#include "diagrams/ChartZoom.h"
#include "records/SiteReading.h"
#include "records/SiteTable.h"

namespace kavintor::cli {
namespace {

// Scales the chart can draw: at a hundredth the whole sky shrinks to a few pixels, at ten the
// chart shows less than six degrees of elevation. The window's own steps stay well within.
constexpr double kMinZoom = 0.01, kMaxZoom = 10;

diagrams::ChartState chartWithZoom(const Arguments& args) {
  diagrams::ChartState chart;
  if (const auto zoom = args.value("--zoom")) {
    const double value = parseNumber("--zoom", *zoom);
    if (!(value >= kMinZoom && value <= kMaxZoom))
      throw UsageError("--zoom: " + quotedValue(*zoom) + " is not a scale from 0.01 to 10");
    chart.ChartZoom = static_cast<float>(value);
    chart.ChartZoomUsed = true;
  }
  return chart;
}

int runChart(const Arguments& args) {
  const solar::SunModel model = parseModel(args);
  if (args.positional().size() != 1) throw UsageError("expects one TABLE");
  const std::string tablePath = args.positional()[0];
  const int recordNumber = parseRecordNumber(args.required("--record"));
  const diagrams::ChartState chart = chartWithZoom(args);
  const std::string outPath = args.required("--out");
  drawingFileOption("--out", outPath);

  const auto application = headlessApplication();
  records::SiteTable table;
  openSiteTable(table, tablePath);
  selectRecord(table.dataSet, tablePath, recordNumber);
  const solar::Site site = records::readUsableSite(table.dataSet, model);
  diagrams::writeChartFile(site, chart, outPath, model);
  table.dataSet.close();
  return 0;
}

const RegisterCommand kChart(
    {"chart",
     "TABLE --record N [--zoom Z] [--model classic|precise] --out FILE.png|.svg|.pdf",
     runChart,
     {{"--record", "N", "the record to draw (1-based)"},
      {"--zoom", "Z", "the chart's scale, 0.01 to 10; 0.25 without it"},
      {"--out", "FILE", "the drawing: .png, .svg or .pdf"},
      kModelOption},
     "draw a record's sun path chart into a PNG, SVG or PDF file"});

}  // namespace
}  // namespace kavintor::cli
