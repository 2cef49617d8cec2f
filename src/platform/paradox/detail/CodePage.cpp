// SPDX-License-Identifier: Apache-2.0
// Code-page conversion through the C library's iconv.
#include "platform/paradox/detail/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <map>
#include <memory>
#include <mutex>

namespace kavintor::paradox::detail {
namespace {

// Sort-order byte of tables written for the HP Roman-8 character set.
constexpr int kRoman8SortOrder = 0x14;
// The DOS code page of tables that record none.
constexpr int kDefaultCodePage = 437;
constexpr char32_t kReplacement = 0xFFFD;

// Owns one converter. Pass it by reference, as convert() does: a copy would close the same
// descriptor twice.
struct IconvHandle {
  iconv_t handle;
  IconvHandle(const char* to, const char* from) : handle(iconv_open(to, from)) {}
  ~IconvHandle() {
    if (valid()) iconv_close(handle);
  }
  bool valid() const { return handle != reinterpret_cast<iconv_t>(-1); }
};

// Converts as much as the converter accepts; false when a byte sequence was refused.
bool convert(IconvHandle& cd, std::string_view in, std::string& out, std::size_t& consumed) {
  char buffer[256];
  char* src = const_cast<char*>(in.data());
  std::size_t srcLeft = in.size();
  while (srcLeft > 0) {
    char* dst = buffer;
    std::size_t dstLeft = sizeof buffer;
    const std::size_t rc = iconv(cd.handle, &src, &srcLeft, &dst, &dstLeft);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    // E2BIG only means the buffer is full; its contents have been appended, so the loop goes on
    // with the rest. Any other error stops with consumed at the first byte not converted and the
    // text before it kept in out.
    if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
      consumed = in.size() - srcLeft;
      return false;
    }
  }
  consumed = in.size();
  return true;
}

// The sort order matters only when the table names no code page; 850 asks for CP850 whatever the
// sort order is.
std::string iconvNameFor(int codePage, int sortOrder) {
  if (codePage == 0) {
    if (sortOrder == kRoman8SortOrder) return "HP-ROMAN8";
    codePage = kDefaultCodePage;
  }
  const std::string name = "CP" + std::to_string(codePage);
  // A code page the C library does not know: keep ASCII and give every other byte its
  // Latin-1 character, so that text still reads and writes back unchanged.
  return IconvHandle("UTF-8", name.c_str()).valid() ? name : "ISO-8859-1";
}

}  // namespace

// The first byte carries the length and the top bits, the others six bits each: U+00E9 becomes C3
// A9. The caller must keep c within 0x10FFFF.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// One malformed or cut-off sequence rejects the whole text, so a result stands for all of the
// input.
std::optional<std::u32string> utf8ToCodePoints(std::string_view utf8) {
  std::u32string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int extra = lead < 0x80           ? 0
                      : (lead >> 5) == 0x06 ? 1
                      : (lead >> 4) == 0x0E ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    if (extra < 0) return std::nullopt;
    // The mask keeps the value bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // further bytes.
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= utf8.size()) return std::nullopt;
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, surrogates and values past the Unicode range: C0 80 decodes to 0,
    // below the two-byte minimum of 0x80.
    if (c < kMinimum[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    out += c;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

// Tries byte values one at a time to fill the decoding table, and stops at the first that only
// begins a longer sequence. Such a page counts as multi-byte, and decode() and encode() then go
// through iconv instead of the tables.
CodePage::CodePage(std::string iconvName) : name_(std::move(iconvName)) {
  IconvHandle probe("UTF-8", name_.c_str());
  singleByte_ = true;
  for (int b = 0; b < 256 && singleByte_; ++b) {
    const char byte = static_cast<char>(b);
    std::string text;
    std::size_t consumed = 0;
    // Resets the converter, so that a byte refused earlier cannot affect this one.
    iconv(probe.handle, nullptr, nullptr, nullptr, nullptr);
    if (convert(probe, std::string_view(&byte, 1), text, consumed) && consumed == 1 &&
        !text.empty()) {
      decodeTable_[b] = text;
    } else if (errno == EINVAL && b >= 0x80) {
      singleByte_ = false;  // a lead byte of a multi-byte code page
    } else {
      // A byte without a character decodes to the code point of the same number instead of
      // vanishing from the text.
      decodeTable_[b].clear();
      appendUtf8(decodeTable_[b], static_cast<char32_t>(b));
    }
  }
  if (!singleByte_) return;
  // Counting down lets the lowest byte win when several decode to the same character.
  for (int b = 255; b >= 0; --b) {
    auto points = utf8ToCodePoints(decodeTable_[b]);
    if (points && points->size() == 1) encodeTable_[(*points)[0]] = static_cast<std::uint8_t>(b);
  }
}

// Pages are cached by converter name, so code pages 0 and 437 share one unless the sort order
// selects Roman-8. Entries are held by pointer and not removed, so the returned reference stays
// usable while the program runs. The lock also covers construction, so two threads do not build
// the same page.
const CodePage& CodePage::forTable(int codePage, int sortOrder) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<CodePage>> pages;
  const std::string name = iconvNameFor(codePage, sortOrder);
  std::lock_guard lock(mutex);
  auto& page = pages[name];
  if (!page) page = std::make_unique<CodePage>(name);
  return *page;
}

std::string CodePage::decode(std::span<const std::uint8_t> bytes) const {
  std::string out;
  if (singleByte_) {
    for (std::uint8_t b : bytes) out += decodeTable_[b];
    return out;
  }
  // A converter per call keeps conversion state out of the shared page object.
  IconvHandle cd("UTF-8", name_.c_str());
  std::string_view rest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  while (!rest.empty()) {
    std::size_t consumed = 0;
    if (convert(cd, rest, out, consumed)) break;
    appendUtf8(out, kReplacement);  // a broken sequence: show it, skip one byte
    // convert() fails only with input left over, so consumed + 1 stays within rest.
    rest.remove_prefix(consumed + 1);
    iconv(cd.handle, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

// All or nothing: malformed UTF-8 or a single character the code page lacks gives nullopt, not a
// partial text.
std::optional<std::string> CodePage::encode(std::string_view utf8) const {
  auto points = utf8ToCodePoints(utf8);
  if (!points) return std::nullopt;
  std::string out;
  if (singleByte_) {
    out.reserve(points->size());
    for (char32_t c : *points) {
      auto it = encodeTable_.find(c);
      if (it == encodeTable_.end()) return std::nullopt;
      out += static_cast<char>(it->second);
    }
    return out;
  }
  IconvHandle cd(name_.c_str(), "UTF-8");
  std::size_t consumed = 0;
  if (!cd.valid() || !convert(cd, utf8, out, consumed)) return std::nullopt;
  return out;
}

}  // namespace kavintor::paradox::detail
