// Comma-separated values as spreadsheets write them: fields separated by commas, a field in
// double quotes may hold commas, line breaks and doubled quotes; CRLF or LF line ends.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace kavintor::records {

struct CsvRow {
  int line = 0;  // the line the row starts on, 1-based
  std::vector<std::string> cells;
};

class CsvReader {
 public:
  explicit CsvReader(std::istream& in) : in_(in) {}
  // The next row, or nothing at the end. Throws std::runtime_error for an unclosed quote.
  std::optional<CsvRow> next();

 private:
  std::istream& in_;
  int line_ = 1;
};

}  // namespace kavintor::records
