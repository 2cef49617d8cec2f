// SPDX-License-Identifier: Apache-2.0
// A folder whose files the user may read but not write, as a table file set read-only by its
// owner is. An ordinary user gets files without write permission; the superuser writes any file
// whatever its permissions, so for root the folder is a small disk of its own (SmallDisk.h),
// mounted read-only once its files are in place. A test that can have neither skips
// (UNWRITABLE_OR_SKIP).
#pragma once

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "SmallDisk.h"

namespace kavintor::testing_support {

class UnwritableFolder {
 public:
  UnwritableFolder() : disk_(1024) {
    if (::geteuid() == 0 && !disk_.mounted()) failure_ = disk_.failure();
  }

  const std::string& failure() const { return failure_; }
  std::string path(const std::string& name) const { return disk_.path(name); }

  // From now on no file in the folder can be written; what the system then says when one is
  // opened for writing.
  std::string seal() {
    const std::string folder = disk_.path(".");
    if (disk_.mounted()) {
      if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        failure_ = std::string("cannot make the small disk read-only: ") + std::strerror(errno);
      return std::strerror(EROFS);
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::others_read);
    return std::strerror(EACCES);
  }

 private:
  SmallDisk disk_;
  std::string failure_;
};

}  // namespace kavintor::testing_support

#define UNWRITABLE_OR_SKIP(folder) \
  if (!(folder).failure().empty()) GTEST_SKIP() << (folder).failure()
