// SPDX-License-Identifier: Apache-2.0
// Record moves inside and between blocks, following the rules the Paradox engine keeps: records
// stay contiguous from the start of a block; a full last block grows the chain instead of
// splitting; an emptied block goes onto the free list, except the first block, which takes
// over the contents of its successor.
#include "platform/paradox/detail/ChainEditor.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "platform/paradox/Errors.h"
#include "platform/paradox/detail/Bytes.h"

namespace kavintor::paradox::detail {
namespace {

// Block numbers are 16-bit.
constexpr std::uint32_t kMaxBlocks = 0xFFFF;

}  // namespace

// Keeps references to path and file, so both must outlive the editor. The block numbers and record
// count noted here are what patches() compares the result with. countBefore_ and capacity_ read
// the member header_, since the parameter has been moved from by then.
ChainEditor::ChainEditor(const std::string& path, File& file, Header header, BlockChain chain)
    : path_(path),
      file_(file),
      header_(std::move(header)),
      chain_(std::move(chain)),
      countBefore_(header_.recordCount),
      capacity_(blockCapacity(header_)) {
  for (const auto& ref : chain_.blocks) before_.push_back(ref.number);
}

// Each block is loaded once and then served from images_, so later steps see earlier edits.
// Callers hold references to several images at once, which works because a std::map leaves its
// elements in place as others are added. patches() writes whatever is in images_, even a block
// loaded only for comparison.
std::vector<std::uint8_t>& ChainEditor::image(std::uint16_t number) {
  auto it = images_.find(number);
  if (it != images_.end()) return it->second;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(header_.blockSize), 0);
  const std::uint64_t at = blockOffset(header_, number);
  if (number <= header_.fileBlocks || at < file_.size()) file_.readAt(at, bytes);
  return images_.emplace(number, std::move(bytes)).first->second;
}

std::uint8_t* ChainEditor::slot(std::uint16_t number, int index) {
  return image(number).data() + kBlockHeaderBytes +
         static_cast<std::size_t>(index) * static_cast<std::size_t>(header_.recordSize);
}

// Takes the head of the free list, or raises the file's block count by one when the list is empty.
// The block comes back zeroed, marked empty and counted as in use, but not linked; linkAfter() has
// to follow.
std::uint16_t ChainEditor::allocate() {
  std::uint16_t number = header_.firstFreeBlock;
  if (number != 0) {
    const std::uint64_t at = blockOffset(header_, number);
    if (number > blocksInFile(header_, file_.size()) || chain_.contains(number))
      throw CorruptTable(path_, offsets::kFirstFreeBlock,
                         "free block " + std::to_string(number) + " is not a free block");
    const auto& freeBlock = image(number);
    if (readI16(freeBlock.data() + 4) >= 0)
      throw CorruptTable(path_, at + 4, "free block " + std::to_string(number) + " holds records");
    // The link to the next free block must be saved before the image is cleared below.
    header_.firstFreeBlock = nextBlockOf(freeBlock);
  } else {
    if (header_.fileBlocks >= kMaxBlocks) throw ParadoxError("Table " + path_ + " is full");
    number = ++header_.fileBlocks;
  }
  auto& fresh = image(number);
  std::fill(fresh.begin(), fresh.end(), 0);
  setRecordsInBlock(fresh, 0, header_.recordSize);
  ++header_.blocksInUse;
  return number;
}

// Puts the block at the head of the free list: with 3 as the head, releasing 5 leaves 5 pointing
// to 3. The caller must have read the block's links and contents already, because they are wiped
// here.
void ChainEditor::release(std::uint16_t number) {
  auto& bytes = image(number);
  std::fill(bytes.begin(), bytes.end(), 0);
  setNextBlock(bytes, header_.firstFreeBlock);
  setRecordsInBlock(bytes, 0, header_.recordSize);
  header_.firstFreeBlock = number;
  if (header_.blocksInUse > 0) --header_.blocksInUse;
}

// Links a block from allocate() into the images, the header and chain_ together. In an empty
// chain, position is ignored and the block becomes both first and last. The insertion can move the
// BlockRef entries, so references into chain_.blocks must be taken again afterwards.
void ChainEditor::linkAfter(std::size_t position, std::uint16_t number) {
  auto& fresh = image(number);
  if (chain_.blocks.empty()) {
    header_.firstBlock = header_.lastBlock = number;
    chain_.blocks.push_back({number, 0});
    chain_.recount(0);
    return;
  }
  const std::uint16_t before = chain_.blocks[position].number;
  const std::uint16_t after = nextBlockOf(image(before));
  setPreviousBlock(fresh, before);
  setNextBlock(fresh, after);
  setNextBlock(image(before), number);
  if (after != 0)
    setPreviousBlock(image(after), number);
  else
    header_.lastBlock = number;
  chain_.blocks.insert(chain_.blocks.begin() + static_cast<std::ptrdiff_t>(position) + 1,
                       {number, 0});
  chain_.recount(position);
}

// Compares only the record count, and has to run before the block is edited; the edits then change
// image and BlockRef together.
void ChainEditor::expectCurrent(std::size_t position) {
  const BlockRef& ref = chain_.blocks[position];
  if (recordsInBlock(image(ref.number), header_.recordSize, capacity_) != ref.count)
    throw StaleChain{};
}

// Needs a block with a free slot, and at between 0 and its count. With 5 records and at 2, three
// records move up one slot before the new one is copied in.
void ChainEditor::insertInBlock(std::size_t position, int at,
                                const std::vector<std::uint8_t>& record) {
  BlockRef& ref = chain_.blocks[position];
  const std::size_t recordSize = static_cast<std::size_t>(header_.recordSize);
  std::uint8_t* target = slot(ref.number, at);
  std::memmove(target + recordSize, target, static_cast<std::size_t>(ref.count - at) * recordSize);
  std::memcpy(target, record.data(), recordSize);
  ++ref.count;
  setRecordsInBlock(image(ref.number), ref.count, header_.recordSize);
  chain_.recount(position);
}

// Moves the upper half of a full block into a new block linked after it.
void ChainEditor::split(std::size_t position) {
  const std::uint16_t number = allocate();
  linkAfter(position, number);
  // Taken only now, because linkAfter() has grown the vector.
  BlockRef& lower = chain_.blocks[position];
  BlockRef& upper = chain_.blocks[position + 1];
  // An odd record goes to the new block: of 7 records, 3 stay and 4 move.
  const int keep = lower.count / 2;
  const std::size_t recordSize = static_cast<std::size_t>(header_.recordSize);
  const std::size_t moved = static_cast<std::size_t>(lower.count - keep) * recordSize;
  std::memcpy(slot(upper.number, 0), slot(lower.number, keep), moved);
  std::memset(slot(lower.number, keep), 0, moved);
  upper.count = lower.count - keep;
  lower.count = keep;
  setRecordsInBlock(image(lower.number), lower.count, header_.recordSize);
  setRecordsInBlock(image(upper.number), upper.count, header_.recordSize);
  chain_.recount(position);
}

// An index at or past the total appends after the last record; a smaller one puts the new record
// in front of the one there now, in that record's block.
void ChainEditor::insert(std::int64_t index, const std::vector<std::uint8_t>& record) {
  if (chain_.blocks.empty()) linkAfter(0, allocate());
  std::size_t position = chain_.blocks.size() - 1;
  int at = chain_.blocks[position].count;
  if (index < chain_.total) std::tie(position, at) = chain_.locate(index);
  expectCurrent(position);
  if (chain_.blocks[position].count >= capacity_) {
    if (position + 1 == chain_.blocks.size() && at == chain_.blocks[position].count) {
      linkAfter(position, allocate());  // appending: a new last block, no split
      ++position;
      at = 0;
    } else {
      split(position);
      const int lowerCount = chain_.blocks[position].count;
      // A slot equal to lowerCount stays in the lower block as its new last record. With 7 records
      // split into 3 and 4, slot 3 remains there and slot 5 becomes slot 2 of the upper block.
      if (at > lowerCount) {
        ++position;
        at -= lowerCount;
      }
    }
  }
  insertInBlock(position, at, record);
  ++header_.recordCount;
}

// Copies record.size() bytes, so the caller must pass exactly one record's length; counts and
// links do not change.
void ChainEditor::update(std::int64_t index, const std::vector<std::uint8_t>& record) {
  const auto [position, at] = chain_.locate(index);
  expectCurrent(position);
  std::memcpy(slot(chain_.blocks[position].number, at), record.data(), record.size());
}

bool ChainEditor::holds(std::int64_t index, const std::vector<std::uint8_t>& record) {
  const auto [position, at] = chain_.locate(index);
  expectCurrent(position);
  return record.size() == static_cast<std::size_t>(header_.recordSize) &&
         std::equal(record.begin(), record.end(), slot(chain_.blocks[position].number, at));
}

void ChainEditor::remove(std::int64_t index) {
  const auto [position, at] = chain_.locate(index);
  expectCurrent(position);
  BlockRef& ref = chain_.blocks[position];
  const std::size_t recordSize = static_cast<std::size_t>(header_.recordSize);
  std::uint8_t* target = slot(ref.number, at);
  // With 5 records and slot 1 removed, three records move down and the fifth slot is cleared.
  std::memmove(target, target + recordSize,
               static_cast<std::size_t>(ref.count - at - 1) * recordSize);
  std::memset(slot(ref.number, ref.count - 1), 0, recordSize);
  --ref.count;
  setRecordsInBlock(image(ref.number), ref.count, header_.recordSize);
  chain_.recount(position);
  --header_.recordCount;
  if (ref.count == 0) dropEmptyBlock(position);
}

void ChainEditor::dropEmptyBlock(std::size_t position) {
  const std::uint16_t number = chain_.blocks[position].number;
  if (position == 0) {
    // The first block is never freed: it takes over its successor's records, and the
    // successor is freed instead. A table's only block stays, empty.
    if (chain_.blocks.size() == 1) return;
    const std::uint16_t successor = chain_.blocks[1].number;
    auto& first = image(number);
    const auto& donor = image(successor);
    const std::uint16_t previous = previousBlockOf(first);
    // The copy brings the successor's next link along with its records, so only the previous link
    // has to be put back. With chain 4, 7, 9 and block 4 emptied, 4 takes over 7's records and
    // points to 9, and the header's first block need not change.
    first = donor;
    setPreviousBlock(first, previous);
    const std::uint16_t after = nextBlockOf(first);
    if (after != 0)
      setPreviousBlock(image(after), number);
    else
      header_.lastBlock = number;
    chain_.blocks[0].count = chain_.blocks[1].count;
    chain_.blocks.erase(chain_.blocks.begin() + 1);
    // Comes after the copy, because it wipes the successor's image.
    release(successor);
  } else {
    const std::uint16_t before = chain_.blocks[position - 1].number;
    const std::uint16_t after = nextBlockOf(image(number));
    setNextBlock(image(before), after);
    if (after != 0)
      setPreviousBlock(image(after), before);
    else
      header_.lastBlock = before;
    chain_.blocks.erase(chain_.blocks.begin() + static_cast<std::ptrdiff_t>(position));
    release(number);
  }
  chain_.recount(0);
}

std::vector<Patch> ChainEditor::patches() const {
  const auto wasInChain = [&](std::uint16_t number) {
    return std::find(before_.begin(), before_.end(), number) != before_.end();
  };
  // 0: joins the chain, 1: stays in it, 2: leaves it.
  const auto stage = [&](std::uint16_t number) {
    const bool now = chain_.contains(number);
    return !wasInChain(number) ? 0 : now ? 1 : 2;
  };
  // Works on a copy, since this method is const; the counters are stored before header.bytes goes
  // into a patch.
  Header header = header_;
  header.storeCounters();
  const bool shrinks = header_.recordCount < countBefore_;
  std::vector<Patch> out;
  if (shrinks) out.push_back({0, header.bytes});
  // Within a pass, blocks go out by ascending number, the order of the map. If block 2 of the
  // chain 2, 3 splits into new block 5, the writes are 5, 2, 3, header.
  for (int wanted = 0; wanted <= 2; ++wanted)
    for (const auto& [number, bytes] : images_)
      if (stage(number) == wanted) out.push_back({blockOffset(header_, number), bytes});
  if (!shrinks) out.push_back({0, header.bytes});
  return out;
}

}  // namespace kavintor::paradox::detail
