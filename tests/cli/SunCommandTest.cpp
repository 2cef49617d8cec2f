#include <gtest/gtest.h>

#include "CliRunner.h"

namespace kavintor {
namespace {

using testing_support::runCli;

const std::vector<std::string> kCanberra = {"sun",  "--lat",  "35",         "--ns",
                                            "S",    "--lon",  "149",        "--ew",
                                            "E",    "--ref",  "150",        "--date",
                                            "2023-12-22"};

std::vector<std::string> with(std::vector<std::string> args, std::vector<std::string> more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(SunCommandTest, PrintsTheCalculationAsOneJsonObject) {
  const auto r = runCli(with(kCanberra, {"--time", "09:00"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("\"DayCount\": 0, "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"EquationOfTime\": -120, "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"ElevationAngle\": 49.024036430443338, "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"AzimuthAngle\": 86.254130561151158, "), std::string::npos) << r.out;
  for (const char* key : {"TimeCorrection", "HourAngle", "SinElevation", "EastComponent",
                          "NorthComponent", "ElevationRad", "AzimuthRad"})
    EXPECT_NE(r.out.find(std::string("\"") + key + "\": "), std::string::npos) << key;
  EXPECT_EQ(r.out.front(), '{');
  EXPECT_EQ(r.out.substr(r.out.size() - 2), "}\n");
}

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
  const auto north = runCli({"sun", "--lat", "35", "--ns", "N", "--lon", "0", "--ew", "",
                             "--ref", "0", "--date", "2023-12-22", "--time", "09:00"});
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
  for (const auto& args : cases) {
    const auto r = runCli(args);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_FALSE(r.err.empty());
    EXPECT_EQ(r.out, "");
  }
}

TEST(SunCommandTest, ACalculationErrorExitsWithOneAndTheSystemsMessage) {
  const auto r = runCli({"sun", "--lat", "40", "--ns", "N", "--lon", "0", "--ew", "E", "--ref",
                         "0", "--date", "0001-03-01", "--time", "12:00"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Invalid argument to date encode\n");
  EXPECT_EQ(r.out, "");
}

}  // namespace
}  // namespace kavintor
