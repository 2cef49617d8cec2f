// SPDX-License-Identifier: Apache-2.0
// kavintor-cli plan on a real site table: the picture in each format, the table file left as it
// was, and the notice and errors of the drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CliRunner.h"

namespace kavintor {
namespace {

using testing_support::pngSize;
using testing_support::runCli;
using testing_support::slurp;

// Draws the shadow plan of one record through the real program and checks the file by its size,
// its first bytes or its equality with another drawing. The fixture's table holds one site that
// can be drawn and two that cannot, and the tests choose among them with --record, counted from 1
// in the order of the CSV rows. GoogleTest builds the fixture anew for each test, so no picture is
// left over from another one.
class PlanCommandTest : public testing_support::CliFolderTest {
 protected:
  PlanCommandTest() {
    table = path("sites.db");
    const std::string csv = path("sites.csv");
    // Row 2 leaves X1, Y1 and Z1 empty. Row 3 has X1 = 0 and X2 = -2, so its largest X is 0 and
    // the drawing ends in a division by zero. Moving a row changes which record the failure cases
    // below reach.
    std::ofstream(csv)
        << "Address,Latitude,N or S,Longitude,E or W,Reference Long.,Date,Time,Daylight saving?,"
           "Wall Bearing,Mag. Variation,E or W Var.,X1,Y1,Z1,X2,Y2,Z2\n"
           "Wall,35,S,149,E,150,2023-12-22,09:00,False,30,12,E,4,-3,3,4,3,3\n"
           "No corners,35,S,149,E,150,2023-12-22,09:00,False,30,12,E,,,,4,3,3\n"
           "Level with the observer,35,S,149,E,150,2023-12-22,09:00,False,30,12,E,0,1,1,-2,1,1\n";
    // EXPECT is used because GoogleTest's ASSERT macros return from the function and cannot be
    // used in a constructor.
    EXPECT_EQ(runCli({"new", table}).status, 0);
    const auto imported = runCli({"import", table, csv});
    EXPECT_EQ(imported.status, 0) << imported.err;
  }
  std::string table;
};

TEST_F(PlanCommandTest, WritesEachFormatAtTheClientSizeAndLeavesTheTableAsItWas) {
  // Taken before the first drawing and compared after the last, so one check covers all the runs
  // between.
  const std::string before = slurp(table);
  ASSERT_EQ(runCli({"plan", table, "--record", "1", "--out", path("p.png")}).status, 0);
  EXPECT_EQ(pngSize(slurp(path("p.png"))), std::pair(1000u, 375u));
  ASSERT_EQ(
      runCli({"plan", table, "--record", "1", "--size", "800x500", "--out", path("q.png")}).status,
      0);
  // The width asked for, 800, comes out as 1000, while the height of 500 is kept.
  EXPECT_EQ(pngSize(slurp(path("q.png"))), std::pair(1000u, 500u));
  ASSERT_EQ(runCli({"plan", table, "--record", "1", "--out", path("p.svg")}).status, 0);
  EXPECT_NE(slurp(path("p.svg")).find("viewBox=\"0 0 1000 375\""), std::string::npos);
  // The capital ending checks that the format is chosen without regard to case.
  ASSERT_EQ(runCli({"plan", table, "--record", "1", "--out", path("p.PDF")}).status, 0);
  EXPECT_EQ(slurp(path("p.PDF")).substr(0, 5), "%PDF-");
  EXPECT_EQ(slurp(table), before) << "the calculated angles were posted into the file";
}

TEST_F(PlanCommandTest, OffsetShiftsThePlanAsTheMoveCommandDoes) {
  runCli({"plan", table, "--record", "1", "--out", path("centre.png")});
  runCli({"plan", table, "--record", "1", "--offset", "0", "--out", path("zero.png")});
  runCli({"plan", table, "--record", "1", "--offset", "100", "--out", path("moved.png")});
  // Equal bytes show that 0 is the default offset. The comparison needs drawings that hold nothing
  // that varies from run to run, such as a time.
  EXPECT_EQ(slurp(path("zero.png")), slurp(path("centre.png")));
  EXPECT_NE(slurp(path("moved.png")), slurp(path("centre.png")));
}

TEST_F(PlanCommandTest, FailuresWriteNoFile) {
  // Status 1 stands for a record that is missing or cannot be drawn, 2 for an argument refused as
  // such. In "0x375" the x separates width from height, so it is a width of 0 and not a
  // hexadecimal number.
  const struct {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string errPart;
  } cases[] = {
      {"no X1", {"--record", "2"}, 1, "To draw a shadow diagram you must enter X1, Y1, Z1 etc."},
      {"largest X 0", {"--record", "3"}, 1, "Floating point division by zero\n"},
      {"record beyond the table",
       {"--record", "4"},
       1,
       "Record 4 is not in " + table + ", which has 3 records\n"},
      {"not a size", {"--record", "1", "--size", "600"}, 2, "--size"},
      // Beyond any int: refused by its range, never converted first.
      {"offset far beyond the picture",
       {"--record", "1", "--offset", "1e10"},
       2,
       "--offset: '1e10' is not a whole number from -20000 to 20000"},
      {"offset not whole", {"--record", "1", "--offset", "2.5"}, 2, "--offset: '2.5'"},
      {"empty size", {"--record", "1", "--size", "0x375"}, 2, "--size"},
  };
  for (const auto& c : cases) {
    // Every case writes to the same x.png without clearing it, which works because no case may
    // create it; one that did would also fail the cases after it.
    std::vector<std::string> args{"plan", table, "--out", path("x.png")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto result = runCli(args);
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_NE(result.err.find(c.errPart), std::string::npos) << c.name << ": " << result.err;
    EXPECT_FALSE(std::filesystem::exists(path("x.png"))) << c.name;
  }
  // Kept out of the table of cases because the loop fixes the output name to x.png.
  const auto gif = runCli({"plan", table, "--record", "1", "--out", path("x.gif")});
  EXPECT_EQ(gif.status, 2);
  EXPECT_FALSE(std::filesystem::exists(path("x.gif")));
}

}  // namespace
}  // namespace kavintor
