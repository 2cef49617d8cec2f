// The rollback journal that makes a write all-or-nothing. Before a write touches the table, the
// bytes it will overwrite and the file's old size go to "<table>-journal", which is flushed
// first; the table is then changed and flushed, and deleting the journal commits the write. A
// journal found later (the writer died) is played back, restoring the old bytes; a journal
// that is incomplete or fails its checksum was never acted on and is simply deleted.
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

// Applies the patches to `table` atomically. The caller holds the table's write lock.
void commitAtomically(FileSystem& files, File& table, const std::string& tablePath,
                      const std::vector<Patch>& patches);

// Rolls back a journal left by an interrupted write, if any; true when one was played back.
// The caller holds the table's write lock.
bool recoverJournal(FileSystem& files, File& table, const std::string& tablePath);

// True when a complete journal waits to be played back (the table is then in a half-written
// state that only recoverJournal repairs).
bool hasHotJournal(FileSystem& files, const std::string& tablePath);

}  // namespace kavintor::paradox::detail
