// SPDX-License-Identifier: Apache-2.0
// The rollback journal that makes a write all-or-nothing. Before a write touches the table, the
// bytes it will overwrite, the file's old size and a digest of each range's new bytes go to a
// fresh "<table>-journal", created for this write alone (never through a link, never over an
// existing file) and flushed first; the table is then changed and flushed, and removing the
// journal commits the write.
//
// A journal found later (the writer died) is read only when it is a plain file of the user's
// own; anything else is refused and left alone. It is played back, restoring the old bytes,
// only when every range it covers holds exactly its old or its new bytes, as a write it
// interrupted leaves them (sector by sector: a power failure may cut a range's write between
// sectors); when all hold their new bytes the write had finished and only the removal was lost. A
// journal that fits neither (the table was replaced or changed after the crash) is renamed aside,
// never deleted, and the table is not opened. A journal cut short was never acted on (the table is
// touched only after the journal is complete) and is removed.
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

// Applies the patches to `table` atomically, in their order. The caller holds the table's
// exclusive lock. Without `flush` nothing waits for the disk: atomic if the program dies, not
// if the power fails.
void commitAtomically(FileSystem& files, File& table, const std::string& tablePath,
                      const std::vector<Patch>& patches, bool flush = true);

// Deals with a journal left by an interrupted write, if any (see above); true when there was
// one, so the table may have changed. The caller holds the exclusive lock. Throws
// JournalRefused or JournalKeptAside.
bool recoverJournal(FileSystem& files, File& table, const std::string& tablePath);

// True when a complete journal waits to be played back (the table is then in a half-written
// state that only recoverJournal repairs). JournalRefused as above.
bool hasHotJournal(FileSystem& files, const std::string& tablePath);

}  // namespace kavintor::paradox::detail
