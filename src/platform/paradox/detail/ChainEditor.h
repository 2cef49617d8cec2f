// SPDX-License-Identifier: Apache-2.0
// One write's view of the table: copies of the header and chain, the block images it changed,
// and the block moves of the format (splitting a full block, unlinking an emptied one onto the
// free list, refilling the first block). Nothing reaches the disk until the caller commits
// patches() through the journal.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/paradox/File.h"
#include "platform/paradox/detail/BlockChain.h"
#include "platform/paradox/detail/Header.h"
#include "platform/paradox/detail/Journal.h"

namespace kavintor::paradox::detail {

// A block on disk holds another number of records than our chain says: another program changed
// the table within the resolution of the file's change time. The write reloads and starts over.
struct StaleChain {};

class ChainEditor {
 public:
  ChainEditor(const std::string& path, File& file, Header header, BlockChain chain);

  void insert(std::int64_t index, const std::vector<std::uint8_t>& record);
  void remove(std::int64_t index);
  void update(std::int64_t index, const std::vector<std::uint8_t>& record);
  // True when record `index` holds exactly these bytes.
  bool holds(std::int64_t index, const std::vector<std::uint8_t>& record);

  // The changed header and blocks in the order that keeps every record the header counts
  // readable, after each write, by a program that knows nothing of our journal: blocks new to
  // the chain first (nothing links to them yet), then the blocks of the chain (linking them in),
  // then blocks leaving the chain (once nothing links to them). The header, which counts the
  // records, comes last when the count grows or stays, and first when it falls: the blocks still
  // hold the records it no longer counts until they are written.
  std::vector<Patch> patches() const;
  const Header& header() const { return header_; }
  Header& header() { return header_; }
  const BlockChain& chain() const { return chain_; }
  const std::map<std::uint16_t, std::vector<std::uint8_t>>& images() const { return images_; }

 private:
  std::vector<std::uint8_t>& image(std::uint16_t number);
  std::uint8_t* slot(std::uint16_t number, int index);
  std::uint16_t allocate();
  void release(std::uint16_t number);
  void linkAfter(std::size_t position, std::uint16_t number);
  void insertInBlock(std::size_t position, int at, const std::vector<std::uint8_t>& record);
  void split(std::size_t position);
  void dropEmptyBlock(std::size_t position);
  void expectCurrent(std::size_t position);

  const std::string& path_;
  File& file_;
  Header header_;
  BlockChain chain_;
  std::vector<std::uint16_t> before_;  // the chain's blocks when the write began
  std::int64_t countBefore_;           // the header's record count then
  int capacity_;
  std::map<std::uint16_t, std::vector<std::uint8_t>> images_;
};

}  // namespace kavintor::paradox::detail
