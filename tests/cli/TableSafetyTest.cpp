// SPDX-License-Identifier: Apache-2.0
// The table commands against what other programs and people leave beside a table: links under
// the journal's name (read-only commands too must not write through them) and locks held by
// another program (shared ones let readers in; any lock is waited for a bounded time).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "CliRunner.h"

namespace kavintor {
namespace {

using testing_support::runCli;
using testing_support::slurp;

class TableSafetyTest : public testing_support::CliFolderTest {
 protected:
  // copy_file takes over the permissions of its source, so a copy of a read-only example could not
  // be changed by import or calc --post. Adding the owner's write permission ensures that those
  // commands fail for the reason under test.
  TableSafetyTest() : table(path("t.db")) {
    std::filesystem::copy_file(KAVINTOR_EXAMPLES_DB, table);
    std::filesystem::permissions(table, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    std::ofstream(path("sites.csv")) << "Address,Latitude,N or S,Date\nHere,10,N,2023-01-01\n";
  }
  const std::string table;
};

TEST_F(TableSafetyTest, NoCommandWritesThroughALinkNamedLikeTheJournal) {
  const std::string journal = table + "-journal";
  const std::string victim = path("victim.txt");
  const std::string refusal = "The table " + table + " has a journal " + journal +
                              " that is not a regular file; move it away and try again\n";
  const std::vector<std::vector<std::string>> commands = {{"dump", table},
                                                          {"calc", table},
                                                          {"calc", table, "--post"},
                                                          {"import", table, path("sites.csv")}};
  const auto tableBefore = slurp(table);
  // Two kinds of link times four commands. A hard link has the file type of a regular file, so a
  // check of the type alone would let it pass, yet the same refusal is expected for both.
  for (const bool hard : {false, true}) {
    for (const auto& command : commands) {
      SCOPED_TRACE((hard ? "hard link, " : "symbolic link, ") + command[0] + " " + command.back());
      // This removes the link and not the file it leads to; creating the next link would fail
      // while the name is taken. The victim is then written afresh, so damage from one round
      // cannot show up in another, and a hard link has a file to point to.
      std::filesystem::remove(journal);
      std::ofstream(victim) << "precious\n";
      if (hard)
        std::filesystem::create_hard_link(victim, journal);
      else
        std::filesystem::create_symlink(victim, journal);
      const auto result = runCli(command);
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(result.err, refusal);
      EXPECT_EQ(slurp(victim), "precious\n");
      EXPECT_EQ(slurp(table), tableBefore);
    }
  }
}

// Another program's lock, held through a descriptor of this test process.
class HeldLock {
 public:
  // A flock lock belongs to the open file, not to the process, so it also conflicts with another
  // open of the same file within one process. LOCK_NB makes a lock that cannot be had fail the
  // test at once instead of hanging it.
  HeldLock(const std::string& file, int operation) : fd_(::open(file.c_str(), O_RDONLY)) {
    EXPECT_EQ(::flock(fd_, operation | LOCK_NB), 0);
  }
  // Closing the descriptor gives the lock up, so it lasts exactly as long as the object's scope.
  ~HeldLock() { ::close(fd_); }

 private:
  int fd_;
};

TEST_F(TableSafetyTest, ASharedLockLetsDumpReadAndMakesImportGiveUp) {
  // The lock is held to the end of the test, across both commands: reading goes on beside it,
  // while the import has to give up and leave the table's bytes as they were.
  HeldLock reader(table, LOCK_SH);
  const auto dumped = runCli({"dump", table});
  EXPECT_EQ(dumped.status, 0) << dumped.err;
  EXPECT_NE(dumped.out.find("Address"), std::string::npos);
  const auto before = slurp(table);
  const auto imported = runCli({"import", table, path("sites.csv")});
  EXPECT_EQ(imported.status, 1);
  EXPECT_NE(imported.err.find("The table " + table + " is locked by another program.\n"),
            std::string::npos)
      << imported.err;
  EXPECT_EQ(slurp(table), before);
}

TEST_F(TableSafetyTest, AnExclusiveLockMakesDumpGiveUp) {
  HeldLock writer(table, LOCK_EX);
  const auto dumped = runCli({"dump", table});
  EXPECT_EQ(dumped.status, 1);
  EXPECT_EQ(dumped.err, "The table " + table + " is locked by another program.\n");
  // The refusal comes before any output, so a reader of the dump never gets part of a table.
  EXPECT_EQ(dumped.out, "");
}

}  // namespace
}  // namespace kavintor
