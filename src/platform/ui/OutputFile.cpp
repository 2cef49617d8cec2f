// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

namespace kavintor::platform {
namespace {

// Writes go to the disk in pieces of this size; painters hand over a few bytes at a time.
constexpr std::size_t kBufferBytes = 64 * 1024;

OutputFileSystem* replacedFiles = nullptr;

std::string folderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

std::string reasonOf(int error) { return std::strerror(error); }

[[noreturn]] void cannotWrite(const std::string& path, const std::string& reason) {
  throw OutputFileError(path, reason);
}

// The permissions a file created the ordinary way would get; mkstemp gives 0600.
mode_t ordinaryMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// ".NAME.XXXXXX" beside the target. A long name is cut short in it, at a character's start, so
// that the temporary name fits where the target's own name does.
std::string temporaryNameFor(const std::string& path) {
  constexpr std::size_t kAddedBytes = 8;  // the leading dot and ".XXXXXX"
  std::string name = std::filesystem::path(path).filename().string();
  if (name.size() > NAME_MAX - kAddedBytes) {
    std::size_t end = NAME_MAX - kAddedBytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    name.resize(end);
  }
  return folderOf(path) + "/." + name + ".XXXXXX";
}

// The program's own standard output and error, by the names people give them.
std::optional<int> standardStream(const std::string& path) {
  if (path == "-" || path == "/dev/stdout") return STDOUT_FILENO;
  if (path == "/dev/stderr") return STDERR_FILENO;
  return std::nullopt;
}

bool isNullDevice(dev_t device) { return major(device) == 1 && minor(device) == 3; }

// Virtual consoles, /dev/tty, /dev/console and pseudo-terminals.
bool isTerminalDevice(dev_t device) {
  const unsigned kind = major(device), number = minor(device);
  return (kind == 4 && number < 64) || (kind == 5 && number <= 1) || (kind >= 136 && kind <= 143);
}

// What stands at an existing name that is not a regular file, nor a link to one or to nothing:
// the descriptor to write it in place, or OutputFileError when it may not be written. Other
// devices are never even opened: opening alone sets some of them going (a watchdog, a tape).
std::optional<int> openInPlace(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;                        // a new name
  if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) return std::nullopt;  // dangling
  if (S_ISREG(st.st_mode)) return std::nullopt;
  if (S_ISDIR(st.st_mode)) cannotWrite(path, "it is a folder");
  if (S_ISSOCK(st.st_mode)) cannotWrite(path, "it is a socket, not a file");
  const bool fifo = S_ISFIFO(st.st_mode);
  if (!fifo && !(S_ISCHR(st.st_mode) && (isNullDevice(st.st_rdev) || isTerminalDevice(st.st_rdev))))
    cannotWrite(path, "it is a device, not a file");
  // Without blocking, so that a FIFO nothing reads from is refused rather than waited for.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == ENXIO && fifo) cannotWrite(path, "it is a FIFO that nothing reads from");
  if (fd < 0) cannotWrite(path, reasonOf(errno));
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || (opened.st_mode & S_IFMT) != (st.st_mode & S_IFMT) ||
      opened.st_rdev != st.st_rdev) {
    ::close(fd);
    cannotWrite(path, "it was replaced while it was opened");
  }
  // From here writes wait for the reader, as writes to a FIFO or a terminal do.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

int OutputFileSystem::makeTemporary(std::string& pathTemplate) {
  return ::mkostemp(pathTemplate.data(), O_CLOEXEC);
}

ssize_t OutputFileSystem::write(int fd, const char* data, std::size_t size) {
  return ::write(fd, data, size);
}

int OutputFileSystem::syncFile(int fd) { return ::fsync(fd); }

int OutputFileSystem::close(int fd) { return ::close(fd); }

int OutputFileSystem::rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str());
}

int OutputFileSystem::syncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  int rc = ::fsync(fd);
  // Some file systems cannot flush a folder; their entries are as safe as they get.
  if (rc != 0 && errno == EINVAL) rc = 0;
  const int error = errno;
  ::close(fd);
  errno = error;
  return rc;
}

OutputFileSystem& outputFileSystem() {
  static OutputFileSystem system;
  return replacedFiles ? *replacedFiles : system;
}

ScopedOutputFileSystem::ScopedOutputFileSystem(OutputFileSystem& files) : previous_(replacedFiles) {
  replacedFiles = &files;
}

ScopedOutputFileSystem::~ScopedOutputFileSystem() { replacedFiles = previous_; }

OutputFile::OutputFile(std::string path) : files_(outputFileSystem()), path_(std::move(path)) {
  if (const auto stream = standardStream(path_)) {
    fd_ = *stream;
    ownsFd_ = false;
    inPlace_ = true;
  } else if (const auto fd = openInPlace(path_)) {
    fd_ = *fd;
    inPlace_ = true;
  } else {
    // A name of our own in the target's folder, so the final rename stays on one file system.
    temporary_ = temporaryNameFor(path_);
    fd_ = files_.makeTemporary(temporary_);
    if (fd_ < 0) cannotWrite(path_, reasonOf(errno));
    ::fchmod(fd_, ordinaryMode());
  }
  QIODevice::open(QIODevice::WriteOnly);
}

OutputFile::~OutputFile() { discard(); }

qint64 OutputFile::readData(char*, qint64) { return -1; }

qint64 OutputFile::writeData(const char* data, qint64 size) {
  if (error_ != 0) return -1;
  buffer_.append(data, static_cast<std::size_t>(size));
  if (buffer_.size() >= kBufferBytes && !flushBuffer()) return -1;
  return size;
}

bool OutputFile::flushBuffer() {
  std::size_t done = 0;
  while (error_ == 0 && done < buffer_.size()) {
    const ssize_t n = files_.write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error_ = errno;
    // A write that takes nothing would loop for ever; the disk is full.
    else if (n == 0)
      error_ = ENOSPC;
    else
      done += static_cast<std::size_t>(n);
  }
  buffer_.clear();
  if (error_ != 0) setErrorString(QString::fromStdString(reasonOf(error_)));
  return error_ == 0;
}

void OutputFile::commit() {
  if (fd_ < 0) cannotWrite(path_, "the file was already closed");
  if (!flushBuffer()) fail(reasonOf(error_));
  if (inPlace_) return closeInPlace();
  if (files_.syncFile(fd_) != 0) fail(reasonOf(errno));
  const int fd = fd_;
  fd_ = -1;
  if (files_.close(fd) != 0) fail(reasonOf(errno));
  if (files_.rename(temporary_, path_) != 0) fail(reasonOf(errno));
  temporary_.clear();
  QIODevice::close();
  // The earlier file is gone by now: the new one stays, whatever the flush says.
  if (files_.syncFolder(folderOf(path_)) != 0) throw OutputNotDurable(path_, reasonOf(errno));
}

// Nothing to flush or rename: what was written has gone to the reader or the device.
void OutputFile::closeInPlace() {
  const int fd = fd_;
  fd_ = -1;
  QIODevice::close();
  if (ownsFd_ && files_.close(fd) != 0) cannotWrite(path_, reasonOf(errno));
}

void OutputFile::check(bool writerSucceeded) {
  if (writerSucceeded && error_ == 0) return;
  fail(error_ != 0 ? reasonOf(error_) : "the writer failed");
}

void OutputFile::fail(const std::string& reason) {
  discard();
  cannotWrite(path_, reason);
}

void OutputFile::discard() {
  if (fd_ >= 0 && ownsFd_) files_.close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  if (isOpen()) QIODevice::close();
}

void writeWholeFile(const std::string& path, std::string_view bytes) {
  OutputFile file(path);
  const auto size = static_cast<qint64>(bytes.size());
  file.check(file.write(bytes.data(), size) == size);
  file.commit();
}

}  // namespace kavintor::platform
