// The rollback journal that makes a write all-or-nothing. Before a write touches the table, the
// bytes it will overwrite, the file's old size and a digest of the new bytes go to
// "<table>-journal", which is flushed first; the table is then changed and flushed, and
// emptying the journal commits the write. A journal found later (the writer died) is played
// back, restoring the old bytes, unless the table already holds all the new bytes (the write
// had finished; only the emptying was lost). A journal that is incomplete or fails its
// checksum was never acted on and is discarded. An empty journal is removed when its table
// closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/paradox/File.h"

namespace kavintor::paradox::detail {

struct Patch {
  std::uint64_t offset = 0;
  std::vector<std::uint8_t> bytes;
};

std::string journalPathFor(const std::string& tablePath);

// Applies the patches to `table` atomically. The caller holds the table's write lock. Without
// `flush` nothing waits for the disk: atomic if the program dies, not if the power fails.
void commitAtomically(FileSystem& files, File& table, const std::string& tablePath,
                      const std::vector<Patch>& patches, bool flush = true);

// Rolls back a journal left by an interrupted write, if any; true when one was played back.
// The caller holds the table's write lock.
bool recoverJournal(FileSystem& files, File& table, const std::string& tablePath);

// Removes an empty journal when the table closes; the caller holds the write lock.
void removeEmptyJournal(FileSystem& files, const std::string& tablePath);

// True when a complete journal waits to be played back (the table is then in a half-written
// state that only recoverJournal repairs).
bool hasHotJournal(FileSystem& files, const std::string& tablePath);

}  // namespace kavintor::paradox::detail
