// SPDX-License-Identifier: Apache-2.0
// The table header: parsing (every offset checked against the header's own size), the
// counters a write changes, and a fresh Paradox 7 header for a new table. Only the counters are
// ever rewritten; every other header byte stays as the writing program left it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/paradox/Schema.h"

namespace kavintor::paradox::detail {

// Byte offsets of the header fields we read or keep up to date.
namespace offsets {
inline constexpr int kRecordSize = 0x00;
inline constexpr int kHeaderSize = 0x02;
inline constexpr int kFileType = 0x04;
inline constexpr int kBlockSizeCode = 0x05;
inline constexpr int kRecordCount = 0x06;
inline constexpr int kBlocksInUse = 0x0A;
inline constexpr int kFileBlocks = 0x0C;
inline constexpr int kFirstBlock = 0x0E;
inline constexpr int kLastBlock = 0x10;
inline constexpr int kFieldCount = 0x21;
inline constexpr int kKeyFieldCount = 0x23;
inline constexpr int kEncryption1 = 0x25;
inline constexpr int kSortOrder = 0x29;
inline constexpr int kVersion = 0x39;
inline constexpr int kMaxBlocks = 0x3A;
inline constexpr int kAutoIncrement = 0x49;
inline constexpr int kFirstFreeBlock = 0x4D;
inline constexpr int kEncryption2 = 0x5C;
inline constexpr int kCodePage = 0x6A;
inline constexpr int kCommonEnd = 0x58;    // field list of 3.x tables starts here
inline constexpr int kExtendedEnd = 0x78;  // field list of 4.x and later tables starts here
}  // namespace offsets

// Bytes of header we read before knowing the header size.
inline constexpr int kMinimumHeader = offsets::kCommonEnd;

struct Header {
  std::vector<std::uint8_t> bytes;  // the first headerSize bytes of the file
  int recordSize = 0;
  int headerSize = 0;
  int fileType = 0;
  int blockSize = 0;
  int version = 0;
  std::int64_t recordCount = 0;
  std::uint16_t blocksInUse = 0;
  std::uint16_t fileBlocks = 0;
  std::uint16_t firstBlock = 0;
  std::uint16_t lastBlock = 0;
  std::uint16_t firstFreeBlock = 0;
  std::int32_t autoIncrement = 0;
  int keyFields = 0;
  int sortOrder = 0;
  int codePage = 0;
  bool encrypted = false;
  Schema fields;

  // Writes the counters above back into `bytes`.
  void storeCounters();
};

// Reads the header size from the first kMinimumHeader bytes (NotAParadoxTable/Corrupt...).
int headerSizeOf(const std::string& path, std::span<const std::uint8_t> start,
                 std::uint64_t fileSize);

Header parseHeader(const std::string& path, std::span<const std::uint8_t> bytes);

// A header for an empty Paradox 7 table without a key.
std::vector<std::uint8_t> buildHeader(const std::string& path, const Schema& schema, int codePage,
                                      int blockSize);

}  // namespace kavintor::paradox::detail
