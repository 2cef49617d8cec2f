// SPDX-License-Identifier: Apache-2.0
// Files held in memory, so the fuzzer opens, reads and writes tables without touching the disk.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "platform/paradox/Errors.h"
#include "platform/paradox/File.h"

namespace kavintor::paradox::fuzzing {

// Keeps whole files as byte vectors in a map from path to content, behind the engine's FileSystem
// interface. A caller puts its input into the map, lets the engine open that path, and can inspect
// the map afterwards. Handles from open refer straight to the map's entry, so writes show at once
// in other handles on the path, and a handle must not be used once its entry is removed or
// published under another name.
class MemoryFileSystem : public FileSystem {
 public:
  using Bytes = std::vector<std::uint8_t>;
  std::map<std::string, Bytes> files;

  class MemoryFile : public File {
   public:
    explicit MemoryFile(Bytes& bytes) : bytes_(bytes) {}
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> data) override {
      if (offset >= bytes_.size()) return 0;
      // Reads stop at the end of the file: 4 bytes asked at offset 8 of 10 give 2.
      const std::size_t n = std::min<std::size_t>(data.size(), bytes_.size() - offset);
      std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), n, data.begin());
      return n;
    }
    void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) override {
      // A write past the end fills the gap with zeros: 4 bytes at offset 10 of a 6-byte file make
      // it 14 long.
      if (offset + data.size() > bytes_.size()) bytes_.resize(offset + data.size());
      std::copy(data.begin(), data.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    std::uint64_t size() override { return bytes_.size(); }
    void truncate(std::uint64_t size) override { bytes_.resize(size); }
    void sync() override {}
    bool tryLock(LockKind, std::chrono::milliseconds) override { return true; }
    void unlock() override {}
    // Follows the length only; overwriting bytes in place leaves the stamp as it was.
    std::string changeStamp() override { return std::to_string(bytes_.size()); }

   private:
    Bytes& bytes_;
  };

  std::unique_ptr<File> open(const std::string& path, OpenFor mode) override {
    auto it = files.find(path);
    if (it == files.end()) {
      // Only Creating may add a file, and it refuses a path that is already there.
      if (mode != OpenFor::Creating) throw IoError(path, "open", 2);
      it = files.emplace(path, Bytes{}).first;
    } else if (mode == OpenFor::Creating) {
      throw IoError(path, "create", 17);
    }
    return std::make_unique<MemoryFile>(it->second);
  }
  bool exists(const std::string& path) override { return files.count(path) != 0; }
  void remove(const std::string& path) override { files.erase(path); }
  void syncDirectoryOf(const std::string&) override {}
  void publish(const std::string& from, const std::string& to) override {
    // Checked before anything is copied, so an existing target keeps its content.
    if (files.count(to)) throw IoError(to, "create", 17);
    files[to] = files[from];
    files.erase(from);
  }
  std::string resolve(const std::string& path) override { return path; }  // no links here
};

}  // namespace kavintor::paradox::fuzzing
