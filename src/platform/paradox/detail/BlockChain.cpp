// SPDX-License-Identifier: Apache-2.0
// Walking and describing the block chain.
#include "platform/paradox/detail/BlockChain.h"

#include <algorithm>

#include "platform/paradox/Errors.h"
#include "platform/paradox/detail/Bytes.h"

namespace kavintor::paradox::detail {

// Maps block numbers and record positions to places in the file, and checks the chain while
// reading it. walk() follows the next links from the header's first block, notes the number and
// record count of each block, and has recount() turn the counts into starting positions, which
// locate() then searches. Code that changes the blocks afterwards must call recount() again, or
// starts and total go stale. Block numbers begin at 1 and 0 ends the chain, so blockOffset() must
// not be given 0.
std::uint64_t blockOffset(const Header& header, std::uint16_t number) {
  return static_cast<std::uint64_t>(header.headerSize) +
         static_cast<std::uint64_t>(number - 1) * static_cast<std::uint64_t>(header.blockSize);
}

std::uint64_t blocksInFile(const Header& header, std::uint64_t fileSize) {
  if (fileSize <= static_cast<std::uint64_t>(header.headerSize)) return 0;
  // Only whole blocks count: with a 2048-byte header and 2048-byte blocks, a 7000-byte file has 2.
  return (fileSize - static_cast<std::uint64_t>(header.headerSize)) /
         static_cast<std::uint64_t>(header.blockSize);
}

int blockCapacity(const Header& header) {
  return (header.blockSize - kBlockHeaderBytes) / header.recordSize;
}

void setNextBlock(std::vector<std::uint8_t>& image, std::uint16_t number) {
  writeU16(image.data(), number);
}

void setPreviousBlock(std::vector<std::uint8_t>& image, std::uint16_t number) {
  writeU16(image.data() + 2, number);
}

int recordsInBlock(std::int16_t lastOffset, int recordSize, int capacity) {
  if (lastOffset < 0) return 0;  // an empty block says minus one record size
  // With 100-byte records and room for 20, offset 1900 means 20 records, while 150 falls inside a
  // record and 2000 would need a 21st; both give -1.
  if (lastOffset % recordSize != 0) return -1;
  const int count = lastOffset / recordSize + 1;
  return count <= capacity ? count : -1;
}

int recordsInBlock(const std::vector<std::uint8_t>& image, int recordSize, int capacity) {
  return recordsInBlock(readI16(image.data() + 4), recordSize, capacity);
}

void setRecordsInBlock(std::vector<std::uint8_t>& image, int count, int recordSize) {
  // Count 0 stores minus one record size in two's complement, which readI16() gives back as a
  // negative offset.
  writeU16(image.data() + 4, static_cast<std::uint16_t>((count - 1) * recordSize));
}

BlockChain BlockChain::walk(const std::string& path, File& file, const Header& header) {
  BlockChain chain;
  const std::uint64_t available = blocksInFile(header, file.size());
  const int capacity = blockCapacity(header);
  std::vector<bool> seen(available + 1, false);
  std::uint16_t number = header.firstBlock;
  std::uint64_t pointerAt = offsets::kFirstBlock;  // where the current number was read
  while (number != 0) {
    // Must come before the lookup in seen, which has no entry beyond available.
    if (number > available)
      throw CorruptTable(path, pointerAt,
                         "block " + std::to_string(number) + " lies outside the file");
    if (seen[number])
      throw CorruptTable(path, pointerAt,
                         "the block chain loops back to block " + std::to_string(number));
    seen[number] = true;
    const std::uint64_t at = blockOffset(header, number);
    std::uint8_t head[kBlockHeaderBytes];
    if (file.readAt(at, head) != sizeof head)
      throw CorruptTable(path, at, "block " + std::to_string(number) + " is cut short");
    const int count = recordsInBlock(readI16(head + 4), header.recordSize, capacity);
    if (count < 0)
      throw CorruptTable(
          path, at + 4, "block " + std::to_string(number) + " claims an impossible amount of data");
    chain.blocks.push_back({number, count});
    number = readU16(head);
    pointerAt = at;
  }
  chain.recount(0);
  if (chain.total != header.recordCount)
    throw CorruptTable(path, offsets::kRecordCount,
                       "the header counts " + std::to_string(header.recordCount) +
                           " records but the blocks hold " + std::to_string(chain.total));
  return chain;
}

std::pair<std::size_t, int> BlockChain::locate(std::int64_t record) const {
  // A block without records has the same start as the next one, and upper_bound passes over it:
  // counts 3, 0, 2 give starts 0, 3, 3, so record 3 is slot 0 of the third block.
  const auto it = std::upper_bound(starts.begin(), starts.end(), record);
  const std::size_t position = static_cast<std::size_t>(it - starts.begin()) - 1;
  return {position, static_cast<int>(record - starts[position])};
}

void BlockChain::recount(std::size_t from) {
  starts.resize(blocks.size());
  // Starts before from are taken as right, so from may be no later than the first block whose
  // count or place changed.
  std::int64_t next = from == 0 ? 0 : starts[from - 1] + blocks[from - 1].count;
  for (std::size_t i = from; i < blocks.size(); ++i) {
    starts[i] = next;
    next += blocks[i].count;
  }
  total = next;
}

bool BlockChain::contains(std::uint16_t number) const {
  return std::any_of(blocks.begin(), blocks.end(),
                     [&](const BlockRef& b) { return b.number == number; });
}

}  // namespace kavintor::paradox::detail
