// SPDX-License-Identifier: Apache-2.0
// --model on the commands that calculate or draw the sun: the classic model's output is the same
// with or without the option; the precise model's differs and says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRunner.h"

namespace kavintor::cli {
namespace {

using testing_support::CliFolderTest;
using testing_support::runCli;
using testing_support::slurp;

// Record 2 gives its longitude's side ("E"); record 1 leaves "E or W" empty.
// An absolute path: ctest runs the tests from the build tree.
std::string fixture() { return KAVINTOR_CLI_FIXTURES "/chart-sites.db"; }

// Drawings go to the test's own folder, but the site table is read where it lies and is shared by
// all these tests, so no command here may change it.
class SunModelCommands : public CliFolderTest {};

// The images are compared byte for byte, which needs the same command to draw the same file each
// time. Plain against classic shows the default model; plain against precise shows that the option
// reaches the drawing.
TEST_F(SunModelCommands, DrawingsFollowTheModelAndTheClassicOnesStayAsTheyWere) {
  for (const std::string command : {"chart", "plan"}) {
    SCOPED_TRACE(command);
    // The names are the same for both commands, so the plan is written over the chart's files, and
    // an existing output file has to be replaced without an error.
    const std::string plain = path("plain.png"), classic = path("classic.png"),
                      precise = path("precise.png");
    ASSERT_EQ(runCli({command, fixture(), "--record", "2", "--out", plain}).status, 0);
    ASSERT_EQ(runCli({command, fixture(), "--record", "2", "--model", "classic", "--out", classic})
                  .status,
              0);
    const auto r =
        runCli({command, fixture(), "--record", "2", "--model", "precise", "--out", precise});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(slurp(plain), slurp(classic));
    EXPECT_NE(slurp(plain), slurp(precise));
  }
}

// SVG keeps the note as searchable text. The angle brackets require it to be the whole content of
// an element; the classic chart is searched without them, so the phrase may not occur there in any
// form.
TEST_F(SunModelCommands, ThePreciseDrawingsCarryTheirNote) {
  const std::string chart = path("chart.svg"), plan = path("plan.svg"), classic = path("c.svg");
  ASSERT_EQ(
      runCli({"chart", fixture(), "--record", "2", "--model", "precise", "--out", chart}).status,
      0);
  ASSERT_EQ(
      runCli({"plan", fixture(), "--record", "2", "--model", "precise", "--out", plan}).status, 0);
  ASSERT_EQ(runCli({"chart", fixture(), "--record", "2", "--out", classic}).status, 0);
  EXPECT_NE(slurp(chart).find(">precise sun<"), std::string::npos);
  EXPECT_NE(slurp(plan).find(">precise sun<"), std::string::npos);
  EXPECT_EQ(slurp(classic).find("precise sun"), std::string::npos);
}

TEST_F(SunModelCommands, CalcAndSheetFollowTheModelAndLeaveTheFileAsItWas) {
  const std::string before = slurp(fixture());
  const auto classic = runCli({"calc", fixture()});
  // The precise model is given record 2 alone, because record 1 has no side for its longitude and
  // would be refused.
  const auto precise = runCli({"calc", fixture(), "--record", "2", "--model", "precise"});
  ASSERT_EQ(precise.status, 0) << precise.err;
  EXPECT_EQ(classic.out, runCli({"calc", fixture(), "--model", "classic"}).out);
  EXPECT_EQ(precise.out.find("{\"Model\": \"precise\", "), 0u) << precise.out;
  EXPECT_EQ(classic.out.find("{\"Model\": \"classic\", "), 0u) << classic.out;
  // Without --record, calc prints one line per record. A match right after a line break shows that
  // a later line names its model first too, not just the opening one.
  EXPECT_NE(classic.out.find("\n{\"Model\": \"classic\", "), std::string::npos);

  const std::string plainSheet = path("plain.png"), preciseSheet = path("precise.png");
  ASSERT_EQ(
      runCli({"sheet", fixture(), "--record", "2", "--dpi", "72", "--out", plainSheet}).status, 0);
  const auto sheet = runCli({"sheet", fixture(), "--record", "2", "--dpi", "72", "--model",
                             "precise", "--out", preciseSheet});
  ASSERT_EQ(sheet.status, 0) << sheet.err;
  EXPECT_NE(slurp(plainSheet), slurp(preciseSheet));
  // Neither calc without --post nor sheet may touch the table, whichever model is chosen.
  EXPECT_EQ(slurp(fixture()), before);
}

TEST_F(SunModelCommands, ARecordWithoutEOrWIsRefusedByThePreciseModelOnly) {
  const std::string message = "The precise sun needs 'E or W' to place the longitude.\n";
  const std::vector<std::vector<std::string>> commands = {
      {"calc", fixture(), "--record", "1"},
      {"chart", fixture(), "--record", "1", "--out", path("c.png")},
      {"plan", fixture(), "--record", "1", "--out", path("p.png")},
      {"sheet", fixture(), "--record", "1", "--out", path("s.png")}};
  for (const auto& args : commands) {
    SCOPED_TRACE(args[0]);
    // The classic run comes first to show that the record, the command and the output path work.
    // The failure that follows can then be due only to the two options added.
    EXPECT_EQ(runCli(args).status, 0);
    auto precise = args;
    precise.insert(precise.end(), {"--model", "precise"});
    const auto r = runCli(precise);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
  }
}

TEST_F(SunModelCommands, AnUnknownModelIsRefused) {
  // The loop runs over a braced list, whose type can be deduced only if every element has the same
  // one, so each vector is spelled out. An empty name does not fall back to the classic model, and
  // "Precise" with a capital is not taken for "precise".
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"calc", fixture(), "--model", "exact"},
        std::vector<std::string>{"chart", fixture(), "--record", "1", "--model", "", "--out",
                                 path("x.png")},
        std::vector<std::string>{"plan", fixture(), "--record", "1", "--model", "Precise", "--out",
                                 path("x.png")},
        std::vector<std::string>{"sheet", fixture(), "--record", "1", "--model", "noaa", "--out",
                                 path("x.png")}}) {
    const auto r = runCli(args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_NE(r.err.find("is not classic or precise"), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace kavintor::cli
