// SPDX-License-Identifier: Apache-2.0
// A site table opened read-only for the sun-hours commands, one record at a time by number.
#pragma once

#include <string>

#include "records/SiteTable.h"

namespace kavintor::cli {

// The --record option of every command: "1", "2", ...; UsageError for anything else.
int parseRecordNumber(const std::string& text);

class SiteRecords {
 public:
  explicit SiteRecords(const std::string& path);
  int count() const { return count_; }
  // Moves to record `number` (1-based); an error naming the table when it has fewer.
  // The record read into a site value.
  solar::Site record(int number);
  void close() { table_.Varkelin.close(); }

 private:
  std::string path_;
  records::SiteTable table_;
  int count_ = 0;
};

}  // namespace kavintor::cli
