// SPDX-License-Identifier: Apache-2.0
// kavintor-cli calc: the calculation on records of a site table, exactly as the main window's
// button runs it on the current record, printed as kavintor-cli sun prints it. Without --post
// the results are dropped again; with it they are posted into the file.
#include <iostream>

#include "cli/Command.h"
#include "cli/SiteRecords.h"
#include "cli/SunJson.h"
#include "cli/SunModelOptions.h"
#include "records/SiteCalculation.h"
#include "records/SiteTable.h"

namespace kavintor::cli {
namespace {

// Each calculation starts from the last one's quantities, as the main window's do.
void calculateRecord(records::SiteTable& table, const std::string& path, int recNo, bool post,
                     solar::SunModel model, solar::SolarState& last) {
  selectRecord(table.dataSet, path, recNo);
  try {
    const shading::SitePosition result =
        records::calculateCurrentRecord(table.dataSet, model, last);
    last = result.state;
    printSunJson(result);
    if (post)
      table.dataSet.post();
    else
      table.dataSet.cancel();
  } catch (...) {
    // The failure is told once, by the caller; closing the table must not post the edit again
    // (and fail again), nor write anything of a calculation that did not finish.
    table.dataSet.cancel();
    throw;
  }
}

int runCalc(const Arguments& args) {
  const solar::SunModel model = parseModel(args);
  if (args.positional().size() != 1) throw UsageError("expected one TABLE file name");
  const std::string& path = args.positional()[0];
  const auto record = args.value("--record");
  const int only = record ? parseRecordNumber(*record) : 0;
  records::SiteTable table;
  openSiteTable(table, path);
  const int count = table.dataSet.recordCount();
  solar::SolarState last;
  for (int recNo = only ? only : 1; recNo <= (only ? only : count); ++recNo)
    calculateRecord(table, path, recNo, args.flag("--post"), model, last);
  table.dataSet.close();
  return 0;
}

const RegisterCommand kCalc({"calc",
                             "TABLE [--record N] [--post] [--model classic|precise]",
                             runCalc,
                             {{"--record", "N", "only record N (1-based); every record without it"},
                              {"--post", "", "write the angles into the table file"},
                              kModelOption},
                             "calculate the sun's angles for records of a site table, as JSON"});

}  // namespace
}  // namespace kavintor::cli
