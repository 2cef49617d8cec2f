// SPDX-License-Identifier: Apache-2.0
// The engine's only door to the disk. Table reads and writes through a FileSystem so that
// tests can replace it with one that fails or stops at a chosen write (see FaultyFileSystem in
// the tests), which is how we prove that an interrupted write never damages a table.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace kavintor::paradox {

// Readers share a table; a writer has it to itself.
enum class LockKind { Shared, Exclusive };

class File {
 public:
  virtual ~File() = default;
  // Reads exactly data.size() bytes at offset; returns fewer only at the end of the file.
  virtual std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> data) = 0;
  virtual void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) = 0;
  virtual std::uint64_t size() = 0;
  virtual void truncate(std::uint64_t size) = 0;
  virtual void sync() = 0;
  // An advisory lock shared with other processes: false when another open file still holds a
  // lock that excludes it after `patience` (zero: at once). Waiting longer is the caller's
  // business (TableLock.h).
  virtual bool tryLock(LockKind kind, std::chrono::milliseconds patience = {}) = 0;
  virtual void unlock() = 0;
  // Something that changes whenever another process writes the file (size and change time).
  virtual std::string changeStamp() = 0;
};

// Creating makes a new file and fails when anything, a link included, has the name.
// Private opens an existing file for reading only when it is a regular file of the user's own
// with no other name (no symbolic or hard link), and throws NotAPlainFile otherwise
// (FileOfAnotherUser when only its owner is wrong): what the engine reads back from its own side
// files must be what it wrote there.
enum class OpenFor { Reading, Writing, Creating, Private };

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual std::unique_ptr<File> open(const std::string& path, OpenFor mode) = 0;
  // True when anything has the name, a dangling symbolic link included.
  virtual bool exists(const std::string& path) = 0;
  virtual void remove(const std::string& path) = 0;
  // Makes a directory entry change (a create or a remove) survive power loss.
  virtual void syncDirectoryOf(const std::string& path) = 0;
  // Gives the file `from` the name `to` in one step, failing when `to` exists.
  virtual void publish(const std::string& from, const std::string& to) = 0;
  // The file's own name, every symbolic link on the way followed: one name whatever path
  // reached it.
  virtual std::string resolve(const std::string& path) = 0;
};

// The operating system's files (POSIX).
FileSystem& osFileSystem();

}  // namespace kavintor::paradox
