// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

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
  // A name of our own in the target's folder, so the final rename stays on one file system.
  temporary_ =
      folderOf(path_) + "/." + std::filesystem::path(path_).filename().string() + ".XXXXXX";
  fd_ = files_.makeTemporary(temporary_);
  if (fd_ < 0) cannotWrite(path_, reasonOf(errno));
  ::fchmod(fd_, ordinaryMode());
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
  if (files_.syncFile(fd_) != 0) fail(reasonOf(errno));
  const int fd = fd_;
  fd_ = -1;
  if (files_.close(fd) != 0) fail(reasonOf(errno));
  if (files_.rename(temporary_, path_) != 0) fail(reasonOf(errno));
  temporary_.clear();
  QIODevice::close();
  if (files_.syncFolder(folderOf(path_)) != 0) {
    // The file might not survive a power cut, and a file is either sound or absent.
    const int error = errno;
    ::unlink(path_.c_str());
    cannotWrite(path_, reasonOf(error));
  }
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
  if (fd_ >= 0) files_.close(fd_);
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
