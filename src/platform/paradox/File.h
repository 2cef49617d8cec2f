// The engine's only door to the disk. Table reads and writes through a FileSystem so that
// tests can replace it with one that fails or stops at a chosen write (see FaultyFileSystem in
// the tests), which is how we prove that an interrupted write never damages a table.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace kavintor::paradox {

class File {
 public:
  virtual ~File() = default;
  // Reads exactly data.size() bytes at offset; returns fewer only at the end of the file.
  virtual std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> data) = 0;
  virtual void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) = 0;
  virtual std::uint64_t size() = 0;
  virtual void truncate(std::uint64_t size) = 0;
  virtual void sync() = 0;
  // An exclusive advisory lock shared with other processes; blocks until granted.
  virtual void lockExclusive() = 0;
  virtual void unlock() = 0;
  // Something that changes whenever another process writes the file (size and change time).
  virtual std::string changeStamp() = 0;
};

// Reusing opens for reading and writing, creating the file when it is missing.
enum class OpenFor { Reading, Writing, Creating, Reusing };

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Creating makes a new file and fails when it exists.
  virtual std::unique_ptr<File> open(const std::string& path, OpenFor mode) = 0;
  virtual bool exists(const std::string& path) = 0;
  virtual void remove(const std::string& path) = 0;
  // Makes a directory entry change (a create or a remove) survive power loss.
  virtual void syncDirectoryOf(const std::string& path) = 0;
  // Gives the file `from` the name `to` in one step, failing when `to` exists.
  virtual void publish(const std::string& from, const std::string& to) = 0;
};

// The operating system's files (POSIX).
FileSystem& osFileSystem();

}  // namespace kavintor::paradox
