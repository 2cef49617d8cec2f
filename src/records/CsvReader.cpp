#include "records/CsvReader.h"

#include <stdexcept>

namespace kavintor::records {

std::optional<CsvRow> CsvReader::next() {
  if (in_.peek() == std::char_traits<char>::eof()) return std::nullopt;
  CsvRow row{line_, {""}};
  bool quoted = false;
  char c;
  while (in_.get(c)) {
    if (quoted) {
      if (c == '"') {
        if (in_.peek() == '"') row.cells.back().push_back(static_cast<char>(in_.get()));
        else quoted = false;
      } else {
        if (c == '\n') ++line_;
        row.cells.back().push_back(c);
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.cells.emplace_back();
    } else if (c == '\n') {
      ++line_;
      break;
    } else if (c != '\r') {
      row.cells.back().push_back(c);
    }
  }
  if (quoted) throw std::runtime_error("line " + std::to_string(row.line) + ": a quoted value is not closed");
  return row;
}

}  // namespace kavintor::records
