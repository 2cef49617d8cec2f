// SPDX-License-Identifier: Apache-2.0
// The operating system's files: pread/pwrite, fdatasync, and flock for the table lock (a lock
// on the open file, so two Tables in one process exclude each other like two processes do).
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/paradox/Errors.h"
#include "platform/paradox/File.h"

namespace kavintor::paradox {
namespace {

// The user's login name, or "user N" when the system has none for the number.
std::string userName(uid_t uid) {
  struct passwd entry {};
  struct passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
    return found->pw_name;
  return "user " + std::to_string(uid);
}

class PosixFile : public File {
 public:
  PosixFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  ~PosixFile() override { ::close(fd_); }

  std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> data) override {
    std::size_t done = 0;
    while (done < data.size()) {
      const ssize_t n =
          ::pread(fd_, data.data() + done, data.size() - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw IoError(path_, "read", errno);
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    return done;
  }

  void writeAt(std::uint64_t offset, std::span<const std::uint8_t> data) override {
    std::size_t done = 0;
    while (done < data.size()) {
      const ssize_t n =
          ::pwrite(fd_, data.data() + done, data.size() - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw IoError(path_, "write", errno);
      done += static_cast<std::size_t>(n);
    }
  }

  std::uint64_t size() override { return static_cast<std::uint64_t>(status().st_size); }

  void truncate(std::uint64_t size) override {
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) throw IoError(path_, "truncate", errno);
  }

  void sync() override {
    if (::fdatasync(fd_) != 0) throw IoError(path_, "flush", errno);
  }

  bool tryLock(LockKind kind, std::chrono::milliseconds patience) override {
    const int operation = kind == LockKind::Shared ? LOCK_SH : LOCK_EX;
    while (::flock(fd_, operation | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) return patience.count() > 0 && lockWithin(operation, patience);
      if (errno != EINTR) throw IoError(path_, "lock", errno);
    }
    return true;
  }

  void unlock() override { ::flock(fd_, LOCK_UN); }

  std::string changeStamp() override {
    const struct stat st = status();
    return std::to_string(st.st_ino) + ':' + std::to_string(st.st_size) + ':' +
           std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec) + ':' +
           std::to_string(st.st_ctim.tv_sec) + '.' + std::to_string(st.st_ctim.tv_nsec);
  }

 private:
  // A blocked flock is woken the moment the lock comes free, which a poll would miss while
  // another writer takes it again at once; a timer signal aimed at this thread ends the wait.
  bool lockWithin(int operation, std::chrono::milliseconds patience) {
    installWakeUpHandler();
    struct sigevent event {};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = wakeUpSignal();
    event._sigev_un._tid = static_cast<pid_t>(::syscall(SYS_gettid));
    timer_t timer{};
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) throw IoError(path_, "lock", errno);
    struct itimerspec when {};
    when.it_value.tv_sec = static_cast<time_t>(patience.count() / 1000);
    when.it_value.tv_nsec = static_cast<long>(patience.count() % 1000) * 1000000L;
    ::timer_settime(timer, 0, &when, nullptr);
    const int rc = ::flock(fd_, operation);
    const int error = errno;
    ::timer_delete(timer);
    if (rc == 0) return true;
    if (error == EINTR) return false;
    throw IoError(path_, "lock", error);
  }

  static int wakeUpSignal() { return SIGRTMIN + 3; }

  // Without SA_RESTART, so that the signal ends the blocked flock with EINTR.
  static void installWakeUpHandler() {
    static const bool installed = [] {
      struct sigaction action {};
      action.sa_handler = [](int) {};
      sigemptyset(&action.sa_mask);
      return ::sigaction(wakeUpSignal(), &action, nullptr) == 0;
    }();
    (void)installed;
  }

  struct stat status() {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) throw IoError(path_, "examine", errno);
    return st;
  }

  std::string path_;
  int fd_;
};

class PosixFileSystem : public FileSystem {
 public:
  std::unique_ptr<File> open(const std::string& path, OpenFor mode) override {
    if (mode == OpenFor::Private) return openPrivate(path);
    const int flags = mode == OpenFor::Reading   ? O_RDONLY
                      : mode == OpenFor::Writing ? O_RDWR
                                                 : O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW;
    // O_NONBLOCK: a FIFO at a table's name is refused below instead of waiting for a writer;
    // reads and writes of a regular file ignore it.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) throw IoError(path, mode == OpenFor::Creating ? "create" : "open", errno);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
      ::close(fd);
      throw IoError(path, "open", "not a regular file");
    }
    return std::make_unique<PosixFile>(path, fd);
  }

  bool exists(const std::string& path) override {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
  }

  void remove(const std::string& path) override {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) throw IoError(path, "remove", errno);
  }

  void syncDirectoryOf(const std::string& path) override {
    const auto slash = path.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "."
                            : slash == 0               ? "/"
                                                       : path.substr(0, slash);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw IoError(dir, "open the folder", errno);
    const int rc = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (rc != 0 && error != EINVAL) throw IoError(dir, "flush the folder", error);
  }

  void publish(const std::string& from, const std::string& to) override {
    if (::link(from.c_str(), to.c_str()) != 0) throw IoError(to, "create", errno);
    ::unlink(from.c_str());
  }

  std::string resolve(const std::string& path) override {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) throw IoError(path, "resolve", errno);
    std::string name(resolved);
    std::free(resolved);
    return name;
  }

 private:
  // O_NOFOLLOW refuses a symbolic link; O_NONBLOCK keeps a FIFO from hanging the open; a hard
  // link passes both and shows only in the link count.
  static std::unique_ptr<File> openPrivate(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && errno == ELOOP) throw NotAPlainFile(path, "open", "it is a symbolic link");
    if (fd < 0) throw IoError(path, "open", errno);
    struct stat st {};
    const char* why = ::fstat(fd, &st) != 0  ? "it cannot be examined"
                      : !S_ISREG(st.st_mode) ? "it is not a regular file"
                      : st.st_nlink != 1     ? "it has another name (a hard link)"
                                             : nullptr;
    if (why || st.st_uid != ::geteuid()) {
      ::close(fd);
      if (why) throw NotAPlainFile(path, "open", why);
      throw FileOfAnotherUser(path, userName(st.st_uid));
    }
    return std::make_unique<PosixFile>(path, fd);
  }
};

}  // namespace

FileSystem& osFileSystem() {
  static PosixFileSystem files;
  return files;
}

}  // namespace kavintor::paradox
