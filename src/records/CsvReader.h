// SPDX-License-Identifier: Apache-2.0
// Comma-separated values as spreadsheets write them: fields separated by commas, a field in
// double quotes may hold commas, line breaks and doubled quotes; CRLF, LF or CR line ends.
//
// The text is UTF-8, with or without a byte-order mark; a file that is not valid UTF-8 is read
// as Latin-1, as older spreadsheets save it. UTF-16 is refused with a message that says so.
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
  // Reads all of `in`; CsvError when it is UTF-16.
  explicit CsvReader(std::istream& in);
  // The next row, or nothing at the end. Throws CsvError for an unclosed quote.
  std::optional<CsvRow> next();

 private:
  bool lineEndAt(char c);  // true for CR, LF or CRLF (taking the LF)

  std::string text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

}  // namespace kavintor::records
