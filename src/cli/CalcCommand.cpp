// kavintor-cli calc: the calculation on records of a site table, exactly as the main window's
// button runs it on the current record, printed as kavintor-cli sun prints it. Without --post
// the results are dropped again; with it they are posted into the file.
#include <filesystem>
#include <iostream>

#include "cli/Command.h"
#include "cli/SunJson.h"
#include "records/SiteCalculation.h"
#include "records/SiteTable.h"

namespace kavintor::cli {
namespace {

int parseRecordNumber(const std::string& text) {
  const double number = parseNumber("--record", text);
  if (number < 1 || number != static_cast<int>(number))
    throw UsageError("--record: '" + text + "' is not a record number (1, 2, ...)");
  return static_cast<int>(number);
}

void calculateRecord(records::SiteTable& table, int recNo, bool post) {
  table.Varkelin.moveTo(recNo);
  records::calculateCurrentRecord(table.Varkelin);
  printSunJson(solar::solarState(), table.currentRecord());
  if (post) table.Varkelin.post();
  else table.Varkelin.cancel();
}

int runCalc(const Arguments& args) {
  if (args.positional().size() != 1) throw UsageError("expected one TABLE file name");
  records::SiteTable table;
  table.openFile(std::filesystem::absolute(args.positional()[0]).string());
  const int count = table.Varkelin.recordCount();
  if (const auto record = args.value("--record")) {
    const int recNo = parseRecordNumber(*record);
    if (recNo > count)
      throw std::runtime_error("Record " + std::to_string(recNo) + " not found: the table has " +
                               std::to_string(count) + " records");
    calculateRecord(table, recNo, args.flag("--post"));
  } else {
    for (int recNo = 1; recNo <= count; ++recNo) calculateRecord(table, recNo, args.flag("--post"));
  }
  table.Varkelin.close();
  return 0;
}

const RegisterCommand kCalc({"calc",
                             "TABLE [--record N] [--post]",
                             runCalc,
                             {{"--record", "N", "only record N (1-based); every record without it"},
                              {"--post", "", "write the angles into the table file"}},
                             "calculate the sun's angles for records of a site table, as JSON"});

}  // namespace
}  // namespace kavintor::cli
