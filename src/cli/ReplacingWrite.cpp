// SPDX-License-Identifier: Apache-2.0
#include "cli/ReplacingWrite.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace kavintor::cli {
namespace {

[[noreturn]] void fail(const std::string& path, int error) {
  throw std::runtime_error("Cannot write " + path + ": " + std::strerror(error));
}

// mkstemp makes the file private; give it the mode any new file of the user gets.
bool openToOthersAsUsual(int fd) {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return ::fchmod(fd, 0666 & ~mask) == 0;
}

bool writeAll(int fd, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void writeFileReplacing(const std::string& path, const std::string& content) {
  const std::filesystem::path target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) fail(path, errno);
  const bool written = openToOthersAsUsual(fd) && writeAll(fd, content) && ::fsync(fd) == 0;
  const int error = errno;
  if (::close(fd) != 0 || !written) {
    ::unlink(name.data());
    fail(path, written ? errno : error);
  }
  if (std::rename(name.data(), path.c_str()) != 0) {
    const int renameError = errno;
    ::unlink(name.data());
    fail(path, renameError);
  }
}

}  // namespace kavintor::cli
