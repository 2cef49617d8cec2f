// SPDX-License-Identifier: Apache-2.0
// Waiting for a table lock (see TableLock.h).
#include "platform/paradox/TableLock.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <thread>

#include "platform/paradox/Errors.h"

namespace kavintor::paradox {
namespace {

// Gets a table's lock with one immediate try and then through the waiter in force, turning a wait
// that ends without the lock into TableLocked. The waiter is one program-wide pointer, so
// installing another changes the waits of all tables that begin afterwards.
LockWaiter* installed = nullptr;

}  // namespace

bool PollingLockWaiter::wait(const std::string&, const std::function<bool()>& attempt,
                             std::chrono::milliseconds limit) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + limit;
  for (;;) {
    // Trying before looking at the clock gives even a limit of zero one attempt.
    if (attempt()) return true;
    const auto now = Clock::now();
    if (now >= deadline) return false;
    // An attempt that returns at once (another waiter's file layer) must not spin.
    std::this_thread::sleep_for(
        std::min<Clock::duration>(std::chrono::milliseconds{1}, deadline - now));
  }
}

LockWaiter& lockWaiter() {
  static PollingLockWaiter polling;
  return installed ? *installed : polling;
}

LockWaiter* installLockWaiter(LockWaiter* waiter) {
  LockWaiter* previous = installed;
  installed = waiter;
  return previous;
}

void waitUntilReadable(const std::string& path, FileSystem& files) {
  std::unique_ptr<File> file;
  try {
    file = files.open(path, OpenFor::Writing);
  } catch (const IoError& error) {
    // Only a refusal to write leads to the second open; a missing file or other error goes to the
    // caller.
    if (error.osError() != EACCES && error.osError() != EROFS && error.osError() != EPERM) throw;
    file = files.open(path, OpenFor::Reading);  // a table we may only read
  }
  lockTable(*file, LockKind::Shared, path);
  file->unlock();
}

void lockTable(File& file, LockKind kind, const std::string& path) {
  if (file.tryLock(kind)) return;
  if (!lockWaiter().wait(
          path, [&] { return file.tryLock(kind, kLockAttempt); }, kLockWaitLimit))
    throw TableLocked(path);
}

}  // namespace kavintor::paradox
