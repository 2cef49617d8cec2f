// SPDX-License-Identifier: Apache-2.0
// The data blocks of a table in chain order, with the record count of each, walked once at open
// (six bytes read per block) so that a record position maps to its block without reading data.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/paradox/File.h"
#include "platform/paradox/detail/Header.h"

namespace kavintor::paradox::detail {

inline constexpr int kBlockHeaderBytes = 6;

struct BlockRef {
  std::uint16_t number = 0;
  int count = 0;
};

struct BlockChain {
  std::vector<BlockRef> blocks;
  std::vector<std::int64_t> starts;  // first record position of each block
  std::int64_t total = 0;

  // Follows the chain from the header's first block. CorruptTable when it loops, leaves the
  // file, or holds a different number of records than the header says.
  static BlockChain walk(const std::string& path, File& file, const Header& header);

  // Chain position and slot of a record; the record must exist.
  std::pair<std::size_t, int> locate(std::int64_t record) const;
  void recount(std::size_t fromPosition);
  bool contains(std::uint16_t number) const;
};

std::uint64_t blockOffset(const Header& header, std::uint16_t number);
std::uint64_t blocksInFile(const Header& header, std::uint64_t fileSize);
int blockCapacity(const Header& header);

// The six-byte header of a data block: next, previous, offset of the last record.
inline std::uint16_t nextBlockOf(const std::vector<std::uint8_t>& image) {
  return static_cast<std::uint16_t>(image[0] | (image[1] << 8));
}
inline std::uint16_t previousBlockOf(const std::vector<std::uint8_t>& image) {
  return static_cast<std::uint16_t>(image[2] | (image[3] << 8));
}
void setNextBlock(std::vector<std::uint8_t>& image, std::uint16_t number);
void setPreviousBlock(std::vector<std::uint8_t>& image, std::uint16_t number);
// Records in a block from its last-record offset; -1 when the offset is impossible.
int recordsInBlock(std::int16_t lastOffset, int recordSize, int capacity);
int recordsInBlock(const std::vector<std::uint8_t>& image, int recordSize, int capacity);
void setRecordsInBlock(std::vector<std::uint8_t>& image, int count, int recordSize);

}  // namespace kavintor::paradox::detail
