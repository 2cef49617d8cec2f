// SPDX-License-Identifier: Apache-2.0
// The input-output messages of the plain-file test that Open runs before touching the table,
// and the test itself on real files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "UnwritableFolder.h"
#include "platform/files/InOutError.h"
#include "platform/files/TestOpen.h"

namespace kavintor::platform {
namespace {

TEST(InOutErrorTest, OperatingSystemErrorsGiveTheRunTimeMessages) {
  const struct {
    const char* name;
    int osError;
    const char* message;
  } cases[] = {
      {"no such file", ENOENT, "File not found"},
      {"a folder on the way is a file", ENOTDIR, "Invalid filename"},
      {"name too long", ENAMETOOLONG, "Invalid filename"},
      {"too many open files", EMFILE, "Too many open files"},
      {"permission", EACCES, "File access denied"},
      {"read-only file system", EROFS, "File access denied"},
      {"a folder", EISDIR, "File access denied"},
      {"disk full", ENOSPC, "Disk full"},
      {"held by another program", EWOULDBLOCK, "I/O error 32"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(inOutErrorFor(c.osError).what(), std::string(c.message));
  }
}

TEST(InOutErrorTest, CodesWithoutAMessageOfTheirOwnAreNumbered) {
  EXPECT_EQ(inOutMessage(100), "Read beyond end of file");
  EXPECT_EQ(inOutMessage(106), "Invalid numeric input");
  EXPECT_EQ(inOutMessage(32), "I/O error 32");
  EXPECT_EQ(inOutMessage(999), "I/O error 999");
  // An error without a counterpart is numbered with its own errno, never taking the message of
  // a code that has the same number (EIO is 5 here, yet no "access denied").
  EXPECT_EQ(inOutErrorFor(EIO).what(), "I/O error " + std::to_string(EIO));
  EXPECT_EQ(inOutErrorFor(EIO).code(), EIO);
}

// What cannot be opened at all is refused with its run-time code. A lock is no refusal, shared or
// exclusive: opening the table waits for it.
TEST(TestOpenTest, RefusesWithTheRunTimeCodeWhatCannotBeOpenedAndLeavesLocksToTheTable) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("kavintor-test-open-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "folder.db");
  const std::string shared = (folder / "shared.db").string(), held = (folder / "held.db").string();
  std::ofstream(shared) << "x";
  std::ofstream(held) << "x";
  const int sharer = ::open(shared.c_str(), O_RDWR), holder = ::open(held.c_str(), O_RDWR);
  ASSERT_EQ(::flock(sharer, LOCK_SH | LOCK_NB), 0);
  ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
  const struct {
    const char* name;
    std::string path;
    int code;  // 0: opens
  } cases[] = {
      {"shared with another program", shared, 0},
      {"held exclusively", held, 0},
      {"missing", (folder / "missing.db").string(), 2},
      {"a folder", (folder / "folder.db").string(), 5},
      {"under a file", shared + "/x.db", 3},
      {"a FIFO, opened without waiting for its other end", (folder / "fifo.db").string(), 0},
  };
  ASSERT_EQ(::mkfifo((folder / "fifo.db").c_str(), 0600), 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      testOpenFile(c.path);  // a FIFO would hold a blocking open here for ever
      EXPECT_EQ(c.code, 0);
    } catch (const InOutError& e) {
      EXPECT_EQ(e.code(), c.code) << e.what();
    }
  }
  ::close(sharer);
  ::close(holder);
  std::filesystem::remove_all(folder);
}

// A file the user may read but not write passes: the table opens it for reading.
TEST(TestOpenTest, AFileTheUserMayOnlyReadPasses) {
  testing_support::UnwritableFolder unwritable;
  UNWRITABLE_OR_SKIP(unwritable);
  std::ofstream(unwritable.path("sites.db")) << "x";
  unwritable.seal();
  UNWRITABLE_OR_SKIP(unwritable);
  EXPECT_NO_THROW(testOpenFile(unwritable.path("sites.db")));
}

}  // namespace
}  // namespace kavintor::platform
