// SPDX-License-Identifier: Apache-2.0
#include "records/CsvReader.h"

namespace kavintor::records {

void CsvReader::skipByteOrderMark() {
  started_ = true;
  static constexpr char kMark[] = "\xEF\xBB\xBF";
  for (int i = 0; i < 3; ++i) {
    if (in_.peek() != static_cast<unsigned char>(kMark[i])) {
      // Not a mark: put back what was taken (at most two bytes, which the stream allows).
      for (; i > 0; --i) in_.unget();
      return;
    }
    in_.get();
  }
}

std::optional<CsvRow> CsvReader::next() {
  if (!started_) skipByteOrderMark();
  if (in_.peek() == std::char_traits<char>::eof()) return std::nullopt;
  CsvRow row{line_, {""}};
  bool quoted = false;
  int quoteLine = line_;
  char c;
  while (in_.get(c)) {
    if (quoted) {
      if (c == '"') {
        if (in_.peek() == '"')
          row.cells.back().push_back(static_cast<char>(in_.get()));
        else
          quoted = false;
      } else {
        if (c == '\n') ++line_;
        row.cells.back().push_back(c);
      }
    } else if (c == '"') {
      quoted = true;
      quoteLine = line_;
    } else if (c == ',') {
      row.cells.emplace_back();
    } else if (c == '\n') {
      ++line_;
      break;
    } else if (c != '\r') {
      row.cells.back().push_back(c);
    }
  }
  if (quoted) throw CsvError(quoteLine, "a quoted value is not closed");
  return row;
}

}  // namespace kavintor::records
