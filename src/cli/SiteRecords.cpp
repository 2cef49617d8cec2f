// SPDX-License-Identifier: Apache-2.0
#include "cli/SiteRecords.h"

#include <filesystem>
#include <stdexcept>

#include "cli/Command.h"

namespace kavintor::cli {

int parseRecordNumber(const std::string& text) {
  const double number = parseNumber("--record", text);
  if (number < 1 || number > 1e9 || number != static_cast<int>(number))
    throw UsageError("--record: " + quotedValue(text) + " is not a record number (1, 2, ...)");
  return static_cast<int>(number);
}

SiteRecords::SiteRecords(const std::string& path) : path_(path) {
  table_.openFile(std::filesystem::absolute(path).string());
  count_ = table_.Varkelin.recordCount();
}

solar::Site SiteRecords::record(int number) {
  if (number > count_)
    throw std::runtime_error("Record " + std::to_string(number) + " is not in " + path_ +
                             ", which has " + std::to_string(count_) + " records");
  table_.Varkelin.moveTo(number);
  return table_.currentSite();
}

}  // namespace kavintor::cli
