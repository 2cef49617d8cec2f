// SPDX-License-Identifier: Apache-2.0
// Little-endian header integers and the big-endian, sign-flipped integers of record fields.
#pragma once

#include <cstdint>
#include <cstring>

namespace kavintor::paradox::detail {

inline std::uint16_t readU16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::int16_t readI16(const std::uint8_t* p) { return static_cast<std::int16_t>(readU16(p)); }
inline std::uint32_t readU32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline std::int32_t readI32(const std::uint8_t* p) { return static_cast<std::int32_t>(readU32(p)); }
inline std::uint64_t readU64(const std::uint8_t* p) {
  return readU32(p) | (static_cast<std::uint64_t>(readU32(p + 4)) << 32);
}

inline void writeU16(std::uint8_t* p, std::uint16_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void writeU32(std::uint8_t* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void writeU64(std::uint8_t* p, std::uint64_t v) {
  writeU32(p, static_cast<std::uint32_t>(v));
  writeU32(p + 4, static_cast<std::uint32_t>(v >> 32));
}

// Record fields store integers high byte first with the sign bit flipped, so that all zero
// bytes mean "blank" and byte order sorts like the numbers.
inline std::uint64_t readBigEndian(const std::uint8_t* p, int size) {
  std::uint64_t v = 0;
  for (int i = 0; i < size; ++i) v = (v << 8) | p[i];
  return v;
}
inline void writeBigEndian(std::uint8_t* p, int size, std::uint64_t v) {
  for (int i = size - 1; i >= 0; --i) {
    p[i] = static_cast<std::uint8_t>(v);
    v >>= 8;
  }
}

inline bool allZero(const std::uint8_t* p, int size) {
  for (int i = 0; i < size; ++i)
    if (p[i] != 0) return false;
  return true;
}

}  // namespace kavintor::paradox::detail
