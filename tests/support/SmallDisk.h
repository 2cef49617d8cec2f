// SPDX-License-Identifier: Apache-2.0
// A small file system of its own for tests of full disks: a tmpfs of a few kilobytes mounted
// on a fresh folder, unmounted again afterwards. Mounting needs root; a test that cannot mount
// one skips with the reason (SMALL_DISK_OR_SKIP).
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace kavintor::testing_support {

class SmallDisk {
 public:
  explicit SmallDisk(std::size_t kilobytes)
      : folder_(std::filesystem::temp_directory_path() /
                ("kavintor-small-disk-" + std::to_string(::getpid()) + "-" +
                 std::to_string(counter()++))) {
    std::filesystem::create_directories(folder_);
    const std::string options = "size=" + std::to_string(kilobytes) + "k";
    if (::geteuid() != 0) {
      failure_ = "mounting a small tmpfs needs root";
    } else if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      failure_ = std::string("cannot mount a small tmpfs: ") + std::strerror(errno);
    } else {
      mounted_ = true;
    }
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& failure() const { return failure_; }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  // Fills the disk up to its last `leave` bytes with a file of its own.
  void fill(std::size_t leave = 0) {
    std::ofstream filler(path(".filler"), std::ios::binary);
    const std::string block(1024, 'f');
    for (;;) {
      const auto space = std::filesystem::space(folder_).available;
      if (space <= leave) break;
      const std::size_t piece = std::min<std::size_t>(block.size(), space - leave);
      filler.write(block.data(), static_cast<std::streamsize>(piece));
      filler.flush();
      if (!filler) break;
    }
  }

  // The names in the folder, the filler's aside.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      if (entry.path().filename() != ".filler") found.push_back(entry.path().filename().string());
    return found;
  }

 private:
  static int& counter() {
    static int value = 0;
    return value;
  }

  std::filesystem::path folder_;
  bool mounted_ = false;
  std::string failure_;
};

}  // namespace kavintor::testing_support

#define SMALL_DISK_OR_SKIP(disk)                             \
  do {                                                       \
    if (!(disk).mounted()) GTEST_SKIP() << (disk).failure(); \
  } while (false)
