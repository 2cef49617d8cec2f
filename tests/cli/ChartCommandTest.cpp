// SPDX-License-Identifier: Apache-2.0
// kavintor-cli chart: a record of a site table to PNG, SVG or PDF, and its refusals.
//
// fixtures/chart-sites.db holds two sites made with the site table's own fields: record 1 at
// 40 N on 22 December 2023 with a wall facing south, record 2 at 34 S on 22 June 2023 with a wall
// facing 350 degrees and 10 degrees east variation, daylight saving on; both with a three-corner
// obstruction across the centre line.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "CliRunner.h"

namespace kavintor::cli {
namespace {

using testing_support::pngSize;
using testing_support::runCli;
using testing_support::slurp;

std::string fixture() { return KAVINTOR_SOURCE_DIR "/tests/cli/fixtures/chart-sites.db"; }

std::string outFile(const std::string& name) {
  return "/tmp/kavintor-chart-" + std::to_string(::getpid()) + "-" + name;
}

TEST(ChartCommand, WritesTheChartInTheFormatOfTheFileName) {
  const std::string png = outFile("1.png"), svg = outFile("1.svg"), pdf = outFile("1.PDF");
  for (const std::string& out : {png, svg, pdf}) {
    const auto result = runCli({"chart", fixture(), "--record", "2", "--out", out});
    EXPECT_EQ(result.status, 0) << result.err;
  }
  const std::string pngText = slurp(png);
  ASSERT_GT(pngText.size(), 24u);
  EXPECT_EQ(pngText.substr(1, 3), "PNG");
  EXPECT_EQ(pngSize(pngText), std::make_pair(1000u, 500u));
  const std::string svgText = slurp(svg);
  EXPECT_NE(svgText.find("<svg"), std::string::npos);
  EXPECT_NE(svgText.find("Elevation"), std::string::npos);
  EXPECT_NE(svgText.find("#ff0000"), std::string::npos);  // hour discs: the sun is drawn
  EXPECT_EQ(slurp(pdf).substr(0, 5), "%PDF-");
  for (const std::string& out : {png, svg, pdf}) std::remove(out.c_str());
}

TEST(ChartCommand, ZoomChangesTheDrawing) {
  const std::string plain = outFile("plain.png"), zoomed = outFile("zoomed.png");
  EXPECT_EQ(runCli({"chart", fixture(), "--record", "1", "--out", plain}).status, 0);
  EXPECT_EQ(runCli({"chart", fixture(), "--record", "1", "--zoom", "0.25", "--out", zoomed}).status,
            0);
  EXPECT_EQ(slurp(plain), slurp(zoomed));  // omitted means 0.25
  EXPECT_EQ(runCli({"chart", fixture(), "--record", "1", "--zoom", "0.5", "--out", zoomed}).status,
            0);
  EXPECT_NE(slurp(plain), slurp(zoomed));
  std::remove(plain.c_str());
  std::remove(zoomed.c_str());
}

// What the drawing commands write never depends on a display: a platform chosen in the
// environment (here one that cannot start without a display) changes nothing.
TEST(ChartCommand, TheDrawingsDoNotDependOnTheEnvironmentsPlatform) {
  for (const std::string command : {"chart", "plan", "sheet"}) {
    const std::string plain = outFile(command + "-plain.png"),
                      chosen = outFile(command + "-xcb.png");
    ASSERT_EQ(runCli({command, fixture(), "--record", "1", "--out", plain}).status, 0) << command;
    const char* before = std::getenv("QT_QPA_PLATFORM");
    const std::string saved = before ? before : "";
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const auto result = runCli({command, fixture(), "--record", "1", "--out", chosen});
    if (before)
      setenv("QT_QPA_PLATFORM", saved.c_str(), 1);
    else
      unsetenv("QT_QPA_PLATFORM");
    EXPECT_EQ(result.status, 0) << command << ": " << result.err;
    EXPECT_EQ(slurp(plain), slurp(chosen)) << command;
    std::remove(plain.c_str());
    std::remove(chosen.c_str());
  }
}

struct Refusal {
  std::string name;
  std::vector<std::string> args;
  int status;
  std::string message;
};

class ChartRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(ChartRefusalTest, ExitsWithAMessage) {
  const Refusal& r = GetParam();
  std::vector<std::string> args{"chart"};
  for (const std::string& a : r.args) args.push_back(a == "TABLE" ? fixture() : a);
  const auto result = runCli(args);
  EXPECT_EQ(result.status, r.status);
  EXPECT_NE(result.err.find(r.message), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ChartRefusalTest,
    testing::Values(
        Refusal{"RecordBeyondTable",
                {"TABLE", "--record", "3", "--out", "/tmp/x.png"},
                1,
                "Record 3 is not in"},
        Refusal{"RecordZero",
                {"TABLE", "--record", "0", "--out", "/tmp/x.png"},
                2,
                "--record: '0' is not a record number"},
        Refusal{"RecordMissing", {"TABLE", "--out", "/tmp/x.png"}, 2, "--record"},
        Refusal{"UnknownFormat",
                {"TABLE", "--record", "1", "--out", "/tmp/x.gif"},
                2,
                "kavintor-cli chart: --out: '/tmp/x.gif' does not end in .png, .svg or .pdf\n"},
        Refusal{"ZoomNotPositive",
                {"TABLE", "--record", "1", "--zoom", "0", "--out", "/tmp/x.png"},
                2,
                "--zoom"},
        Refusal{"NoTable",
                {"/nonexistent/sites.db", "--record", "1", "--out", "/tmp/x.png"},
                1,
                "/nonexistent/sites.db"},
        Refusal{"UnwritableOutput",
                {"TABLE", "--record", "1", "--out", "/nonexistent/x.svg"},
                1,
                "Cannot write the chart to /nonexistent/x.svg"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

}  // namespace
}  // namespace kavintor::cli
