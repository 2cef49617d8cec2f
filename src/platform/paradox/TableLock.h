// SPDX-License-Identifier: Apache-2.0
// Waiting for a table that another program has locked. Readers take a shared lock and writers
// an exclusive one; a lock that is not free at once is waited for through the installed
// LockWaiter, at most kLockWaitLimit, and then the table is reported locked. The program's
// window installs a waiter that keeps the window alive and lets the person give up; without one,
// the waiter polls.
//
// The lock is advisory (flock): it coordinates the programs that take it, ours among
// themselves, not other programs that open the file without it.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/paradox/File.h"

namespace kavintor::paradox {

inline constexpr std::chrono::milliseconds kLockWaitLimit{5000};
// How long one attempt waits for the lock; the waiter's window answers in between.
inline constexpr std::chrono::milliseconds kLockAttempt{50};

class LockWaiter {
 public:
  virtual ~LockWaiter() = default;
  // Calls `attempt` (each call waits up to kLockAttempt) until it returns true, for at most
  // `limit`; false when it never did or the person waiting gave up. `table` names the file for
  // anything shown meanwhile.
  virtual bool wait(const std::string& table, const std::function<bool()>& attempt,
                    std::chrono::milliseconds limit) = 0;
};

// Attempts again and again until the limit.
class PollingLockWaiter : public LockWaiter {
 public:
  bool wait(const std::string& table, const std::function<bool()>& attempt,
            std::chrono::milliseconds limit) override;
};

// The waiter in force: the installed one, else a PollingLockWaiter.
LockWaiter& lockWaiter();
// Installs a waiter (not owned) and returns the previous one; nullptr restores the default.
LockWaiter* installLockWaiter(LockWaiter* waiter);

// Takes the lock on the table file, waiting as above; TableLocked when it is not granted.
void lockTable(File& file, LockKind kind, const std::string& path);

// Waits as above until the table file at `path` may be read (no other program holds it
// exclusively) and lets go again: a check before a table is opened, so that the table open now
// stays open while another program finishes. TableLocked when the wait ends without it; the
// file's own errors as opening it gives them.
void waitUntilReadable(const std::string& path, FileSystem& files = osFileSystem());

}  // namespace kavintor::paradox
