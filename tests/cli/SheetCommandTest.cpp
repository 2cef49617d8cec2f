// SPDX-License-Identifier: Apache-2.0
// kavintor-cli sheet on a real site table: the data sheet printed to PDF and PNG, read back with
// poppler-utils, and failures that leave no file behind.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "CliRunner.h"

namespace kavintor {
namespace {

using testing_support::pngSize;
using testing_support::runCli;
using testing_support::slurp;

std::string commandOutput(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
  }
  return text;
}

// The darkest grey in an area of the first page, in printer dots at 600 dpi (0 black, 255 white).
int darkest(const std::string& pdf, int x, int y, int width, int height) {
  const std::string stem = pdf + ".area";
  commandOutput("pdftoppm -r 600 -gray -singlefile -x " + std::to_string(x) + " -y " +
                std::to_string(y) + " -W " + std::to_string(width) + " -H " +
                std::to_string(height) + " '" + pdf + "' '" + stem + "'");
  const std::string pgm = slurp(stem + ".pgm");
  size_t start = 0;
  for (int newline = 0; newline < 3 && start != std::string::npos; ++newline)
    start = pgm.find('\n', start) + 1;
  if (start == 0 || start >= pgm.size()) return -1;
  int lowest = 255;
  for (size_t i = start; i < pgm.size(); ++i)
    lowest = std::min(lowest, static_cast<int>(static_cast<unsigned char>(pgm[i])));
  return lowest;
}

class SheetCommandTest : public testing_support::CliFolderTest {
 protected:
  SheetCommandTest() {
    table = path("sites.db");
    std::ofstream(path("sites.csv")) << "Address,Latitude,N or S,Longitude,E or W,Reference "
                                        "Long.,Date,Time,Daylight saving?,X1\n"
                                        "Wall,35,S,149,E,150,2023-12-22,09:00,False,4\n";
    EXPECT_EQ(runCli({"new", table}).status, 0);
    EXPECT_EQ(runCli({"import", table, path("sites.csv")}).status, 0);
  }
  std::string table;
};

// One page holding the sheet painted at the printer's 600 dpi: its words are text (a reader can
// find and copy the address), no picture of a window is embedded, and everything stands where
// the sheet lays it out (88, 66 pixels at 96 per inch is 550, 412 dots).
TEST_F(SheetCommandTest, PdfHoldsTheSheetAsTextAtThePrinterResolution) {
  const auto result = runCli({"sheet", table, "--record", "1", "--out", path("sheet.pdf")});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(commandOutput("pdfinfo '" + path("sheet.pdf") + "'").find("Pages:           1"),
            std::string::npos);
  const std::string images = commandOutput("pdfimages -list '" + path("sheet.pdf") + "'");
  EXPECT_EQ(images.find(" image "), std::string::npos) << images;
  const std::string text = commandOutput("pdftotext -layout '" + path("sheet.pdf") + "' -");
  for (const char* words : {"Kavintor Data", "Address = Wall", "Latitude = 35", "Y8 ="})
    EXPECT_NE(text.find(words), std::string::npos) << words << " not in:\n" << text;
  const int address = darkest(path("sheet.pdf"), 550, 412, 200, 100);
  EXPECT_GE(address, 0);  // the page was read
  EXPECT_LT(address, 128);
  EXPECT_GT(darkest(path("sheet.pdf"), 0, 0, 120, 2931), 250);
}

TEST_F(SheetCommandTest, PngHoldsOnlyThePrintedPartOfThePage) {
  const auto result =
      runCli({"sheet", table, "--record", "1", "--dpi", "300", "--out", path("sheet.png")});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto [width, height] = pngSize(slurp(path("sheet.png")));
  EXPECT_EQ(height, 1466u);  // 469 * 300 / 96, to the nearest dot
  EXPECT_LE(width, 2500u);   // 800 * 300 / 96, as far as an A4 page reaches
  EXPECT_GE(width, 2470u);
}

// At fewer printer dots than screen pixels (72 dpi against 96) every stroke survives the
// shrink: the first example's Y1 of -4 prints unlike its Y2 of 4.
TEST_F(SheetCommandTest, APngAtFewerDotsThanPixelsKeepsTheMinusSigns) {
  const std::string out = path("s.png");
  const auto result =
      runCli({"sheet", KAVINTOR_EXAMPLES_DB, "--record", "1", "--dpi", "72", "--out", out});
  ASSERT_EQ(result.status, 0) << result.err;
  QImage page;
  ASSERT_TRUE(page.load(QString::fromStdString(out)));
  // The value boxes of Y1 and Y2, 32 pixels apart on the sheet and so 24 dots on this page.
  const QRect y1(180, 145, 50, 13);
  EXPECT_NE(page.copy(y1), page.copy(y1.translated(0, 24)));
}

TEST_F(SheetCommandTest, FailuresWriteNoFile) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* out;
    int status;
    std::string errPart;
  } cases[] = {
      {"record beyond the table",
       {"--record", "2"},
       "x.pdf",
       1,
       "Record 2 is not in " + table + ", which has 1 record\n"},
      {"not a record number", {"--record", "1.5"}, "x.pdf", 2, "--record"},
      {"unknown format", {"--record", "1"}, "x.svg", 2, "--out"},
      {"resolution out of range", {"--record", "1", "--dpi", "5"}, "x.png", 2, "--dpi"},
      {"resolution beyond any int",
       {"--record", "1", "--dpi", "1e10"},
       "x.png",
       2,
       "--dpi: '1e10' is not a whole number from 72 to 2400"},
      {"record beyond any int", {"--record", "1e10"}, "x.pdf", 2, "--record: '1e10'"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"sheet", table, "--out", path(c.out)};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto result = runCli(args);
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_NE(result.err.find(c.errPart), std::string::npos) << c.name << ": " << result.err;
    EXPECT_FALSE(std::filesystem::exists(path(c.out))) << c.name;
    EXPECT_FALSE(std::filesystem::exists(path(c.out) + ".part")) << c.name;
  }
}

}  // namespace
}  // namespace kavintor
