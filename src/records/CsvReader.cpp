// SPDX-License-Identifier: Apache-2.0
#include "records/CsvReader.h"

#include <iterator>

namespace kavintor::records {
namespace {

// Loads the whole stream, brings it to UTF-8 once in the constructor, then cuts one row per call
// to next(). Position and line number carry over between calls, so rows come in file order, once
// each. Scanning byte by byte works because quotes, commas and line ends never occur inside a
// multi-byte UTF-8 sequence.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Byte-order marks of UTF-16, or ASCII text in UTF-16 without one: a zero byte beside another.
bool looksLikeUtf16(const std::string& text) {
  if (text.size() < 2) return false;
  const auto first = static_cast<unsigned char>(text[0]);
  const auto second = static_cast<unsigned char>(text[1]);
  // "A" as 41 00 or 00 41 matches; two zero bytes do not.
  return (first == 0xFF && second == 0xFE) || (first == 0xFE && second == 0xFF) ||
         ((first == 0) != (second == 0));
}

bool isUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's top bits give the length: 0xC3 starts two bytes, while a stray 0x80 gives 0
    // and fails.
    const int length = lead < 0x80         ? 1
                       : lead >> 5 == 0x6  ? 2
                       : lead >> 4 == 0xE  ? 3
                       : lead >> 3 == 0x1E ? 4
                                           : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (int k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += static_cast<std::size_t>(length);
  }
  return true;
}

std::string latin1ToUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      // 0xE9 becomes C3 A9.
      out += static_cast<char>(0xC0 | byte >> 6);
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

}  // namespace

CsvReader::CsvReader(std::istream& in)
    : text_(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) {
  if (looksLikeUtf16(text_))
    throw CsvError(1, "the file is UTF-16 text; only UTF-8 and Latin-1 are read");
  // Left in, the mark would become part of the first cell.
  if (text_.starts_with(kUtf8Mark)) text_.erase(0, kUtf8Mark.size());
  if (!isUtf8(text_)) text_ = latin1ToUtf8(text_);
}

bool CsvReader::lineEndAt(char c) {
  // at_ is already past c, so this takes the LF of a CRLF and the pair counts as one line.
  if (c == '\r' && at_ < text_.size() && text_[at_] == '\n') ++at_;
  return c == '\r' || c == '\n';
}

std::optional<CsvRow> CsvReader::next() {
  if (at_ >= text_.size()) return std::nullopt;
  // Starting with one empty cell keeps back() valid; a blank line yields a row of that single
  // cell.
  CsvRow row{line_, {""}};
  bool quoted = false;
  int quoteLine = line_;
  while (at_ < text_.size()) {
    const char c = text_[at_++];
    if (quoted) {
      if (c == '"') {
        // Inside quotes, a""b gives a"b; a lone quote ends the quoted part.
        if (at_ < text_.size() && text_[at_] == '"')
          row.cells.back().push_back(text_[at_++]);
        else
          quoted = false;
      } else {
        const std::size_t start = at_ - 1;
        if (lineEndAt(c)) ++line_;
        row.cells.back().append(text_, start, at_ - start);  // a line break stays as written
      }
    } else if (c == '"') {
      quoted = true;
      quoteLine = line_;
    } else if (c == ',') {
      row.cells.emplace_back();
    } else if (lineEndAt(c)) {
      ++line_;
      break;
    } else {
      row.cells.back().push_back(c);
    }
  }
  if (quoted) throw CsvError(quoteLine, "a quoted value is not closed");
  return row;
}

}  // namespace kavintor::records
