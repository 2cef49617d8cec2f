// SPDX-License-Identifier: Apache-2.0
#include "platform/paradox/detail/UniqueName.h"

#include <climits>
#include <random>

#include "platform/paradox/detail/Journal.h"

namespace kavintor::paradox::detail {

// Only the part after the last slash counts against the limit and is shortened, so the result
// stays in the folder of `path`.
std::string randomNameBeside(const std::string& path, std::string_view marker) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  constexpr std::size_t kRandomLetters = 6;
  const auto slash = path.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  // A table made under this name writes its journal beside it, which needs room too.
  const std::size_t room = NAME_MAX - marker.size() - kRandomLetters - kJournalEnding.size();
  // With a 5-byte marker and NAME_MAX 255, room is 236 bytes. If byte 236 continues a UTF-8
  // character, the loop below backs up to its lead byte, dropping it whole; an uncut name stops at
  // the string's terminating zero.
  std::size_t end = path.size() - nameStart > room ? nameStart + room : path.size();
  while (end > nameStart && (static_cast<unsigned char>(path[end]) & 0xC0) == 0x80) --end;

  static std::random_device random;
  // Both bounds are inclusive and sizeof counts the terminating zero: 63 - 2 gives 61, the last of
  // 62 letters.
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  std::string name = path.substr(0, end) + std::string(marker);
  for (std::size_t i = 0; i < kRandomLetters; ++i) name += kLetters[letter(random)];
  return name;
}

}  // namespace kavintor::paradox::detail
