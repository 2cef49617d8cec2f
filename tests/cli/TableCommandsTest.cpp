// SPDX-License-Identifier: Apache-2.0
// kavintor-cli new, import and calc on real table files in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CliRunner.h"
#include "platform/paradox/Table.h"

namespace kavintor {
namespace {

using testing_support::runCli;

class TableCommandsTest : public testing_support::CliFolderTest {
 protected:
  // With no text this only builds the path and leaves the disk alone: "new" needs a name where no
  // file stands yet, and expected messages can name a CSV file without rewriting it. With text, an
  // older file is replaced. The temporary stream closes at the end of its statement, so the
  // content is complete before a command reads it.
  std::string file(const std::string& name, const std::string& text = "") {
    const std::string written = path(name);
    if (!text.empty()) std::ofstream(written) << text;
    return written;
  }
};

// Two sites that differ in hemisphere, side of the longitude and daylight saving, so a column that
// is mixed up or ignored changes the result.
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
  // These options repeat the New York row by hand, with its True for daylight saving given as
  // --dst.
  const auto sun = runCli({"sun", "--lat", "40.7", "--ns", "N", "--lon", "74", "--ew", "W", "--ref",
                           "75", "--date", "2023-07-04", "--time", "18:00", "--dst"});
  const auto second = runCli({"calc", table, "--record", "2"});
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out, sun.out);
  const auto all = runCli({"calc", table});
  // Everything after the first line break must equal the single line from sun, so the table gives
  // two lines in record order and nothing after them.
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
      {"bad row",
       {"import", table,
        file("bad.csv", "Latitude,N or S,Date\n10,N,2023-01-01\n10,E,2023-01-02\n")},
       1,
       file("bad.csv") + ":3: must enter N or S\n"},
      {"record beyond the table, which the bad import left empty",
       {"calc", table, "--record", "2"},
       1,
       "Record 2 is not in " + table + ", which has 0 records\n"},
      {"not a record number", {"calc", table, "--record", "1.5"}, 2, ""},
      {"not a table", {"calc", file("notes.txt", "plain text")}, 1, ""},
  };
  runCli({"new", table});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = runCli(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    // An empty expected text means that only the status is checked, not that the error stream must
    // be empty.
    if (!c.err.empty()) {
      EXPECT_EQ(r.err, c.err);
    }
  }
}

// Values of any length are read without recursion: the import refuses the row with the table's
// message, quoting the value's start only, instead of overflowing the stack.
TEST_F(TableCommandsTest, ImportRefusesLongValuesWithAShortMessage) {
  const std::string table = file("sites.db");
  runCli({"new", table});
  const std::string header = "Latitude,N or S,Date,Time\n";
  const struct {
    const char* name;
    std::string row;
    std::string err;
  } cases[] = {
      {"30,000 digits", std::string(30000, '1') + ",N,2023-01-01,09:00\n",
       "'" + std::string(40, '1') +
           "...' is not a valid floating point value for field 'Latitude'"},
      {"30,000 spaces before a date", "10,N," + std::string(30000, ' ') + "2023-01-01,09:00\n",
       "'" + std::string(40, ' ') + "...' is not a valid date"},
      {"30,000 spaces before a time", "10,N,2023-01-01," + std::string(30000, ' ') + "09:00\n",
       "'" + std::string(40, ' ') + "...' is not a valid time"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = runCli({"import", table, file("long.csv", header + c.row)});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, file("long.csv") + ":2: " + c.err + "\n");
    EXPECT_EQ(r.out, "0 rows imported\n");
  }
}

TEST_F(TableCommandsTest, ImportReadsWhatSpreadsheetsWriteAndNamesWhatItCannot) {
  const std::string table = file("sites.db");
  runCli({"new", table});
  // The three bytes are the UTF-8 byte order mark. If it were kept, it would become part of the
  // first column's name, which would no longer read "Address".
  const auto bom = runCli({"import", table, file("bom.csv", "\xEF\xBB\xBF" + std::string(kSites))});
  EXPECT_EQ(bom.status, 0) << bom.err;
  EXPECT_EQ(bom.out, "2 rows imported\n");

  const auto unclosed = runCli(
      {"import", table,
       file("quote.csv", "Address,Latitude,N or S,Date\n\"A,1,N,2023-01-01\nB,2,N,2023-01-01\n")});
  EXPECT_EQ(unclosed.status, 1);
  EXPECT_EQ(unclosed.err, file("quote.csv") + ":2: a quoted value is not closed\n");

  // Linux lets a directory be opened for reading and fails only at the read, so it could pass for
  // an empty file unless it is told apart.
  std::filesystem::create_directory(path("folder.csv"));
  const auto folder = runCli({"import", table, path("folder.csv")});
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.err, path("folder.csv") + ": is a directory, not a CSV file\n");
}

// A failed post is told once; the edit is dropped, not posted again when the table closes.
TEST_F(TableCommandsTest, AFailedCalcPostIsToldOnce) {
  const std::string table = file("sites.db");
  runCli({"new", table});
  runCli({"import", table, file("sites.csv", kSites)});
  {
    // A record another program stored without its required latitude: the post refuses it.
    auto stored = paradox::Table::open(table);
    // Records count from 0 here and from 1 on the command line, so this is the one that --record 1
    // selects below. The enclosing block ends the table's life before the file is read for
    // comparison and the command opens it.
    auto record = stored.read(0);
    record[static_cast<std::size_t>(*stored.fieldIndex("Latitude"))] = paradox::Null{};
    stored.update(0, record);
  }
  const std::string before = testing_support::slurp(table);
  const auto r = runCli({"calc", table, "--record", "1", "--post"});
  EXPECT_EQ(r.status, 1);
  // Comparing the whole error stream is what proves "once": a second copy of the message would
  // fail here.
  EXPECT_EQ(r.err, "Field 'Latitude' must have a value\n");
  EXPECT_EQ(testing_support::slurp(table), before);
}

}  // namespace
}  // namespace kavintor
