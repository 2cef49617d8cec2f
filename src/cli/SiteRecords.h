// SPDX-License-Identifier: Apache-2.0
// Choosing records of a site table on the command line: the --record option, the table file a
// command names and the one message every command gives for a record the table lacks. The
// sun-hours commands read their table through SiteRecords, one record at a time by number.
#pragma once

#include <string>

#include "platform/data/DataSet.h"
#include "records/SiteTable.h"

namespace kavintor::cli {

// The --record option of every command: "1", "2", ...; UsageError for anything else.
int parseRecordNumber(const std::string& text);

// Opens the site table file at `path`, relative to the current directory.
void openSiteTable(records::SiteTable& table, const std::string& path);

// Makes record `number` (1-based) of the open table current. When the table has fewer, fails
// naming the table file as the user gave it: "Record 4 is not in sites.db, which has 3 records".
void selectRecord(platform::DataSet& table, const std::string& path, int number);

class SiteRecords {
 public:
  explicit SiteRecords(const std::string& path);
  int count() const { return count_; }
  // Moves to record `number` (1-based), as selectRecord does, and reads it into a site value.
  solar::Site record(int number);
  void close() { table_.dataSet.close(); }

 private:
  std::string path_;
  records::SiteTable table_;
  int count_ = 0;
};

}  // namespace kavintor::cli
