// SPDX-License-Identifier: Apache-2.0
// Comma-separated values as spreadsheets write them: fields separated by commas, a field in
// double quotes may hold commas, line breaks and doubled quotes; CRLF or LF line ends.
#pragma once

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/errors/UserError.h"

namespace kavintor::records {

// Text that is not CSV; line() is where the fault begins, what() says what it is.
class CsvError : public platform::UserError {
 public:
  CsvError(int line, const std::string& message) : platform::UserError(message), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

struct CsvRow {
  int line = 0;  // the line the row starts on, 1-based
  std::vector<std::string> cells;
};

class CsvReader {
 public:
  explicit CsvReader(std::istream& in) : in_(in) {}
  // The next row, or nothing at the end. Throws CsvError for an unclosed quote. A UTF-8
  // byte-order mark before the first row is not part of it.
  std::optional<CsvRow> next();

 private:
  void skipByteOrderMark();

  std::istream& in_;
  int line_ = 1;
  bool started_ = false;
};

}  // namespace kavintor::records
