// SPDX-License-Identifier: Apache-2.0
// Every command that takes --record chooses the record the same way and says the same thing
// about a record the table does not have, naming the table file as the user gave it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CliRunner.h"

namespace kavintor {
namespace {

using testing_support::runCli;

// The command's own message: Qt may warn about the environment before it, never after.
std::string lastLine(const std::string& err) {
  const auto start = err.rfind('\n', err.size() < 2 ? 0 : err.size() - 2);
  return start == std::string::npos ? err : err.substr(start + 1);
}

class RecordSelectionTest : public testing_support::CliFolderTest {
 protected:
  // A table of `rows` records of one site, in the test's folder.
  std::string tableOf(const std::string& name, int rows) {
    const std::string table = path(name);
    std::string csv =
        "Address,Latitude,N or S,Longitude,E or W,Reference Long.,Date,Time,X1,Y1,Z1\n";
    for (int k = 0; k < rows; ++k) csv += "Canberra,35,S,149,E,150,2023-12-22,09:00,10,5,3\n";
    std::ofstream(path(name + ".csv")) << csv;
    EXPECT_EQ(runCli({"new", table}).status, 0);
    EXPECT_EQ(runCli({"import", table, path(name + ".csv")}).status, 0);
    return table;
  }

  // Each command's arguments around TABLE and --record N, writing any file it makes to `out`.
  static std::vector<std::vector<std::string>> commands(const std::string& table,
                                                        const std::string& record,
                                                        const std::string& out) {
    return {
        {"calc", table, "--record", record},
        {"chart", table, "--record", record, "--out", out + ".png"},
        {"plan", table, "--record", record, "--out", out + ".png"},
        {"sheet", table, "--record", record, "--out", out + ".pdf"},
        {"hours", table, "--record", record},
        {"horizon", table, "--record", record, "--format", "csv", "--out", out + ".csv"},
    };
  }
};

TEST_F(RecordSelectionTest, EveryCommandGivesTheSameMessageForARecordTheTableLacks) {
  const struct {
    int rows;
    std::string record;
    std::string message;
  } cases[] = {
      {1, "2", "Record 2 is not in one.db, which has 1 record\n"},
      {2, "3", "Record 3 is not in two.db, which has 2 records\n"},
      {0, "1", "Record 1 is not in none.db, which has 0 records\n"},
  };
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  for (const auto& c : cases) {
    const std::string name = c.rows == 0 ? "none.db" : c.rows == 1 ? "one.db" : "two.db";
    tableOf(name, c.rows);
    for (const auto& args : commands(name, c.record, path("out"))) {
      SCOPED_TRACE(args[0] + " " + name);
      const auto result = runCli(args);
      EXPECT_EQ(result.status, 1);
      EXPECT_EQ(lastLine(result.err), c.message);
      EXPECT_EQ(result.out, "");
      for (const char* ending : {".png", ".pdf", ".csv"})
        EXPECT_FALSE(std::filesystem::exists(path("out") + ending)) << ending;
    }
  }
  std::filesystem::current_path(previous);
}

TEST_F(RecordSelectionTest, EveryCommandRefusesTheSameRecordNumbers) {
  const std::string table = tableOf("sites.db", 1);
  const struct {
    std::string record;
    std::string reason;
  } cases[] = {
      {"0", "is not a record number (1, 2, ...)"},
      {"-1", "is not a record number (1, 2, ...)"},
      {"1.5", "is not a record number (1, 2, ...)"},
      {"3000000000", "is not a record number (1, 2, ...)"},
      {"x", "is not a number"},
  };
  for (const auto& c : cases) {
    for (const auto& args : commands(table, c.record, path("out"))) {
      SCOPED_TRACE(args[0] + " --record " + c.record);
      const auto result = runCli(args);
      EXPECT_EQ(result.status, 2);
      EXPECT_EQ(lastLine(result.err),
                "kavintor-cli " + args[0] + ": --record: '" + c.record + "' " + c.reason + "\n");
    }
  }
}

}  // namespace
}  // namespace kavintor
