// SPDX-License-Identifier: Apache-2.0
// Two real processes appending to and updating one table at the same time lose nothing: each
// write locks the file and works on what is on disk, not on what it read earlier.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestTables.h"

namespace kavintor::paradox {
namespace {

constexpr int kAppendsPerProcess = 150;

// The child's work: append its numbered records, and rewrite its own first record each time.
int appendAndUpdate(const std::string& path, const std::string& tag) {
  try {
    Table table = Table::open(path);
    for (int n = 0; n < kAppendsPerProcess; ++n) {
      table.append({tag + std::to_string(n), std::int32_t{n}});
      const int own = tag == "a" ? 0 : 1;
      table.update(own, {tag + "-own", std::int32_t{n}});
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", tag.c_str(), e.what());
    return 1;
  }
}

TEST(TwoProcesses, ConcurrentAppendsAndUpdatesAllSurvive) {
  testing::ScratchFolder folder;
  const std::string path = folder.file("SHARED.DB");
  {
    Table table = Table::create(path, {{"Tag", FieldType::Alpha, 12}, {"N", FieldType::Long, 0}},
                                {1252, 1024});
    table.append({std::string("a-own"), Null{}});
    table.append({std::string("b-own"), Null{}});
  }
  std::vector<pid_t> children;
  for (const char* tag : {"a", "b"}) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) ::_exit(appendAndUpdate(path, tag));
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const Table table = Table::open(path);
  ASSERT_EQ(table.recordCount(), 2 + 2 * kAppendsPerProcess);
  EXPECT_EQ(table.read(0), (Record{std::string("a-own"), std::int32_t{kAppendsPerProcess - 1}}));
  EXPECT_EQ(table.read(1), (Record{std::string("b-own"), std::int32_t{kAppendsPerProcess - 1}}));
  std::map<std::string, int> next = {{"a", 0}, {"b", 0}};
  for (std::int64_t i = 2; i < table.recordCount(); ++i) {
    const Record r = table.read(i);
    const std::string tag = std::get<std::string>(r[0]).substr(0, 1);
    EXPECT_EQ(std::get<std::string>(r[0]), tag + std::to_string(next[tag]));  // in order, none lost
    ++next[tag];
  }
  EXPECT_EQ(next["a"], kAppendsPerProcess);
  EXPECT_EQ(next["b"], kAppendsPerProcess);
}

// Two open tables on one file, as two programs would have them: each write sees the other's
// records even when the file's size and time do not show the change.
TEST(TwoProcesses, EachWriteSeesTheOtherWritersRecords) {
  testing::ScratchFolder folder;
  const std::string path = folder.file("SHARED.DB");
  Table::create(path, {{"Tag", FieldType::Alpha, 12}});
  Table first = Table::open(path);
  Table second = Table::open(path);
  for (int n = 0; n < 20; ++n) {
    first.append({"first" + std::to_string(n)});
    second.append({"second" + std::to_string(n)});
  }
  first.remove(0);
  second.update(0, {std::string("changed")});
  const auto rows = testing::tableText(Table::open(path));
  ASSERT_EQ(rows.size(), 39u);
  EXPECT_EQ(rows[0], "changed");
  EXPECT_EQ(rows[1], "first1");
  EXPECT_EQ(rows[38], "second19");
}

}  // namespace
}  // namespace kavintor::paradox
