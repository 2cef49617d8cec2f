// SPDX-License-Identifier: Apache-2.0
// kavintor-cli hours and horizon on a site table made in a temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

#include "CliRunner.h"

namespace kavintor {
namespace {

using testing_support::runCli;
using testing_support::slurp;

// Record 1: Sydney in summer, a north wall behind a tall block that the high sun clears.
// Record 2: London, a south wall behind a block 5 high and 20 wide at 10, centred.
const char* kSites =
    "Address,Latitude,N or S,Longitude,E or W,Reference Long.,Date,Time,Daylight saving?,Wall "
    "Bearing,"
    "Mag. Variation,E or W Var.,X1,Y1,Z1,X2,Y2,Z2,X3,Y3,Z3,X4,Y4,Z4\n"
    "Sydney,33.8568,S,151.2153,E,150,2023-12-22,09:00,True,350,10,E,10,-5,0,10,-5,30,10,5,30,10,5,"
    "0\n"
    "London,51.5,N,0.1,W,0,2023-06-21,12:00,False,180,0,E,10,-10,0,10,-10,5,10,10,5,10,10,0\n";

// Gives each test a new table holding the two records of kSites, so record numbers 1 and 2 are
// valid and 3 is not. The folder then contains just sites.csv and sites.db, which the tests that
// count leftover files rely on.
class HoursCommandTest : public testing_support::CliFolderTest {
 protected:
  // The checks can be ASSERT ones here, unlike in a constructor, and a failure in SetUp keeps the
  // test body from running on a table that is not there. The unnamed stream closes at the end of
  // its statement, before import reads the CSV.
  void SetUp() override {
    std::ofstream(path("sites.csv")) << kSites;
    ASSERT_EQ(runCli({"new", table()}).status, 0);
    ASSERT_EQ(runCli({"import", table(), path("sites.csv")}).status, 0);
  }
  std::string table() const { return path("sites.db"); }
};

// Counts every position where the text occurs, moving on by one character, so overlapping matches
// count too: "aa" is found twice in "aaa". The texts counted in these tests cannot overlap
// themselves.
std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST_F(HoursCommandTest, OneRecordIsAnObjectWithItsIntervalsAndTotals) {
  const auto result = runCli({"hours", table(), "--record", "1"});
  ASSERT_EQ(result.status, 0) << result.err;
  // The north wall meets the sun when it swings past east and west: those are the interval's ends.
  EXPECT_EQ(result.out.find("{\"Record\": 1, \"Date\": \"2023-12-22\", \"Model\": \"classic\""),
            0u);
  EXPECT_NE(result.out.find("\"Intervals\": [[\"09:34:17\", \"16:12:00\"]]"), std::string::npos);
  for (const char* key :
       {"\"Hours\": 6.62", "\"WindowHours\": 5.42", "\"LongestHours\": 6.62",
        "\"LongestWindowHours\": 5.42", "\"PossibleHours\": 6.62", "\"PossibleWindowHours\": 5.42"})
    EXPECT_NE(result.out.find(key), std::string::npos) << key;
  // No check was asked for, so the object must not have the key.
  EXPECT_EQ(result.out.find("\"Check\""), std::string::npos);
}

// The intervals' ends as seconds of the clock, in order.
std::vector<int> intervalSeconds(const std::string& json) {
  // The quotes and the seconds are part of the pattern, so times such as 09:00 in a check's text
  // are passed over. Starts and ends alternate in the result: index 0 is the first start and 1 its
  // end. "09:34:17" becomes 9 * 3600 + 34 * 60 + 17 = 34457.
  const std::regex clock("\"(\\d\\d):(\\d\\d):(\\d\\d)\"");
  std::vector<int> seconds;
  for (std::sregex_iterator m(json.begin(), json.end(), clock), end; m != end; ++m)
    seconds.push_back(std::stoi((*m)[1]) * 3600 + std::stoi((*m)[2]) * 60 + std::stoi((*m)[3]));
  return seconds;
}

TEST_F(HoursCommandTest, ThePreciseModelAnswersCloseToTheClassicOneAndSaysSo) {
  for (const char* record : {"1", "2"}) {
    const auto classic = runCli({"hours", table(), "--record", record});
    const auto precise = runCli({"hours", table(), "--record", record, "--model", "precise"});
    ASSERT_EQ(precise.status, 0) << precise.err;
    EXPECT_NE(precise.out.find("\"Model\": \"precise\""), std::string::npos) << precise.out;
    const auto a = intervalSeconds(classic.out), b = intervalSeconds(precise.out);
    // The ends are compared index by index, which means something only when both models find the
    // same number of intervals. The next check stops two empty lists from passing as agreement.
    ASSERT_EQ(a.size(), b.size()) << precise.out;
    ASSERT_FALSE(a.empty());
    // Two minutes of difference are allowed at each end.
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], b[k], 120) << record << " " << k;
  }
}

// London's winter solstice: the south wall meets the sun at sunrise, and the block's side, a
// vertical edge, ends the first interval when the sun reaches its azimuth, which no refraction
// changes.
TEST_F(HoursCommandTest, ThePreciseSunSeesTheSitesAirAndClock) {
  // The run in standard air that each case extends by one option. It has to stay the same for all,
  // since the cases are judged by their difference from it.
  const std::vector<std::string> day{"hours",  table(),      "--record", "2",
                                     "--date", "2023-12-21", "--model",  "precise"};
  const auto standard = runCli(day);
  ASSERT_EQ(standard.status, 0) << standard.err;
  const auto base = intervalSeconds(standard.out);
  // One whole interval is needed, as its start and its end are both read below.
  ASSERT_GE(base.size(), 2u) << standard.out;
  const struct {
    std::vector<std::string> option;
    int sunriseFrom, sunriseTo;  // seconds the first interval starts later than in standard air
  } cases[] = {
      {{"--pressure", "0"}, 120, 600},      // no air: no refraction lifts the rising sun
      {{"--pressure", "500"}, 60, 300},     // thin air lifts it less
      {{"--temperature", "60"}, 10, 120},   // so does warm air
      {{"--pressure", "1100"}, -120, -10},  // dense air lifts it more: sunrise comes earlier
      {{"--temperature", "-30"}, -120, -10},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = day;
    args.insert(args.end(), c.option.begin(), c.option.end());
    const auto result = runCli(args);
    ASSERT_EQ(result.status, 0) << result.err;
    const auto moved = intervalSeconds(result.out);
    ASSERT_EQ(moved.size(), base.size()) << result.out;
    // The start of the first interval is sunrise and has to move by an amount within the case's
    // range; a negative number means earlier. With no air it must come 120 to 600 seconds later.
    EXPECT_GE(moved[0] - base[0], c.sunriseFrom) << c.option[0] << " " << c.option[1];
    EXPECT_LE(moved[0] - base[0], c.sunriseTo) << c.option[0] << " " << c.option[1];
    // Compared to the second, because the end depends only on the sun's azimuth.
    EXPECT_EQ(moved[1], base[1]) << "refraction lifts the sun without turning it";
  }
  // Delta T of 10000 s puts the sun 2.8 hours further along its yearly path, about 0.11 degrees
  // east: it reaches every point some 27 s later.
  std::vector<std::string> late = day;
  late.insert(late.end(), {"--delta-t", "10000"});
  const auto moved = intervalSeconds(runCli(late).out);
  ASSERT_EQ(moved.size(), base.size());
  // The sky turns one degree in 240 seconds, so 0.11 degrees come to about 27. Every end has to
  // move by that, sunrise included, unlike in the air cases, where the first end stays.
  for (std::size_t k = 0; k < base.size(); ++k) EXPECT_NEAR(moved[k] - base[k], 27, 5) << k;
}

// Gives the same options to both commands and expects the same refusal from both, so that their
// limits and wording cannot drift apart.
TEST_F(HoursCommandTest, RefusesThePreciseSunsOptionsAsSunDoes) {
  // The place of record 2 spelled out as options, because sun takes it from the command line while
  // hours reads it from the table.
  const std::vector<std::string> site{"--lat", "51.5", "--ns",  "N", "--lon",  "0.1",
                                      "--ew",  "W",    "--ref", "0", "--date", "2023-12-21"};
  // Most numbers lie just beyond a limit: pressure 1100 and Delta T 10000 are accepted in the test
  // above, 1100.1 and 10001 are refused here. The last two cases leave out --model precise, and
  // the options are then refused whatever their value.
  const std::vector<std::string> cases[] = {
      {"--model", "precise", "--height", "9000.5"},
      {"--model", "precise", "--height", "-501"},
      {"--model", "precise", "--pressure", "1100.1"},
      {"--model", "precise", "--temperature", "-91"},
      {"--model", "precise", "--delta-t", "10001"},
      {"--model", "precise", "--height", "ten"},
      {"--height", "100"},
      {"--delta-t", "60"},
  };
  for (const auto& options : cases) {
    std::vector<std::string> sun{"sun"}, hours{"hours", table(), "--record", "2"};
    sun.insert(sun.end(), site.begin(), site.end());
    sun.insert(sun.end(), options.begin(), options.end());
    hours.insert(hours.end(), options.begin(), options.end());
    const auto bySun = runCli(sun), byHours = runCli(hours);
    EXPECT_EQ(byHours.status, 2) << options.back();
    EXPECT_EQ(bySun.status, 2) << options.back();
    // Drops sun's own prefix up to the first colon and space, leaving the message with its line
    // end. Behind the prefix of hours it must match to the last character.
    const std::string message = bySun.err.substr(bySun.err.find(": ") + 2);
    EXPECT_EQ(byHours.err, "kavintor-cli hours: " + message);
    EXPECT_TRUE(byHours.out.empty());
  }
}

TEST_F(HoursCommandTest, ACheckOnEveryRecordFailsWhenOneFails) {
  // Without --record all records are checked. Status 3 means that the run worked but a check was
  // not met, apart from 2 for bad arguments and 1 for a failed request. Each record gets the
  // winter solstice of its own hemisphere: June for Sydney, December for London.
  const auto both = runCli({"hours", table(), "--check", "winter-2h"});
  EXPECT_EQ(both.status, 3) << both.err;
  EXPECT_EQ(both.out.front(), '[');
  EXPECT_NE(both.out.find("\"Date\": \"2023-06-21\""), std::string::npos);  // Sydney's winter
  EXPECT_NE(both.out.find("\"Date\": \"2023-12-21\""), std::string::npos);  // London's
  EXPECT_NE(
      both.out.find(
          "\"Check\": \"2 h between 09:00 and 15:00 at the winter solstice\", \"Pass\": true"),
      std::string::npos);
  EXPECT_NE(
      both.out.find("\"Pass\": false, \"Result\": \"This point gets 0 h 0 min of sun between 09:00 "
                    "and 15:00 on 21 December: does not meet 2 h\""),
      std::string::npos);
  // Sydney alone meets the check, so the 3 above comes from London.
  EXPECT_EQ(runCli({"hours", table(), "--record", "1", "--check", "winter-2h"}).status, 0);
  const auto csv = runCli({"hours", table(), "--check", "winter-2h", "--format", "csv"});
  EXPECT_EQ(csv.status, 3);
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
            "Record,Date,Model,Intervals,Hours,WindowHours,LongestHours,PossibleHours,"
            "PossibleWindowHours,"
            "Check,Pass,Result");
  // The heading and one row for each of the two records.
  EXPECT_EQ(count(csv.out, "\n"), 3u);
  // This row shows why London fails. It has two intervals of 26 min 34 s, but the first ends at
  // 08:37 and the second starts at 15:19, so nothing falls between 09:00 and 15:00 and the result
  // is 0 h 0 min. In CSV the intervals share one quoted field, separated by a space.
  EXPECT_NE(csv.out.find("\n2,2023-12-21,classic,\"08:10:26-08:37:00 15:19:34-15:46:08\","),
            std::string::npos);
}

TEST_F(HoursCommandTest, ACustomCheckTakesTheGivenDateWindowAndMinimum) {
  // The date has no year; the answer has 2023, the year of the record. The check's text is put
  // together from the options, so it shows that each of them was taken in.
  const auto result = runCli({"hours", table(), "--record", "2", "--date", "21 march", "--from",
                              "08:00", "--to", "16:00", "--min-hours", "1.5", "--continuous"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("\"Date\": \"2023-03-21\""), std::string::npos);
  EXPECT_NE(
      result.out.find("\"Check\": \"1.5 h of continuous sun between 08:00 and 16:00 on 21 March\""),
      std::string::npos);
  // At the equinox the noon sun stands near 90 - 51.5 = 38.5 degrees, under the minimum of 45. No
  // sun can count even without the block, so the possible hours are zero too and the check fails.
  const auto high = runCli({"hours", table(), "--record", "2", "--date", "2023-03-21",
                            "--min-hours", "1", "--min-elevation", "45"});
  EXPECT_EQ(high.status, 3) << high.err;  // the March sun at 51.5 N stays below 40 degrees
  EXPECT_NE(high.out.find("\"PossibleHours\": 0.000000"), std::string::npos);
}

TEST_F(HoursCommandTest, AYearHasEveryDayAndMonth) {
  const auto json = runCli({"hours", table(), "--record", "2", "--year"});
  ASSERT_EQ(json.status, 0) << json.err;
  // The opening brace is part of the text, so only objects that start with a date are counted, one
  // for each day of 2023, which is not a leap year. The months are counted by a key of their own.
  EXPECT_EQ(count(json.out, "{\"Date\": \"2023-"), 365u);
  EXPECT_EQ(count(json.out, "\"PercentLost\": "), 12u);
  const auto csv = runCli({"hours", table(), "--year", "--format", "csv"});
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')), "Record,Date,Hours,PossibleHours");
  // Without --record the days of both records follow one heading: 1 + 2 * 365 = 731 lines.
  EXPECT_EQ(count(csv.out, "\n"), 1u + 2 * 365);
}

TEST_F(HoursCommandTest, RefusesWhatItCannotAnswer) {
  // Status 2 marks options that are unknown, malformed or at odds with each other; 1 marks a sound
  // request for a record that is not there. A named check brings its own window, so --from beside
  // it is a conflict, and --continuous means nothing without a minimum.
  const struct {
    std::vector<std::string> args;
    int status;
    const char* message;
  } cases[] = {
      {{"--check", "zoning"}, 2, "is not one of winter-2h, winter-3h, march-1.5h, september-5h"},
      {{"--check", "winter-2h", "--from", "08:00"}, 2, "leave out --from"},
      {{"--continuous"}, 2, "--continuous needs --min-hours"},
      {{"--model", "sunny"}, 2, "--model"},
      {{"--from", "15:00", "--to", "09:00"}, 2, "--from is later than --to"},
      {{"--from", "25:00"}, 2, "is not a clock time"},
      {{"--date", "2023-02-30"}, 2, "--date"},
      {{"--min-hours", "-1"}, 2, "--min-hours"},
      {{"--record", "3"}, 1, "Record 3 is not in"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"hours", table()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto result = runCli(args);
    EXPECT_EQ(result.status, c.status) << c.args[0];
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    // A refusal has to come before any output, so that a reader of the standard output never gets
    // part of an answer.
    EXPECT_TRUE(result.out.empty()) << c.args[0];
  }
  EXPECT_EQ(runCli({"hours", path("missing.db")}).status, 1);
}

TEST_F(HoursCommandTest, HorizonWritesEachToolsConvention) {
  ASSERT_EQ(runCli({"horizon", table(), "--record", "2", "--format", "csv", "--out", path("h.csv")})
                .status,
            0);
  const std::string csv = slurp(path("h.csv"));
  // A heading and one row for each whole degree from 0 to 359.
  EXPECT_EQ(count(csv, "\n"), 361u);
  EXPECT_EQ(csv.substr(0, 22), "azimuth,elevation\n0,0.");
  EXPECT_NE(csv.find("\n180,26.57\n"), std::string::npos);  // atan(5/10) due south
  // The block reaches 10 to each side at a distance of 10, so it starts at bearing 180 - 45 = 135,
  // and 134 is open. Its corner is 14.14 away, which gives atan(5 / 14.14) = 19.47 degrees. The
  // expected 19.63 is the height half a degree further in, at 135.5, so a plain sample at the
  // whole degree would not pass.
  EXPECT_NE(csv.find("\n134,0.00\n135,19.63\n"), std::string::npos);

  ASSERT_EQ(
      runCli({"horizon", table(), "--record", "2", "--format", "pvgis", "--out", path("h.pvgis")})
          .status,
      0);
  const std::string pvgis = slurp(path("h.pvgis"));
  // All 360 values stand on a single line with commas between them, with no azimuths and no
  // heading.
  EXPECT_EQ(count(pvgis, ","), 359u);
  EXPECT_EQ(count(pvgis, "\n"), 1u);

  ASSERT_EQ(
      runCli({"horizon", table(), "--record", "2", "--format", "pvsyst", "--out", path("h.hor")})
          .status,
      0);
  const std::string pvsyst = slurp(path("h.hor"));
  // Here south is 0, so the same 26.57 that the CSV has at 180 moves to 0, and the rows run from
  // -180 to 179.
  EXPECT_NE(pvsyst.find("\n0,26.57\n"), std::string::npos);
  // The header's range is the rows' own: the first and the last azimuth written.
  std::smatch range, first, last;
  const std::string header = pvsyst.substr(0, pvsyst.find('\n'));
  ASSERT_TRUE(std::regex_search(header, range, std::regex(R"(\((-?\d+) to (-?\d+)\))"))) << header;
  // The leading line break passes over the header, so the first match is the first row. The last
  // row is the one whose own line break ends the text.
  ASSERT_TRUE(std::regex_search(pvsyst, first, std::regex(R"(\n(-?\d+),)")));
  ASSERT_TRUE(std::regex_search(pvsyst, last, std::regex(R"(\n(-?\d+),[^\n]*\n$)")));
  EXPECT_EQ(range[1].str(), first[1].str());
  EXPECT_EQ(range[2].str(), last[1].str());
  EXPECT_EQ(first[1].str() + ".." + last[1].str(), "-180..179");

  struct stat info {};
  // A file made by mkstemp has mode 0600, and renaming keeps it, so a finished file needs wider
  // rights. The check supposes a umask that leaves group reading on, such as 022.
  ASSERT_EQ(::stat(path("h.csv").c_str(), &info), 0);
  EXPECT_NE(info.st_mode & S_IRGRP, 0u);  // an ordinary file, not a private temporary one
}

TEST_F(HoursCommandTest, AFailedHorizonWriteLeavesNoFile) {
  // The folder named in --out does not exist and is not to be created. This is a failure to write,
  // status 1, while the svg format further down is a bad argument, status 2.
  const auto result = runCli(
      {"horizon", table(), "--record", "2", "--format", "csv", "--out", path("absent/h.csv")});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("Cannot write"), std::string::npos) << result.err;
  EXPECT_EQ(runCli({"horizon", table(), "--record", "2", "--format", "svg", "--out", path("h.csv")})
                .status,
            2);
  std::size_t files = 0;
  // Counts whatever is in the folder, so a temporary file left behind or a newly made subfolder
  // would show up as well.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 2u);  // the table and its CSV only
}

TEST_F(HoursCommandTest, TheYearPlotOfOneRecordGoesToAFile) {
  for (const char* name : {"year.png", "year.svg", "year.pdf"}) {
    const auto result = runCli({"hours", table(), "--record", "2", "--year", "--check", "winter-2h",
                                "--plot", path(name)});
    EXPECT_EQ(result.status, 3)
        << result.err;  // the check's verdict, the plot written all the same
    // A low bound that rules out an empty or cut-off file without fixing the size of the drawing.
    EXPECT_GT(slurp(path(name)).size(), 1000u) << name;
  }
  // A PNG starts with the byte 0x89 and has its letters from position 1.
  EXPECT_EQ(slurp(path("year.png")).substr(1, 3), "PNG");
  EXPECT_EQ(slurp(path("year.pdf")).substr(0, 5), "%PDF-");
  // The plot shows the year of one record: refused in turn are a run without --record, one without
  // --year and a file name whose extension is not a plot format.
  EXPECT_EQ(runCli({"hours", table(), "--year", "--plot", path("all.png")}).status, 2);
  EXPECT_EQ(runCli({"hours", table(), "--record", "2", "--plot", path("day.png")}).status, 2);
  EXPECT_EQ(
      runCli({"hours", table(), "--record", "2", "--year", "--plot", path("year.gif")}).status, 2);
}

// What a poppler tool prints for a file.
std::string toolOutput(const std::string& command) {
  std::string out;
  // The command goes through a shell, which is why the callers put paths in single quotes. If the
  // pipe cannot be opened the text stays empty, and the searches in it fail.
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    ::pclose(pipe);
  }
  return out;
}

TEST_F(HoursCommandTest, TheReportIsOnePageWithThePlaceTheCheckTheIntervalsAndThePlot) {
  // The same run without a report. Its output is the reference for the run below, as --report must
  // add a file and change nothing in what is printed.
  const auto json = runCli({"hours", table(), "--record", "2", "--check", "winter-2h"});
  const auto result = runCli(
      {"hours", table(), "--record", "2", "--check", "winter-2h", "--report", path("r.pdf")});
  ASSERT_EQ(result.status, 3)
      << result.err;  // the verdict stands; the report is written all the same
  EXPECT_EQ(result.out, json.out);

  EXPECT_TRUE(std::regex_search(toolOutput("pdfinfo '" + path("r.pdf") + "'"),
                                std::regex(R"(\nPages: +1\n)")));
  const std::string text = toolOutput("pdftotext -layout '" + path("r.pdf") + "' -");
  std::smatch interval;
  // The first interval and the verdict are taken from the JSON and then looked for on the page, so
  // the report is held to the program's own answer. The patterns need the re delimiter because
  // they contain a parenthesis followed by a quote, which would end a plain raw string.
  ASSERT_TRUE(std::regex_search(json.out, interval,
                                std::regex(R"re(\[\["(\d\d:\d\d:\d\d)", "(\d\d:\d\d:\d\d)"\])re")));
  std::smatch verdict;
  ASSERT_TRUE(std::regex_search(json.out, verdict, std::regex(R"re("Result": "([^"]*)")re")));
  for (const std::string& phrase :
       {std::string("Sun Hours: London"), std::string("Latitude 51.5 N, Longitude 0.1 W"),
        std::string("Wall Bearing 180"), std::string("Outline: below the outline"),
        std::string("1: 10, -10, 0;"),
        std::string("Check: 2 h between 09:00 and 15:00 at the winter solstice"), verdict[1].str(),
        interval[1].str() + " to " + interval[2].str(), std::string("Hours of sun in 2023"),
        std::string("lost to the obstruction")})
    EXPECT_NE(text.find(phrase), std::string::npos) << phrase << "\n" << text;
  // The year plot is painted on the page, its words text, and no picture is embedded.
  const std::string images = toolOutput("pdfimages -list '" + path("r.pdf") + "'");
  EXPECT_EQ(count(images, "\n"), 2u) << images;  // the list's two heading lines only
}

TEST_F(HoursCommandTest, AReportNeedsOneRecordAndAPdfNameAndLeavesNothingHalfWritten) {
  // A report covers one record and has to be named as a PDF; both refusals are about arguments,
  // status 2. The missing folder below is found only on writing, status 1.
  EXPECT_EQ(runCli({"hours", table(), "--report", path("all.pdf")}).status, 2);
  EXPECT_EQ(runCli({"hours", table(), "--record", "2", "--report", path("r.png")}).status, 2);
  const auto absent = runCli({"hours", table(), "--record", "2", "--report", path("absent/r.pdf")});
  EXPECT_EQ(absent.status, 1);
  EXPECT_NE(absent.err.find("Cannot write"), std::string::npos) << absent.err;
  std::size_t files = 0;
  // After all three failures the folder must be as SetUp left it, with no partial report and no
  // new subfolder.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 2u);  // the table and its CSV only
}

}  // namespace
}  // namespace kavintor
