// SPDX-License-Identifier: Apache-2.0
// kavintor-cli diagrams on a real site table: the sheets in each format with their title blocks,
// the clock they are read on, and the refusals that write nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "CliRunner.h"

namespace kavintor {
namespace {

using testing_support::pngSize;
using testing_support::runCli;
using testing_support::slurp;

// Builds a one-record site table through the program's own new and import commands, runs diagrams
// on it and examines the files that result. PDF sheets are read back through the poppler tools,
// whose printed text toolOutput collects from a shell pipe; if the pipe cannot be opened the text
// is empty and the searches in it fail. SVG, PNG and CSV results are read directly from the test's
// folder. The last test checks that a refused run leaves no sheet behind.
std::string toolOutput(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    pclose(pipe);
  }
  return text;
}

class DiagramsCommandTest : public testing_support::CliFolderTest {
 protected:
  // The base constructor has already made the folder, so path() can be used here. The checks are
  // EXPECT ones because ASSERT returns from its function, which a constructor does not allow.
  DiagramsCommandTest() {
    table = path("sites.db");
    const std::string csv = path("sites.csv");
    // The unnamed stream closes at the end of this statement, so the CSV is complete on disk
    // before import opens it.
    std::ofstream(csv)
        << "Address,Latitude,N or S,Longitude,E or W,Reference Long.,Date,Time,Daylight saving?,"
           "Wall Bearing,Mag. Variation,E or W Var.,X1,Y1,Z1,X2,Y2,Z2\n"
           "1 Summer Street,34,S,151,E,150,2026-12-22,09:00,True,0,12,E,6,-8,4,6,8,4\n";
    EXPECT_EQ(runCli({"new", table}).status, 0);
    const auto imported = runCli({"import", table, csv});
    EXPECT_EQ(imported.status, 0) << imported.err;
  }
  std::string table;
};

TEST_F(DiagramsCommandTest, PdfHasAPlanEachTimeAndASummaryEachDateWithTheirTitleBlocks) {
  // Kept to show at the end of the first run that diagrams only reads the table.
  const std::string before = slurp(table);
  const auto result = runCli({"diagrams", table, "--record", "1", "--date", "winter solstice",
                              "--date", "2026-09-22", "--out", path("set.pdf")});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string info = toolOutput("pdfinfo '" + path("set.pdf") + "'");
  // No --times is given, and each date then gets seven plans and one summary: 2 dates * (7 + 1) =
  // 16 pages. That is also why page 8 below is the first date's summary.
  EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +16\n"))) << info;
  // A4 on its side is 297 by 210 mm, or 841.89 by 595.28 points; the pattern takes the width cut
  // to 841 or rounded to 842.
  EXPECT_TRUE(
      std::regex_search(info, std::regex("Page size: +84[12][.0-9]* x 595[.0-9]* pts \\(A4\\)")));
  const std::string text = toolOutput("pdftotext -f 1 -l 1 '" + path("set.pdf") + "' -");
  // The record says daylight saving: every date is read on that clock, and the sheet says so.
  for (const char* part :
       {"1 Summer Street", "21 June 2026, 09:00 daylight-saving clock time", "Sun model: classic",
        "Scale 1:", "True north", "Sheet 1 of 16", "Additional shadow of the proposal"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
  const std::string summary = toolOutput("pdftotext -f 8 -l 8 '" + path("set.pdf") + "' -");
  EXPECT_NE(summary.find("Shadow diagrams: summary"), std::string::npos) << summary;
  EXPECT_NE(summary.find("The scene has no areas to assess."), std::string::npos);
  EXPECT_EQ(slurp(table), before);

  // With no --date the record's own date, 22 December 2026, is drawn. One time gives one plan and
  // one summary, so two pages. --time-base overrides the record's daylight saving flag, which the
  // first run followed.
  ASSERT_EQ(runCli({"diagrams", table, "--record", "1", "--times", "12:00", "--time-base",
                    "standard", "--paper", "a3", "--out", path("a3.pdf")})
                .status,
            0);
  const std::string a3 = toolOutput("pdfinfo '" + path("a3.pdf") + "'");
  EXPECT_TRUE(std::regex_search(a3, std::regex("Pages: +2\n"))) << a3;
  EXPECT_TRUE(std::regex_search(a3, std::regex("\\(A3\\)"))) << a3;
  EXPECT_NE(toolOutput("pdftotext -f 1 -l 1 '" + path("a3.pdf") + "' -")
                .find("22 December 2026, 12:00 standard time"),
            std::string::npos);
}

TEST_F(DiagramsCommandTest, SvgAndPngGiveAFileASheetNumberedAndTheTableGoesToCsv) {
  // Two times and the summary make three sheets, and the number goes in before the extension:
  // s.svg becomes s-1.svg to s-3.svg. The missing s-4.svg below shows that there is no sheet more.
  ASSERT_EQ(runCli({"diagrams", table, "--record", "1", "--times", "09:00,12:00", "--out",
                    path("s.svg"), "--table", path("t.csv")})
                .status,
            0);
  for (const char* name : {"s-1.svg", "s-2.svg", "s-3.svg"}) {
    const std::string svg = slurp(path(name));
    EXPECT_NE(svg.find("width=\"297mm\" height=\"210mm\""), std::string::npos) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(path("s-4.svg")));
  EXPECT_EQ(slurp(path("t.csv")).substr(0, 30), "Date,Time,Area,Area_m2,Existin");
  ASSERT_EQ(runCli({"diagrams", table, "--record", "1", "--times", "12:00", "--dpi", "50", "--out",
                    path("p.png")})
                .status,
            0);
  // A4 at 50 dots an inch: 297 / 25.4 * 50 = 584.6, rounded to 585, and 210 / 25.4 * 50 = 413.4,
  // rounded to 413. The summary sheet has the same size as the plan.
  EXPECT_EQ(pngSize(slurp(path("p-1.png"))), std::pair(585u, 413u));
  EXPECT_EQ(pngSize(slurp(path("p-2.png"))), std::pair(585u, 413u));
}

TEST_F(DiagramsCommandTest, TheSitesOwnSceneIsDrawnAndItsAreasAreTabled) {
  // A proposed block north of the garden (the wall faces north) takes winter sun from it.
  std::ofstream(path("scene.json")) << R"({"unit": "m", "groundLevel": 0, "obstructions": [
             {"name": "Extension", "status": "proposed", "kind": "block",
              "footprint": [[8, 10], [14, 10], [14, 20], [8, 20]], "base": 0, "top": 7}],
           "areas": [{"name": "Garden", "polygon": [[1, 10], [6, 10], [6, 20], [1, 20]],
                      "height": 0, "spacing": 0.5}]})";
  // The scene is stored with the record first; the diagrams run below names no scene file and must
  // find it in the table.
  const auto set = runCli({"scene", table, "--record", "1", "--set", path("scene.json")});
  ASSERT_EQ(set.status, 0) << set.err;
  const auto result =
      runCli({"diagrams", table, "--record", "1", "--date", "winter solstice", "--times",
              "10:00,12:00", "--out", path("set.pdf"), "--table", path("t.csv")});
  ASSERT_EQ(result.status, 0) << result.err;
  const std::string csv = slurp(path("t.csv"));
  std::istringstream lines(csv);
  std::string header, line;
  std::getline(lines, header);
  int rows = 0;
  while (std::getline(lines, line)) {
    ++rows;
    SCOPED_TRACE(line);
    // The prefix ends in the first digit of the hour, so it fits both 10:00 and 12:00.
    EXPECT_EQ(line.rfind("2026-06-21,1", 0), 0u);
    // The garden runs from 1 to 6 and from 10 to 20, so its area is 5 * 10 = 50.
    EXPECT_NE(line.find(",\"Garden\",50.000,"), std::string::npos);
    // Existing sunlit, its share, proposed sunlit, its share, difference.
    double size = 0, existing = 0, existingShare = 0, proposed = 0, proposedShare = 0, change = 0;
    // Skips the six letters of Garden, the closing quote and the comma, to land on the area. A
    // count below 6 means that a column is missing or is not a number.
    ASSERT_EQ(std::sscanf(line.c_str() + line.find("Garden") + 8, "%lf,%lf,%lf,%lf,%lf,%lf", &size,
                          &existing, &existingShare, &proposed, &proposedShare, &change),
              6);
    // Strictly less: the extension has to shade part of the garden at both times, or the scene
    // would prove nothing.
    EXPECT_LT(proposed, existing);
    // The figures are read back from printed text, so the sums allow for rounding.
    EXPECT_NEAR(change, proposed - existing, 0.002);
    EXPECT_NEAR(proposedShare, 100 * proposed / size, 0.01);
  }
  // One area at two times.
  EXPECT_EQ(rows, 2);
  // Page 2 is the 12:00 plan, after the one for 10:00. The scene file adds only the proposed
  // block, so the existing one counted here comes from the record.
  const std::string text = toolOutput("pdftotext -f 2 -l 2 '" + path("set.pdf") + "' -");
  for (const char* part : {"Garden", "Extension", "1 existing, 1 proposed"})
    EXPECT_NE(text.find(part), std::string::npos) << part << " in\n" << text;
}

TEST_F(DiagramsCommandTest, RefusalsWriteNothing) {
  // Status 2 is for arguments that are refused as given, 1 for a well-formed request that the
  // table cannot meet.
  const struct {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string errPart;
  } cases[] = {
      {"not a standard scale", {"--scale", "1:250"}, 2, "--scale: '1:250' is not one of"},
      {"a time out of the day", {"--times", "09:00,25:00"}, 2, "--times: '25:00' is not"},
      {"a date unknown", {"--date", "midsummer"}, 2, "--date: 'midsummer' is not"},
      {"a clock unknown", {"--time-base", "solar"}, 2, "--time-base"},
      {"a paper unknown", {"--paper", "letter"}, 2, "--paper: 'letter' is not a4 or a3"},
      {"dpi on a PDF", {"--dpi", "100"}, 2, "--dpi is for PNG sheets"},
      {"a record beyond the table", {"--record", "2"}, 1, "Record 2 is not in"},
  };
  for (const auto& c : cases) {
    // These arguments are valid alone, so the refusal comes from what a case appends. The last
    // case repeats --record, and its message shows that the later value counts.
    std::vector<std::string> args{"diagrams", table, "--record", "1", "--out", path("x.pdf")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto result = runCli(args);
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_NE(result.err.find(c.errPart), std::string::npos) << c.name << ": " << result.err;
    EXPECT_FALSE(std::filesystem::exists(path("x.pdf"))) << c.name;
  }
  // Without --out there is nowhere to write, and .gif is not a sheet format.
  EXPECT_EQ(runCli({"diagrams", table, "--record", "1"}).status, 2);
  EXPECT_EQ(runCli({"diagrams", table, "--record", "1", "--out", path("x.gif")}).status, 2);
  EXPECT_FALSE(std::filesystem::exists(path("x.gif")));
}

}  // namespace
}  // namespace kavintor
