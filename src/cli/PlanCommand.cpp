// SPDX-License-Identifier: Apache-2.0
// kavintor-cli plan: the shadow plan of one record of a site table, as "Draw shadow diagram"
// draws it for a plan window of the given client size, written as PNG, SVG or PDF.
//
// The drawing runs the record's calculation as the window does; the computed angles are then
// dropped again, so drawing a plan never changes the table file.
#include <regex>
#include <stdexcept>

#include "cli/Command.h"
#include "cli/DrawingOption.h"
#include "cli/HeadlessApplication.h"
#include "cli/SiteRecords.h"
#include "cli/SunModelOptions.h"
#include "diagrams/PlanExport.h"
#include "platform/ui/OutputFile.h"
#include "records/PlanRecord.h"
#include "records/SiteTable.h"

namespace kavintor::cli {
namespace {

// The plan window's client area as designed.
constexpr QSize kDefaultClientSize(607, 375);
// Largest client side accepted, pixels: far beyond any screen, small enough for memory.
constexpr int kMaxClientSidePx = 20000;

QSize parseClientSize(const std::string& text) {
  std::smatch m;
  static const std::regex pattern(R"((\d{1,5})x(\d{1,5}))");
  if (!std::regex_match(text, m, pattern))
    throw UsageError("--size: " + quotedValue(text) + " is not WxH");
  const int width = std::stoi(m[1]), height = std::stoi(m[2]);
  if (width < 1 || height < 1 || width > kMaxClientSidePx || height > kMaxClientSidePx)
    throw UsageError("--size: " + quotedValue(text) + " is not between 1x1 and 20000x20000");
  return {width, height};
}

diagrams::PlanState planStateFor(const Arguments& args) {
  diagrams::PlanState plan;
  if (const auto offset = args.value("--offset")) {
    plan.PlanOffset = parseWholeNumber("--offset", *offset, -kMaxClientSidePx, kMaxClientSidePx);
    plan.PlanOffsetUsed = true;
  }
  return plan;
}

// Drops the angles the drawing's calculation wrote, so that closing the table does not post
// them into the file.
void discardEdit(platform::DataSet& table) {
  if (table.state() == platform::DataSetState::Edit ||
      table.state() == platform::DataSetState::Insert)
    table.cancel();
}

int runPlan(const Arguments& args) {
  const solar::SunModel model = parseModel(args);
  if (args.positional().size() != 1) throw UsageError("expected one TABLE file name");
  const std::string out = args.required("--out");
  const diagrams::DrawingFileKind kind = drawingFileOption("--out", out);
  const int recordNumber = parseRecordNumber(args.required("--record"));
  const QSize clientSize =
      args.value("--size") ? parseClientSize(*args.value("--size")) : kDefaultClientSize;
  const diagrams::PlanState plan = planStateFor(args);
  const auto application = headlessApplication();

  records::SiteTable table;
  openSiteTable(table, args.positional()[0]);
  selectRecord(table.dataSet, args.positional()[0], recordNumber);
  solar::SolarState calculated;
  std::optional<QByteArray> bytes;
  try {
    const records::PlanRecord record = records::readPlanRecord(table.dataSet, model, calculated);
    bytes = diagrams::planFileBytes(kind, record.site, plan, clientSize, record.calculate, model);
  } catch (...) {
    discardEdit(table.dataSet);
    throw;
  }
  discardEdit(table.dataSet);
  table.dataSet.close();
  if (!bytes) return 1;
  platform::writeWholeFile(out, bytes->toStdString());
  return 0;
}

const RegisterCommand kPlan({"plan",
                             "TABLE --record N [--offset P] [--size WxH] [--model classic|precise] "
                             "--out FILE.png|svg|pdf",
                             runPlan,
                             {{"--record", "N", "the record to draw (1-based)"},
                              {"--offset", "P", "shift the plan P pixels, as Move Left/Right do"},
                              {"--size", "WxH",
                               "the plan window's client size; 607x375 without it"},
                              {"--out", "FILE", "the drawing: .png, .svg or .pdf"},
                              kModelOption},
                             "draw a record's shadow plan into a PNG, SVG or PDF file"});

}  // namespace
}  // namespace kavintor::cli
