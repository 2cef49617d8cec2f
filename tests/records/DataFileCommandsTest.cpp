// SPDX-License-Identifier: Apache-2.0
// The input-output messages of the plain-file test that Open runs before touching the table.
#include "records/DataFileCommands.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace kavintor::records {
namespace {

TEST(DataFileCommandsTest, OperatingSystemErrorsGiveTheRunTimeMessages) {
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

TEST(DataFileCommandsTest, CodesWithoutAMessageOfTheirOwnAreNumbered) {
  EXPECT_EQ(inOutMessage(100), "Read beyond end of file");
  EXPECT_EQ(inOutMessage(106), "Invalid numeric input");
  EXPECT_EQ(inOutMessage(32), "I/O error 32");
  EXPECT_EQ(inOutMessage(999), "I/O error 999");
  // An error without a counterpart is numbered with its own errno, never taking the message of
  // a code that has the same number (EIO is 5 here, yet no "access denied").
  EXPECT_EQ(inOutErrorFor(EIO).what(), "I/O error " + std::to_string(EIO));
  EXPECT_EQ(inOutErrorFor(EIO).code(), EIO);
}

}  // namespace
}  // namespace kavintor::records
