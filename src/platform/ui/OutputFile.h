// SPDX-License-Identifier: Apache-2.0
// Every file the program writes for the user (pictures, PDF pages, printed files) goes through
// an OutputFile: a new file of our own made with mkstemp beside the target, written, flushed
// to the disk, and only then renamed over the target, with the folder flushed too. A failure
// at any step before the rename (a full disk, a folder that is gone) leaves no file and no trace
// of one, and the target as it was; once renamed, the new file is the output and stays, even
// when its folder then cannot be flushed (OutputNotDurable). Nothing is ever written through a
// link or into a file we did not create: a link at the target's name is replaced by the
// finished file, never followed.
//
// Names that are not files are not replaced. "-", /dev/stdout and /dev/stderr write to the
// program's own standard output or error; a FIFO, a terminal and the null device (or a link to
// one) are written in place, a FIFO only when something reads from it; any other device, a
// socket or a folder is refused.
//
// It is a QIODevice, so anything that writes to a device (QImage::save, QPdfWriter,
// QSvgGenerator) writes into it. The first failed write is kept and reported by commit(), since
// painters and image writers do not always pass a device's failure on.
#pragma once

#include <sys/types.h>

#include <QIODevice>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/errors/UserError.h"

namespace kavintor::platform {

// A file that could not be written; what() names it and gives the system's reason.
class OutputFileError : public platform::UserError {
 public:
  OutputFileError(const std::string& path, const std::string& reason)
      : platform::UserError("Cannot write " + path + ": " + reason), reason_(reason) {}
  const std::string& reason() const { return reason_; }

 protected:
  struct WholeMessage {};
  OutputFileError(WholeMessage, const std::string& message, const std::string& reason)
      : platform::UserError(message), reason_(reason) {}

 private:
  std::string reason_;
};

// The file was renamed into place but its folder could not be flushed: it is the output now,
// but a power cut may still take it away. what() says so, naming the file and the reason.
class OutputNotDurable : public OutputFileError {
 public:
  OutputNotDurable(const std::string& path, const std::string& reason)
      : OutputFileError(WholeMessage{},
                        path +
                            " is in place, but may not survive a power cut: its folder could "
                            "not be flushed (" +
                            reason + ")",
                        reason) {}
};

// The system calls an output file makes, so that tests can make any of them fail. Each returns
// what the system call returns and leaves errno set on failure.
class OutputFileSystem {
 public:
  virtual ~OutputFileSystem() = default;
  virtual int makeTemporary(std::string& pathTemplate);  // mkstemp
  virtual ssize_t write(int fd, const char* data, std::size_t size);
  virtual int syncFile(int fd);
  virtual int close(int fd);
  virtual int rename(const std::string& from, const std::string& to);
  virtual int syncFolder(const std::string& folder);
};

// The operating system's calls, or those a test put in place with ScopedOutputFileSystem.
OutputFileSystem& outputFileSystem();

// Every output file made while it lives uses `files` (tests only).
class ScopedOutputFileSystem {
 public:
  explicit ScopedOutputFileSystem(OutputFileSystem& files);
  ~ScopedOutputFileSystem();
  ScopedOutputFileSystem(const ScopedOutputFileSystem&) = delete;
  ScopedOutputFileSystem& operator=(const ScopedOutputFileSystem&) = delete;

 private:
  OutputFileSystem* previous_;
};

class OutputFile : public QIODevice {
 public:
  // Makes the temporary file beside `path` (or opens what is written in place) and opens the
  // device for writing. Throws OutputFileError ("Cannot write PATH: reason") when the folder
  // does not take a new file or the name is refused.
  explicit OutputFile(std::string path);
  // A file not committed is removed.
  ~OutputFile() override;

  const std::string& path() const { return path_; }

  // Writes what is left, flushes the file and its folder and puts it in place of the target.
  // Throws OutputFileError, after removing the temporary file, when any step failed,
  // including any earlier write; OutputNotDurable when only the folder's flush failed.
  void commit();

  // For the result of a writer's own step (an image save, a painter's end): when it failed,
  // the file is removed and OutputFileError thrown, with the device's failure as the reason
  // where there was one.
  void check(bool writerSucceeded);

  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  bool flushBuffer();
  [[noreturn]] void fail(const std::string& reason);
  void discard();

  void closeInPlace();

  OutputFileSystem& files_;
  std::string path_;
  std::string temporary_;
  int fd_ = -1;
  bool inPlace_ = false;  // written on what stands at the name (standard output, a FIFO...)
  bool ownsFd_ = true;    // false for the program's own standard output and error
  std::string buffer_;
  int error_ = 0;  // errno of the first failed write
};

// Writes the whole of `bytes` to `path` through an OutputFile. Throws OutputFileError naming the
// file and the system's reason when it cannot be written.
void writeWholeFile(const std::string& path, std::string_view bytes);

}  // namespace kavintor::platform
