// SPDX-License-Identifier: Apache-2.0
// Readers share a table, a writer has it alone, and a lock that another program holds is
// waited for a bounded time, then reported: nothing waits for ever.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "TestTables.h"
#include "platform/paradox/TableLock.h"

namespace kavintor::paradox {
namespace {

using testing::ScratchFolder;

// A lock held through a file descriptor of its own, as another program's would be (flock
// locks belong to the open file, so this excludes our Table in the same process).
class HeldLock {
 public:
  HeldLock(const std::string& path, int operation) : fd_(::open(path.c_str(), O_RDONLY)) {
    EXPECT_EQ(::flock(fd_, operation | LOCK_NB), 0);
  }
  ~HeldLock() { release(); }
  void release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// Answers every wait with "not granted" at once, and notes what it was asked.
class GivingUpWaiter : public LockWaiter {
 public:
  GivingUpWaiter() : previous_(installLockWaiter(this)) {}
  ~GivingUpWaiter() override { installLockWaiter(previous_); }
  bool wait(const std::string& table, const std::function<bool()>& attempt,
            std::chrono::milliseconds limit) override {
    ++waits;
    lastTable = table;
    lastLimit = limit;
    EXPECT_FALSE(attempt());
    return false;
  }
  int waits = 0;
  std::string lastTable;
  std::chrono::milliseconds lastLimit{};

 private:
  LockWaiter* previous_;
};

std::string makeTable(const ScratchFolder& folder) {
  const std::string path = folder.file("LOCKED.DB");
  Table table = Table::create(path, {{"Tag", FieldType::Alpha, 12}});
  table.append({std::string("first")});
  return path;
}

std::string tableTextOf(const Table& table) {
  std::string text;
  for (std::int64_t i = 0; i < table.recordCount(); ++i)
    text += (i ? "|" : "") + std::get<std::string>(table.read(i)[0]);
  return text;
}

TEST(TableLock, ASharedLockElsewhereLetsUsReadButNotWrite) {
  ScratchFolder folder;
  const std::string path = makeTable(folder);
  HeldLock reader(path, LOCK_SH);
  GivingUpWaiter waiter;
  Table table = Table::open(path);
  EXPECT_EQ(table.read(0), Record{std::string("first")});
  EXPECT_EQ(waiter.waits, 0);
  try {
    table.append({std::string("second")});
    ADD_FAILURE() << "wrote under another program's shared lock";
  } catch (const TableLocked& error) {
    EXPECT_STREQ(error.what(), ("The table " + path + " is locked by another program.").c_str());
  }
  EXPECT_EQ(waiter.waits, 1);
  EXPECT_EQ(waiter.lastTable, path);
  EXPECT_EQ(waiter.lastLimit, std::chrono::milliseconds(5000));
  reader.release();
  table.append({std::string("second")});
  EXPECT_EQ(Table::open(path).recordCount(), 2);
}

TEST(TableLock, AnExclusiveLockElsewhereKeepsReadersOut) {
  ScratchFolder folder;
  const std::string path = makeTable(folder);
  HeldLock writer(path, LOCK_EX);
  GivingUpWaiter waiter;
  EXPECT_THROW(Table::open(path), TableLocked);
  EXPECT_EQ(waiter.waits, 1);
}

// A hold keeps the lock across the table's own writes (which would otherwise each take and free
// it), and frees it at its end.
TEST(TableLock, AHoldKeepsOthersOutAcrossWritesUntilItEnds) {
  ScratchFolder folder;
  const std::string path = makeTable(folder);
  Table table = Table::open(path);
  Table other = Table::open(path);
  GivingUpWaiter waiter;
  {
    const auto hold = table.hold(LockKind::Exclusive);
    table.append({std::string("second")});
    table.update(0, {std::string("changed")});
    EXPECT_THROW(other.append({std::string("elsewhere")}), TableLocked);
    EXPECT_THROW(Table::open(path), TableLocked);
  }
  other.append({std::string("third")});
  EXPECT_EQ(tableTextOf(Table::open(path)), "changed|second|third");
  {
    const auto hold = table.hold(LockKind::Shared);
    EXPECT_EQ(table.recordCount(), 3);              // the other table's append, seen at the hold
    EXPECT_EQ(Table::open(path).recordCount(), 3);  // readers share it
    EXPECT_THROW(other.append({std::string("fourth")}), TableLocked);
  }
}

// The waiter that runs without a window: it gives up after the limit, and takes a lock that
// comes free meanwhile.
TEST(TableLock, PollingWaiterGivesUpAfterFiveSecondsOrTakesTheFreedLock) {
  ScratchFolder folder;
  const std::string path = makeTable(folder);
  HeldLock writer(path, LOCK_EX);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(Table::open(path), TableLocked);
  EXPECT_GE(std::chrono::steady_clock::now() - start, kLockWaitLimit);

  std::thread releaser([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    writer.release();
  });
  EXPECT_EQ(Table::open(path).recordCount(), 1);
  releaser.join();
}

}  // namespace
}  // namespace kavintor::paradox
