// SPDX-License-Identifier: Apache-2.0
// Values no real site has (a magnetic variation of 1e19, a corner 1e308 or 1e-50 away, a date
// the calculation cannot count from): refused where they enter, import and options, with the
// column's message, and where a stored record is read, since a table another program wrote never
// passed our import. Nothing spins, and nothing meaningless is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "platform/paradox/Table.h"

namespace kavintor {
namespace {

using testing_support::runCli;

// Runs the command-line program on small site tables and checks its exit status, its error text
// and that no output file appears when a value is out of range. Each table starts as a CSV of
// kHeader plus rows, which the fixture turns into a new table through the program's own new and
// import commands. The first test judges that import itself. The second imports a good wall and
// gives bad options. The third writes a bad value into the finished table through paradox::Table,
// past the import's checks, and then runs the commands that read it.
const std::string kHeader =
    "Address,Latitude,N or S,Longitude,E or W,Reference Long.,Date,Time,Wall Bearing,"
    "Mag. Variation,E or W Var.,X1,Y1,Z1,X2,Y2,Z2,X3,Y3,Z3,X4,Y4,Z4\n";
// Every value here is within range, so a test that starts from this row is refused only for the
// value it changes or the option it gives.
const std::string kWall = "m,33,S,151,E,150,2023-06-21,12:00,0,10,E,5,-4,0,5,4,0,5,4,3,5,-4,3\n";

class ValueRangesTest : public testing_support::CliFolderTest {
 protected:
  // A table of `rows` (a CSV without its header), as new and import make it.
  std::string importing(const std::string& rows, testing_support::CliResult* result = nullptr) {
    const std::string table = path("sites.db");
    // A test that loops over cases calls this repeatedly in one folder, so the table of the case
    // before has to go first. Removing a file that does not exist is no error.
    std::filesystem::remove(table);
    // The stream is a temporary: it closes at the end of the statement, so the import below finds
    // the whole file on disk.
    std::ofstream(path("sites.csv")) << kHeader << rows;
    EXPECT_EQ(runCli({"new", table}).status, 0);
    const auto imported = runCli({"import", table, path("sites.csv")});
    // The import's status is not asserted here, because one caller expects it to be 1; that caller
    // asks for the result and judges it.
    if (result) *result = imported;
    return table;
  }
};

// The attack's table: a variation of 1e19 made the horizon export spin for ever.
TEST_F(ValueRangesTest, ImportRefusesWhatNoSiteHasWithTheColumnsMessage) {
  // The messages give the number in the program's own form, so 1e19 comes back as 1E19. The 1e-50
  // row has the tiny value in all four X columns, yet the message names only X1, the first of
  // them. Rows ending in blanks describe two corners and leave points 3 and 4 empty.
  const struct {
    std::string row;
    std::string message;
  } cases[] = {
      {"m,33,S,151,E,150,2023-06-21,12:00,0,1e19,E,5,-4,0,5,4,3,,,,,,\n",
       "1E19 is not a valid value for field 'Mag. Variation'. The allowed range is -180 to 180"},
      {"m,33,S,151,E,150,2023-06-21,12:00,0,-1e308,W,5,-4,0,5,4,3,,,,,,\n",
       "-1E308 is not a valid value for field 'Mag. Variation'. The allowed range is -180 to 180"},
      {"m,33,S,151,E,150,2023-06-21,12:00,0,0,E,1.79e308,-4,0,5,4,3,,,,,,\n",
       "1.79E308 is not a valid value for field 'X1'. The allowed range is -10000 to 10000"},
      {"m,33,S,151,E,150,2023-06-21,12:00,0,0,E,1e-50,-4,0,1e-50,4,0,1e-50,4,3,1e-50,-4,3\n",
       "1E-50 is not a valid value for field 'X1'. The allowed range is -10000 to 10000, and a "
       "value other than 0 is at least 1E-6 away from 0"},
      {"m,33,S,151,E,150,0001-02-01,12:00,0,0,E,5,-4,0,5,4,3,,,,,,\n",
       "1 Feb 0001 is not a valid value for field 'Date'. The allowed range is 22 Dec 0001 to 31 "
       "Dec 9999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    testing_support::CliResult result;
    const std::string table = importing(c.row, &result);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, path("sites.csv") + ":2: " + c.message + "\n");
    // The address m would open a line of the dump; not finding it shows that the refused row was
    // not stored.
    EXPECT_EQ(runCli({"dump", table}).out.find("\nm,"), std::string::npos);
  }
}

TEST_F(ValueRangesTest, OptionsOutsideTheirRangesAreRefused) {
  const std::string table = importing(kWall);
  const std::string out = path("c.png");
  // 1e-320 is smaller than the smallest normal double, and still has to get the same message as a
  // plain number such as 1e6. A refused zoom is quoted as it was typed, while a refused date is
  // written out as day, month and year.
  const struct {
    std::vector<std::string> args;
    std::string err;
  } refused[] = {
      {{"chart", table, "--record", "1", "--zoom", "1e308", "--out", out},
       "kavintor-cli chart: --zoom: '1e308' is not a scale from 0.01 to 10\n"},
      {{"chart", table, "--record", "1", "--zoom", "1e6", "--out", out},
       "kavintor-cli chart: --zoom: '1e6' is not a scale from 0.01 to 10\n"},
      {{"chart", table, "--record", "1", "--zoom", "1e-320", "--out", out},
       "kavintor-cli chart: --zoom: '1e-320' is not a scale from 0.01 to 10\n"},
      {{"hours", table, "--record", "1", "--date", "0001-01-01"},
       "kavintor-cli hours: --date: 1 Jan 0001 is not a valid value for field 'Date'. The allowed "
       "range is 22 Dec 0001 to 31 Dec 9999\n"},
      {{"sun", "--lat", "33", "--ns", "S", "--lon", "151", "--ew", "E", "--ref", "150", "--date",
        "0001-03-01", "--time", "12:00"},
       "kavintor-cli sun: --date: 1 Mar 0001 is not a valid value for field 'Date'. The allowed "
       "range is 22 Dec 0001 to 31 Dec 9999\n"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.args[0] + " " + r.args[r.args.size() - 2]);
    const auto result = runCli(r.args);
    // A refused option ends with 2, where a refused value in an imported row or a stored record
    // ends with 1.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, r.err);
    EXPECT_FALSE(std::filesystem::exists(out));
  }
  // Both ends of the zoom range are accepted. This loop writes the file that the loop above
  // expects to be absent, so it has to come second.
  for (const char* zoom : {"0.01", "10"}) {
    const auto drawn = runCli({"chart", table, "--record", "1", "--zoom", zoom, "--out", out});
    EXPECT_EQ(drawn.status, 0) << zoom << ": " << drawn.err;
  }
  // The first day of the range is itself accepted.
  EXPECT_EQ(runCli({"hours", table, "--record", "1", "--date", "0001-12-22"}).status, 0);
}

// Another program's table holding such values: each command that works from the column refuses
// the record with the column's message and writes no output.
TEST_F(ValueRangesTest, StoredValuesNoSiteHasAreRefusedWhereTheyAreRead) {
  // The commands listed are those that must refuse the column: a bad azimuth angle is tried with
  // the sheet alone, a bad date with hours, chart and calc.
  const struct {
    const char* column;
    paradox::Value value;
    std::string message;
    std::vector<std::string> commands;
  } cases[] = {
      {"Mag. Variation",
       1e19,
       "1E19 is not a valid value for field 'Mag. Variation'. The allowed range is -180 to 180",
       {"horizon", "hours", "chart", "plan", "sheet"}},
      {"X1",
       1e308,
       "1E308 is not a valid value for field 'X1'. The allowed range is -10000 to 10000",
       {"horizon", "hours", "chart", "plan", "sheet"}},
      {"X3",
       1e-50,
       "1E-50 is not a valid value for field 'X3'. The allowed range is -10000 to 10000, and a "
       "value other than 0 is at least 1E-6 away from 0",
       {"horizon", "hours", "chart", "plan", "sheet"}},
      {"Azimuth angle",
       -1e308,
       "-1E308 is not a valid value for field 'Azimuth angle'. The allowed range is -360 to 360",
       {"sheet"}},
      {"Date",
       paradox::dateFromCivil(1, 2, 1),
       "1 Feb 0001 is not a valid value for field 'Date'. The allowed range is 22 Dec 0001 to 31 "
       "Dec 9999",
       {"hours", "chart", "calc"}},
  };
  for (const auto& c : cases) {
    // A fresh table for each case, so that the bad value of the case before cannot be the one
    // refused.
    const std::string table = importing(kWall);
    {
      // The block ends the life of this table object before the commands open the same file.
      auto file = paradox::Table::open(table);
      auto record = file.read(0);
      // The index is dereferenced unchecked, so the case must name a column the table has. Records
      // count from 0 here and from 1 on the command line: read(0) is --record 1.
      record[static_cast<std::size_t>(*file.fieldIndex(c.column))] = c.value;
      file.update(0, record);
    }
    for (const auto& command : c.commands) {
      SCOPED_TRACE(command + " with " + c.column);
      const std::string out = path(command == "horizon" ? "h.csv" : "out.png");
      std::vector<std::string> args{command, table, "--record", "1"};
      if (command == "horizon") args.insert(args.end(), {"--format", "csv"});
      if (command != "hours" && command != "calc") args.insert(args.end(), {"--out", out});
      const auto result = runCli(args);
      EXPECT_EQ(result.status, 1) << result.out;
      // Compares only the last line of the error text. The search starts at size - 2 to step over
      // the closing line break: in "a\nb\n" it finds index 1, and the text from index 2 is "b\n".
      // With a single line nothing is found, and npos + 1 wraps to 0, which takes the whole text.
      EXPECT_EQ(result.err.substr(result.err.find_last_of('\n', result.err.size() - 2) + 1),
                c.message + "\n");
      EXPECT_FALSE(std::filesystem::exists(out));
    }
  }
}

}  // namespace
}  // namespace kavintor
