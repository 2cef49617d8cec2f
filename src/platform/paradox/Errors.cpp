// SPDX-License-Identifier: Apache-2.0
// Messages of the engine's errors.
#include "platform/paradox/Errors.h"

#include <cstring>

namespace kavintor::paradox {

// Builds the text that what() returns for the engine's exceptions. The constructors join paths,
// offsets and reasons into one sentence and hand it up to ParadoxError, so a catcher can show it
// unchanged. FileOfAnotherUser goes through NotAPlainFile to IoError and gets the "Cannot open"
// wording from there. Where a caller needs a detail apart from the text, the constructor also
// keeps it in a field for an accessor.
NotAParadoxTable::NotAParadoxTable(const std::string& path, const std::string& why)
    : ParadoxError(path + " is not a Paradox table: " + why) {}

CorruptTable::CorruptTable(const std::string& path, std::uint64_t offset, const std::string& what)
    : ParadoxError("Corrupt Paradox table " + path + " at byte " + std::to_string(offset) + ": " +
                   what),
      path_(path),
      offset_(offset) {}

UnsupportedTable::UnsupportedTable(const std::string& path, const std::string& what)
    : ParadoxError("Unsupported Paradox table " + path + ": " + what) {}

IoError::IoError(const std::string& path, const std::string& operation, int osError)
    : IoError(path, operation, std::string(std::strerror(osError))) {
  // A delegating constructor may not initialise members itself, so the number is stored here,
  // after the other constructor has left it 0. Table::open reads it to choose between falling back
  // to reading and giving up.
  osError_ = osError;
}

// osError_ stays 0 here, so Table::open passes such a failure on instead of retrying for reading.
IoError::IoError(const std::string& path, const std::string& operation, const std::string& reason)
    : ParadoxError("Cannot " + operation + " " + path + ": " + reason) {}

// With owner "user 1001" the message ends "it belongs to another user, user 1001".
FileOfAnotherUser::FileOfAnotherUser(const std::string& path, const std::string& owner)
    : NotAPlainFile(path, "open", "it belongs to another user, " + owner), owner_(owner) {}

JournalRefused::JournalRefused(const std::string& table, const std::string& journal)
    : ParadoxError("The table " + table + " has a journal " + journal +
                   " that is not a regular file; move it away and try again") {}

JournalKeptAside::JournalKeptAside(const std::string& table, const std::string& journal,
                                   const std::string& kept)
    : ParadoxError("The table " + table + " was not opened: the journal " + journal +
                   " left by an interrupted write does not match the table as it is now (the table "
                   "was replaced or changed since), so it was not played back and the table was "
                   "not changed. It was kept as " +
                   kept + ".") {}

JournalOfAnotherUser::JournalOfAnotherUser(const std::string& table, const std::string& journal,
                                           const std::string& owner)
    : ParadoxError("The table " + table + " has a journal " + journal + " that belongs to " +
                   owner + ": a write by " + owner +
                   " was interrupted, and the table cannot be opened until " + owner +
                   " opens it.") {}

TableLocked::TableLocked(const std::string& table)
    : ParadoxError("The table " + table + " is locked by another program.") {}

// index counts from 0 and the message from 1: index 0 is told as record 1.
RecordChanged::RecordChanged(const std::string& table, std::int64_t index)
    : ParadoxError("The record " + std::to_string(index + 1) + " of " + table +
                   " was changed by another program since it was read; it was not saved.") {}

}  // namespace kavintor::paradox
