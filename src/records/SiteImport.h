// SPDX-License-Identifier: Apache-2.0
// Appending sites from CSV text to the site table, each row through the table's own field
// setters and post, so every rule and message of the table applies to imported values.
//
// The first row names the columns (any of the site columns, in any order, letter case
// ignored); dates as YYYY-MM-DD, times as HH:MM[:SS[.mmm]], booleans as True/False, an empty
// cell leaves the column empty. The first bad row stops the import: it is not written, and the
// rows before it stay posted.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>

#include "platform/data/DataSet.h"
#include "platform/errors/UserError.h"

namespace kavintor::records {

// A row that could not be imported: what() is "SOURCE:LINE: the table's message".
class ImportError : public platform::UserError {
 public:
  ImportError(const std::string& source, int line, const std::string& message, int imported);
  int line() const { return line_; }
  int imported() const { return imported_; }  // rows posted before the bad one

 private:
  int line_;
  int imported_;
};

// Appends every row of `csv` to the open `table`; returns the number of rows posted.
int importSites(platform::DataSet& table, std::istream& csv, const std::string& source);

}  // namespace kavintor::records
