// SPDX-License-Identifier: Apache-2.0
// Numbers a table file holds that our own engine refuses to store (NaN, infinity), as another
// program may have left them: a marker value is stored the ordinary way and its bytes replaced.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kavintor::testing_support {

// A number as a table file stores it: big-endian, the sign bit set for a positive number, every
// bit inverted for a negative one.
inline std::string storedNumber(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  bits = std::signbit(value) ? ~bits : bits | (std::uint64_t{1} << 63);
  std::string bytes(8, '\0');
  for (int i = 7; i >= 0; --i, bits >>= 8)
    bytes[static_cast<std::size_t>(i)] = static_cast<char>(bits & 0xFF);
  return bytes;
}

// Replaces the one stored `marker` in the file by `value`.
inline void replaceStoredNumber(const std::string& file, double marker, double value) {
  std::stringstream read;
  read << std::ifstream(file, std::ios::binary).rdbuf();
  std::string bytes = read.str();
  const auto at = bytes.find(storedNumber(marker));
  if (at == std::string::npos || bytes.find(storedNumber(marker), at + 1) != std::string::npos)
    throw std::logic_error("the marker is not stored exactly once in " + file);
  bytes.replace(at, 8, storedNumber(value));
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace kavintor::testing_support
