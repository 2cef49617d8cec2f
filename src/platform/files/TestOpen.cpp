// SPDX-License-Identifier: Apache-2.0
#include "platform/files/TestOpen.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace kavintor::platform {

void testOpenFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) throw inOutErrorFor(errno);
  // Other programs may read and write the file at the same time; only one that holds it
  // exclusively refuses us, as a sharing violation.
  int lockError = 0;
  if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
    lockError = errno;
  else
    ::flock(fd, LOCK_UN);
  const int closeError = ::close(fd) != 0 ? errno : 0;
  if (lockError != 0) throw inOutErrorFor(lockError);
  if (closeError != 0) throw inOutErrorFor(closeError);
}

}  // namespace kavintor::platform
