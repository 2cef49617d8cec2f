// kavintor-cli new, import and calc on real table files in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CliRunner.h"

namespace kavintor {
namespace {

using testing_support::runCli;

class TableCommandsTest : public testing_support::CliFolderTest {
 protected:
  std::string file(const std::string& name, const std::string& text = "") {
    const std::string written = path(name);
    if (!text.empty()) std::ofstream(written) << text;
    return written;
  }
};

const char* kSites =
    "Address,Latitude,N or S,Longitude,E or W,Reference Long.,Date,Time,Daylight saving?\n"
    "Canberra,35,S,149,E,150,2023-12-22,09:00,False\n"
    "New York,40.7,N,74,W,75,2023-07-04,18:00,True\n";

TEST_F(TableCommandsTest, CalcPrintsWhatSunPrintsForTheSameSite) {
  const std::string table = file("sites.db");
  ASSERT_EQ(runCli({"new", table}).status, 0);
  const auto imported = runCli({"import", table, file("sites.csv", kSites)});
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(imported.out, "2 rows imported\n");
  const auto sun = runCli({"sun", "--lat", "40.7", "--ns", "N", "--lon", "74", "--ew", "W", "--ref", "75",
                           "--date", "2023-07-04", "--time", "18:00", "--dst"});
  const auto second = runCli({"calc", table, "--record", "2"});
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out, sun.out);
  const auto all = runCli({"calc", table});
  EXPECT_EQ(all.out.substr(all.out.find('\n') + 1), sun.out);
}

TEST_F(TableCommandsTest, CalcWritesTheFileOnlyWithPost) {
  const std::string table = file("sites.db");
  runCli({"new", table});
  runCli({"import", table, file("sites.csv", kSites)});
  const auto before = testing_support::slurp(table);
  runCli({"calc", table});
  EXPECT_EQ(testing_support::slurp(table), before);
  ASSERT_EQ(runCli({"calc", table, "--post"}).status, 0);
  EXPECT_NE(testing_support::slurp(table), before);
}

TEST_F(TableCommandsTest, FailuresCarryTheTablesMessages) {
  const std::string table = file("sites.db");
  const struct {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {"new over a file", {"new", file("old.db", "x")}, 1, ""},
      {"bad row", {"import", table, file("bad.csv", "Latitude,N or S,Date\n10,N,2023-01-01\n10,E,2023-01-02\n")}, 1,
       file("bad.csv") + ":3: must enter N or S\n"},
      {"record beyond the table", {"calc", table, "--record", "2"}, 1, "Record 2 not found: the table has 1 records\n"},
      {"not a record number", {"calc", table, "--record", "1.5"}, 2, ""},
      {"not a table", {"calc", file("notes.txt", "plain text")}, 1, ""},
  };
  runCli({"new", table});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = runCli(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (!c.err.empty()) {
      EXPECT_EQ(r.err, c.err);
    }
  }
  EXPECT_EQ(runCli({"calc", table}).out.find("{"), 0u);  // the good row before the bad one stayed
}

}  // namespace
}  // namespace kavintor
