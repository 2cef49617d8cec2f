// SPDX-License-Identifier: Apache-2.0
#include "cli/SiteRecords.h"

#include <cmath>
#include <filesystem>

#include "cli/Command.h"
#include "platform/errors/UserError.h"

namespace kavintor::cli {

// Gives commands a checked way from a record number typed by the user to a record of an open
// table. The number is first held to whole values from 1, then compared with the table's record
// count before the table moves. SiteRecords opens its table once and repeats the last two steps
// for each record asked for.
int parseRecordNumber(const std::string& text) {
  const double number = parseNumber("--record", text);
  if (number < 1 || number > 1e9 || number != std::trunc(number))
    throw UsageError("--record: " + quotedValue(text) + " is not a record number (1, 2, ...)");
  // The limit of 1e9 above keeps this conversion within a 32-bit int.
  return static_cast<int>(number);
}

void openSiteTable(records::SiteTable& table, const std::string& path) {
  table.openFile(std::filesystem::absolute(path).string());
}

void selectRecord(platform::DataSet& table, const std::string& path, int number) {
  const int count = table.recordCount();
  if (number > count)
    throw platform::UserError("Record " + std::to_string(number) + " is not in " + path +
                              ", which has " + std::to_string(count) +
                              (count == 1 ? " record" : " records"));
  table.moveTo(number);
}

SiteRecords::SiteRecords(const std::string& path) : path_(path) {
  openSiteTable(table_, path);
  count_ = table_.dataSet.recordCount();
}

solar::Site SiteRecords::record(int number) {
  selectRecord(table_.dataSet, path_, number);
  return table_.currentSite();
}

}  // namespace kavintor::cli
