// SPDX-License-Identifier: Apache-2.0
// Text conversion between a table's code page and UTF-8. Single-byte code pages use a table
// built once from the C library's converters; other code pages (936...) convert whole strings.
// Bytes a code page leaves undefined decode to the C1 control of the same value, so reading and
// writing back never changes a stored byte.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kavintor::paradox::detail {

class CodePage {
 public:
  // The converter for a table header's code page and sort order. Code page 0 (no code page
  // recorded) means the DOS code page 437, except with the HP Roman-8 sort order 0x14.
  static const CodePage& forTable(int codePage, int sortOrder);

  std::string decode(std::span<const std::uint8_t> bytes) const;
  // Nothing when a character has no byte form in this code page (or the text is not UTF-8).
  std::optional<std::string> encode(std::string_view utf8) const;

  const std::string& name() const { return name_; }

  explicit CodePage(std::string iconvName);

 private:
  std::string name_;
  bool singleByte_ = false;
  std::array<std::string, 256> decodeTable_;
  std::unordered_map<char32_t, std::uint8_t> encodeTable_;
};

// Splits UTF-8 into code points; nothing when the text is not valid UTF-8.
std::optional<std::u32string> utf8ToCodePoints(std::string_view utf8);
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace kavintor::paradox::detail
