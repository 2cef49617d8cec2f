// SPDX-License-Identifier: Apache-2.0
// The errors of the Paradox engine. Every one carries the message the user sees; all derive
// from ParadoxError so a caller can catch the family at once.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/errors/UserError.h"

namespace kavintor::paradox {

class ParadoxError : public platform::UserError {
 public:
  using platform::UserError::UserError;
};

// The file is not a Paradox table (an index, a memo file, or something else entirely).
class NotAParadoxTable : public ParadoxError {
 public:
  NotAParadoxTable(const std::string& path, const std::string& why);
};

// The table's bytes contradict themselves: the message names the file, the byte offset where
// the fault was found and what is wrong there.
class CorruptTable : public ParadoxError {
 public:
  CorruptTable(const std::string& path, std::uint64_t offset, const std::string& what);
  const std::string& path() const { return path_; }
  std::uint64_t offset() const { return offset_; }

 private:
  std::string path_;
  std::uint64_t offset_;
};

// A version, block size or feature (encryption) we do not read.
class UnsupportedTable : public ParadoxError {
 public:
  UnsupportedTable(const std::string& path, const std::string& what);
};

// The operating system refused a file operation; the message carries its reason.
class IoError : public ParadoxError {
 public:
  IoError(const std::string& path, const std::string& operation, int osError);
  IoError(const std::string& path, const std::string& operation, const std::string& reason);
  int osError() const { return osError_; }  // errno, or 0 when the reason is our own

 private:
  int osError_ = 0;
};

// A file that should be ours alone is a symbolic link, a hard link, not a regular file, or
// another user's (see OpenFor::Private).
class NotAPlainFile : public IoError {
 public:
  using IoError::IoError;
};

// A file of ours that another user owns; owner() is that user's name (or number).
class FileOfAnotherUser : public NotAPlainFile {
 public:
  FileOfAnotherUser(const std::string& path, const std::string& owner);
  const std::string& owner() const { return owner_; }

 private:
  std::string owner_;
};

// The journal beside a table cannot be trusted to be ours; nothing was changed:
// "The table T has a journal J that is not a regular file; move it away and try again".
class JournalRefused : public ParadoxError {
 public:
  JournalRefused(const std::string& table, const std::string& journal);
};

// The journal beside a table belongs to another user, whose write was interrupted: only that
// user may play it back, and until then the table cannot be read as it stands. Nothing was changed.
class JournalOfAnotherUser : public ParadoxError {
 public:
  JournalOfAnotherUser(const std::string& table, const std::string& journal,
                       const std::string& owner);
};

// A journal left by an interrupted write does not fit the table as it is now (the table was
// replaced or changed since). It was renamed to `kept`, never deleted, and neither the table
// was changed nor opened.
class JournalKeptAside : public ParadoxError {
 public:
  JournalKeptAside(const std::string& table, const std::string& journal, const std::string& kept);
};

// Another program held the table locked for longer than we wait:
// "The table T is locked by another program."
class TableLocked : public ParadoxError {
 public:
  explicit TableLocked(const std::string& table);
};

// An update found the record it was to replace changed on disk since it was read:
// "The record N of T was changed by another program since it was read; it was not saved."
// (N counts from 1).
class RecordChanged : public ParadoxError {
 public:
  RecordChanged(const std::string& table, std::int64_t index);
};

// A write was asked of a table we only read. what() is the exact reason, e.g.
// "Table is read-only: it has a primary index".
class ReadOnlyTable : public ParadoxError {
 public:
  using ParadoxError::ParadoxError;
};

// A value that cannot be stored in its field: text not representable in the table's code page
// or longer than the field, a value of the wrong kind, a record with the wrong field count.
class ValueRefused : public ParadoxError {
 public:
  using ParadoxError::ParadoxError;
};

// A record position outside the table.
class NoSuchRecord : public ParadoxError {
 public:
  using ParadoxError::ParadoxError;
};

}  // namespace kavintor::paradox
