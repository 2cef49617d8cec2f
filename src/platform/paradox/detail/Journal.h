// SPDX-License-Identifier: Apache-2.0
// The rollback journal that makes a write all-or-nothing. Before a write touches the table, the
// bytes it will overwrite, the file's old size and a digest of each range's new bytes go to a
// fresh journal, created for this write alone (never through a link, never over an existing
// file) and flushed first; the table is then changed and flushed, and removing the journal
// commits the write.
//
// The journal is named after the table file itself ("<file>-journal" beside the file a symbolic
// link leads to), so whatever name reaches the table finds it. A journal that an earlier build
// left under the name of a link to the table is still found: beside the path the table was
// opened through when that is the link, else beside the table file.
//
// A journal found later (the writer died) is read only when it is a plain file of the user's
// own; anything else is refused and left alone (another user's journal is that user's to play
// back). It is played back, restoring the old bytes, only when the table holds what the
// interrupted write can have left: every range the journal covers holds exactly its old or its
// new bytes, sector by sector (a power failure may cut a range's write between sectors), except
// that past the old end of the file a sector also counts as old where the file does not reach it
// or holds only zero bytes there (a file extended but not yet written). When all hold their new
// bytes the write had finished and only the removal was lost. A journal that fits neither (the
// table was replaced or changed after the crash) is renamed aside, never deleted, and the table
// is neither changed nor opened. A journal cut short was never acted on (the table is touched
// only after the journal is complete) and is removed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/paradox/File.h"

namespace kavintor::paradox::detail {

struct Patch {
  std::uint64_t offset = 0;
  std::vector<std::uint8_t> bytes;
};

// The names a table's journal may have. `journal` is where writes put it; `byLink` is the name
// beside the path the caller gave, when that path is a symbolic link, or else the journal of a
// link to the table beside the table file, when there is one (else empty).
// A journal is named after the table file with this ending.
inline constexpr std::string_view kJournalEnding = "-journal";

struct JournalNames {
  std::string table;  // the table as the caller named it, for messages
  std::string journal;
  std::string byLink;
};

JournalNames journalNamesFor(FileSystem& files, const std::string& tablePath);

// Applies the patches to `table` atomically, in their order. The caller holds the table's
// exclusive lock. Without `flush` nothing waits for the disk: atomic if the program dies, not
// if the power fails.
void commitAtomically(FileSystem& files, File& table, const JournalNames& names,
                      const std::vector<Patch>& patches, bool flush = true);

// Deals with a journal left by an interrupted write, if any (see above); true when there was
// one, so the table may have changed. The caller holds the exclusive lock. Throws
// JournalRefused, JournalOfAnotherUser or JournalKeptAside.
bool recoverJournal(FileSystem& files, File& table, const JournalNames& names);

// True when any journal is beside the table (recoverJournal has work to do).
bool journalExists(FileSystem& files, const JournalNames& names);

// The name of a complete journal that waits to be played back (the table is then in a
// half-written state that only recoverJournal repairs), or nothing. Throws as recoverJournal
// does when it is not ours.
std::optional<std::string> hotJournal(FileSystem& files, const JournalNames& names);

}  // namespace kavintor::paradox::detail
