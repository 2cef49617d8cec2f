// SPDX-License-Identifier: Apache-2.0
// What an open Table holds: the file, its parsed header, the block chain and the block cache.
// Shared by the reading (Table.cpp) and writing (TableWrite.cpp) halves of Table.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/paradox/File.h"
#include "platform/paradox/Table.h"
#include "platform/paradox/TableLock.h"
#include "platform/paradox/detail/BlockChain.h"
#include "platform/paradox/detail/CodePage.h"
#include "platform/paradox/detail/FieldCodec.h"
#include "platform/paradox/detail/Header.h"

namespace kavintor::paradox {

// Direct-mapped: a block lives in slot number % size. Sequential reading touches each block
// once; random reading of a working set of a few hundred blocks stays in memory.
class BlockCache {
 public:
  static constexpr std::size_t kSlots = 256;
  BlockCache() : slots_(kSlots) {}
  const std::vector<std::uint8_t>* find(std::uint16_t number) const {
    const Slot& slot = slots_[number % kSlots];
    return slot.number == number ? &slot.image : nullptr;
  }
  void put(std::uint16_t number, std::vector<std::uint8_t> image) {
    Slot& slot = slots_[number % kSlots];
    slot.number = number;
    slot.image = std::move(image);
  }
  void clear() {
    for (auto& slot : slots_) slot.number = 0;
  }

 private:
  struct Slot {
    std::uint16_t number = 0;  // 0: empty (blocks are numbered from 1)
    std::vector<std::uint8_t> image;
  };
  std::vector<Slot> slots_;
};

// Holds the table file's lock for a scope; nothing when `held` (a Table::Hold already has it).
class TableLockGuard {
 public:
  TableLockGuard(File& file, LockKind kind, const std::string& path, bool held = false)
      : file_(held ? nullptr : &file) {
    if (file_) lockTable(*file_, kind, path);
  }
  ~TableLockGuard() {
    if (file_) file_->unlock();
  }
  TableLockGuard(const TableLockGuard&) = delete;
  TableLockGuard& operator=(const TableLockGuard&) = delete;

 private:
  File* file_;
};

struct Table::State {
  std::string path;
  FileSystem* files = nullptr;
  std::unique_ptr<File> file;
  detail::Header header;
  detail::BlockChain chain;
  std::vector<detail::FieldLayout> layout;
  const detail::CodePage* codePage = nullptr;
  TableInfo info;
  std::optional<std::string> readOnly;
  bool fileWritable = true;  // opened for writing: a journal left behind can be played back
  std::string stamp;         // the file's change stamp when we last read it
  bool stale = false;
  bool flushEachWrite = true;  // a failed write may have left memory and disk apart
  mutable BlockCache cache;
  std::optional<LockKind> held;  // the lock a Table::Hold keeps (TableHold.cpp)

  void load();  // (re)reads header and chain, drops the cache; the caller holds a lock
  // load() under a shared lock, dealing first with a journal a crashed writer left behind.
  void lockedLoad();
  // The stored bytes of record `index` (which must exist) in the block cache.
  const std::uint8_t* recordBytes(std::int64_t index) const;
  const std::vector<std::uint8_t>& block(std::uint16_t number) const;
  void checkWritableUnderHold() const;
  std::vector<std::uint8_t> readBlock(std::uint16_t number) const;
};

}  // namespace kavintor::paradox
