// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "CliRunner.h"

namespace kavintor {
namespace {

using testing_support::runCli;

// A complete classic-model command except for the time. Tests append their own --time or other
// options through with(); run bare, it takes the path where the time is missing.
const std::vector<std::string> kCanberra = {"sun",   "--lat",  "35",        "--ns", "S",
                                            "--lon", "149",    "--ew",      "E",    "--ref",
                                            "150",   "--date", "2023-12-22"};

// Both lists are taken by value, so the shared constants stay unchanged from test to test. The
// extra options go at the end, after any option of the same name: kGolden already holds --height
// 1830.14, and the tests that append --height 9000.5 count on the later value being the one used.
std::vector<std::string> with(std::vector<std::string> args, std::vector<std::string> more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The numbers are compared as printed text, not within a tolerance. The two angles carry 17
// significant digits, enough to tell neighbouring doubles apart, so a change in the last bit of
// the calculation fails here.
TEST(SunCommandTest, PrintsTheCalculationAsOneJsonObject) {
  const auto r = runCli(with(kCanberra, {"--time", "09:00"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The comma and space after the number belong to the search: without them "0" would also match a
  // value such as 0.5.
  EXPECT_NE(r.out.find("\"DayCount\": 0, "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"EquationOfTime\": -120, "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"ElevationAngle\": 49.024036430443338, "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"AzimuthAngle\": 86.254130561151158, "), std::string::npos) << r.out;
  for (const char* key : {"TimeCorrection", "HourAngle", "SinElevation", "EastComponent",
                          "NorthComponent", "ElevationRad", "AzimuthRad"})
    EXPECT_NE(r.out.find(std::string("\"") + key + "\": "), std::string::npos) << key;
  EXPECT_EQ(r.out.front(), '{');
  EXPECT_EQ(r.out.substr(r.out.size() - 2), "}\n");
  // Searching backwards from position 0 can match only at the very start, so 0 means that the line
  // begins with this key, and a later occurrence does not count.
  EXPECT_EQ(r.out.rfind("{\"Model\": \"classic\", ", 0), 0u) << r.out;
}

// The worked example of the Solar Position Algorithm's report, as a site record gives it.
const std::vector<std::string> kGolden = {
    "sun",           "--model",  "precise",   "--lat",    "39.742476", "--ns",       "N",
    "--lon",         "105.1786", "--ew",      "W",        "--ref",     "105",        "--date",
    "2003-10-17",    "--time",   "12:30:30",  "--height", "1830.14",   "--pressure", "820",
    "--temperature", "11",       "--delta-t", "67"};

// The number after "key": in a JSON line.
double numberAt(const std::string& json, const std::string& key) {
  // The quotes around the key keep "ElevationAngle" from matching inside "TrueElevationAngle". The
  // 4 added to the key's length skips two quotes, the colon and the space: for Zenith the number
  // starts 6 + 4 = 10 characters on. stod stops at the comma after it. A missing key is recorded
  // as a failure and gives 0, so the test goes on without a substr beyond the end.
  const auto at = json.find("\"" + key + "\": ");
  EXPECT_NE(at, std::string::npos) << key;
  return at == std::string::npos ? 0 : std::stod(json.substr(at + key.size() + 4));
}

// Each tolerance is half a unit in the last decimal place being compared: 5e-6 for five places,
// 5e-7 for six. The elevation is checked at the looser 5e-6 although its expected value has six
// places.
TEST(SunCommandTest, ThePreciseModelGivesTheReportsPositionAndDay) {
  const auto r = runCli(kGolden);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("{\"Model\": \"precise\", ", 0), 0u) << r.out;
  EXPECT_NEAR(numberAt(r.out, "Zenith"), 50.11162, 5e-6);
  EXPECT_NEAR(numberAt(r.out, "AzimuthAngle"), 194.34024, 5e-6);
  // The apparent elevation is the complement of the zenith angle, 39.888378 degrees. The true
  // elevation below is about 0.0163 degrees less, the amount by which refraction lifts the sun.
  EXPECT_NEAR(numberAt(r.out, "ElevationAngle"), 90 - 50.111622, 5e-6);
  EXPECT_NEAR(numberAt(r.out, "TrueElevationAngle"), 39.872046, 5e-7);
  EXPECT_NEAR(numberAt(r.out, "RightAscension"), 202.22704, 5e-6);
  EXPECT_NEAR(numberAt(r.out, "Declination"), -9.316179, 5e-7);
  // The report's E is +14.6415 minutes, sundial ahead of the clock: -878.49 s here.
  EXPECT_NEAR(numberAt(r.out, "EquationOfTime"), -14.641511 * 60, 1e-3);
  // The closing brace in the search makes Sunset the last key of the object, and the three times
  // must stand side by side in this order.
  EXPECT_NE(r.out.find("\"Sunrise\": \"06:12:43\", \"Transit\": \"11:46:05\", "
                       "\"Sunset\": \"17:20:19\"}"),
            std::string::npos)
      << r.out;
  // These values belong to the classic calculation, as the first test shows, and must not appear
  // in the precise model's output at all, not even as null.
  for (const char* key : {"DayCount", "HourAngle", "TimeCorrection"})
    EXPECT_EQ(r.out.find(std::string("\"") + key + "\""), std::string::npos) << key;
}

TEST(SunCommandTest, ThePreciseModelReadsDaylightSavingAndPolarDays) {
  const auto standard = runCli(with(kGolden, {}));
  auto summerArgs = kGolden;
  // Element 16 is the value after --time, so this index must move with any change to the order of
  // kGolden. With --dst, 13:30:30 on the clock is 12:30:30 standard time, the moment of the
  // unchanged command.
  summerArgs[16] = "13:30:30";
  const auto summer = runCli(with(summerArgs, {"--dst"}));
  ASSERT_EQ(summer.status, 0) << summer.err;
  // The same instant; the day's times on the clock an hour later.
  EXPECT_EQ(numberAt(summer.out, "AzimuthAngle"), numberAt(standard.out, "AzimuthAngle"));
  EXPECT_NE(summer.out.find("\"Sunrise\": \"07:12:43\""), std::string::npos) << summer.out;

  // At 78.2 degrees north in late June the sun stays up all day, so sunrise and sunset are null
  // while the transit is still a time. Even near midnight it stands about 78.2 + 23.4 - 90 = 11.6
  // degrees high, hence the positive elevation at 23:30.
  const auto polar =
      runCli({"sun", "--model", "precise", "--lat", "78.2", "--ns", "N", "--lon", "15.6", "--ew",
              "E", "--ref", "15", "--date", "2024-06-21", "--time", "23:30"});
  ASSERT_EQ(polar.status, 0) << polar.err;
  EXPECT_NE(polar.out.find("\"Sunrise\": null, \"Transit\": \""), std::string::npos) << polar.out;
  EXPECT_NE(polar.out.find("\"Sunset\": null}"), std::string::npos) << polar.out;
  EXPECT_GT(numberAt(polar.out, "ElevationAngle"), 0);
}

TEST(SunCommandTest, ThePreciseOptionsAreRefusedOutsideTheirRanges) {
  // Every option here already has an accepted value in kGolden, so the refusal can come only from
  // the appended one. The numbers lie just past either end of each range; for text that is no
  // number, only the option's name is looked for in the message.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--height", "9000.5"}, "--height: 9000.5 is outside -500 to 9000 m"},
      {{"--height", "-501"}, "--height: -501 is outside -500 to 9000 m"},
      {{"--pressure", "-1"}, "--pressure: -1 is outside 0 to 1100 mbar"},
      {{"--pressure", "1100.1"}, "--pressure: 1100.1 is outside 0 to 1100 mbar"},
      {{"--temperature", "61"}, "--temperature: 61 is outside -90 to 60 degrees C"},
      {{"--temperature", "-91"}, "--temperature: -91 is outside -90 to 60 degrees C"},
      {{"--delta-t", "10001"}, "--delta-t: 10001 is outside -1000 to 10000 s"},
      {{"--delta-t", "-1001"}, "--delta-t: -1001 is outside -1000 to 10000 s"},
      {{"--height", "ten"}, "--height"},
  };
  for (const auto& [more, message] : cases) {
    const auto r = runCli(with(kGolden, more));
    EXPECT_EQ(r.status, 2) << message;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
  const auto model = runCli(with(kCanberra, {"--model", "exact"}));
  EXPECT_EQ(model.status, 2);
  EXPECT_NE(model.err.find("--model: 'exact' is not classic or precise"), std::string::npos);
  // The classic model refuses a site height instead of quietly ignoring it.
  const auto classicHeight = runCli(with(kCanberra, {"--height", "100"}));
  EXPECT_EQ(classicHeight.status, 2);
  EXPECT_NE(classicHeight.err.find("--height needs --model precise"), std::string::npos);
  // The limits themselves are accepted.
  const auto limits = runCli(with(kGolden, {"--height", "9000", "--pressure", "0", "--temperature",
                                            "-90", "--delta-t", "10000"}));
  // One run covers one end of each range: the top for height and delta-t, the bottom for pressure
  // and temperature.
  EXPECT_EQ(limits.status, 0) << limits.err;
}

// Here the options are well formed but the sun cannot be calculated from them, which is status 1,
// whereas a bad option is status 2.
TEST(SunCommandTest, ThePreciseModelRefusesWhatItCannotPlace) {
  auto noSide = kGolden;
  // Element 10 is the value of --ew. The classic model accepts the same "x" and leaves out the
  // longitude correction.
  noSide[10] = "x";
  const auto side = runCli(noSide);
  EXPECT_EQ(side.status, 1);
  EXPECT_EQ(side.err, "The precise sun needs 'E or W' to place the longitude.\n");
  EXPECT_EQ(side.out, "");

  auto farYear = kGolden;
  // Element 14 is the value of --date. The last day of the year 6000 is still accepted below, so
  // the limit includes the whole year.
  farYear[14] = "6001-01-01";
  const auto year = runCli(farYear);
  EXPECT_EQ(year.status, 1);
  EXPECT_EQ(year.err, "The precise sun covers the years -2000 to 6000.\n");
  farYear[14] = "6000-12-31";
  EXPECT_EQ(runCli(farYear).status, 0);
}

// The notice goes to the error stream and the status stays 0, so the JSON on the output stream is
// exactly that of an explicit midnight.
TEST(SunCommandTest, AMissingTimeIsMidnightWithTheNotice) {
  const auto missing = runCli(kCanberra);
  const auto midnight = runCli(with(kCanberra, {"--time", "00:00:00.000"}));
  ASSERT_EQ(missing.status, 0);
  EXPECT_EQ(missing.err,
            "To calculate a single azimuth and elevation angle you must enter a Time\n");
  EXPECT_EQ(missing.out, midnight.out);
}

TEST(SunCommandTest, TakesTheColumnsTextsAsTheyAre) {
  // "s" is north and "x" applies no longitude correction, as in a site record.
  const auto lowerS = runCli({"sun", "--lat", "35", "--ns", "s", "--lon", "149", "--ew", "x",
                              "--ref", "150", "--date", "2023-12-22", "--time", "09:00"});
  // Longitude and reference are both 0 here, so there is nothing to correct whatever the side.
  // Equal output therefore shows that "x" made 149 against 150 count for nothing, and that only
  // the case of the "s" turned south into north.
  const auto north = runCli({"sun", "--lat", "35", "--ns", "N", "--lon", "0", "--ew", "", "--ref",
                             "0", "--date", "2023-12-22", "--time", "09:00"});
  ASSERT_EQ(lowerS.status, 0);
  EXPECT_EQ(lowerS.out, north.out);
}

TEST(SunCommandTest, BadArgumentsExitWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      with(kCanberra, {"--time", "25:00"}),
      with(kCanberra, {"--time", "9h"}),
      {"sun", "--lat", "4x", "--ns", "N", "--lon", "0", "--ew", "E", "--ref", "0", "--date",
       "2023-01-01"},
      {"sun", "--lat", "40", "--ns", "N", "--lon", "0", "--ew", "E", "--ref", "0", "--date",
       "2023-02-29"},
      {"sun", "--lat", "40", "--ns", "N", "--lon", "0", "--ew", "E", "--ref", "0"},
      with(kCanberra, {"--bogus"}),
  };
  // The cases cover an hour out of range, malformed time and latitude texts, 29 February in a year
  // that is no leap year, a missing date and an unknown option. The wording is left open; there
  // must be some message and no output.
  for (const auto& args : cases) {
    const auto r = runCli(args);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_FALSE(r.err.empty());
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
}  // namespace kavintor
