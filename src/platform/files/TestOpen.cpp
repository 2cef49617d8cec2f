// SPDX-License-Identifier: Apache-2.0
#include "platform/files/TestOpen.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace kavintor::platform {

void testOpenFile(const std::string& path) {
  // O_NONBLOCK: a FIFO at the name must not hold the program waiting for its other end.
  int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  // A file the user may only read is opened for reading: the table shows it and refuses changes.
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw inOutErrorFor(errno);
  // No lock is tried here: the table's own open waits for one that another program holds, as
  // long as the table's readers wait, and then names the table ("... is locked by another
  // program.").
  if (::close(fd) != 0) throw inOutErrorFor(errno);
}

}  // namespace kavintor::platform
