// SPDX-License-Identifier: Apache-2.0
// Appending sites from CSV text to the site table, each row through the table's own field
// setters and checks, so every rule and message of the table applies to imported values.
//
// The first row names the columns (any of the site columns, each once, in any order, letter case
// ignored); dates as YYYY-MM-DD, times as HH:MM[:SS[.mmm]], booleans as True/False, an empty
// cell leaves the column empty. Every row is checked before any is stored; then all of them are
// appended in one write. A bad row stops the import with its line and the table's message, and
// the table is left as it was.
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
  ImportError(const std::string& source, int line, const std::string& message);
  int line() const { return line_; }

 private:
  int line_;
};

// Appends every row of `csv` to the open `table`; returns the number of rows stored. Nothing is
// stored when it throws.
int importSites(platform::DataSet& table, std::istream& csv, const std::string& source);

}  // namespace kavintor::records
