// SPDX-License-Identifier: Apache-2.0
// Tables that another program left holding NaN, infinity or a huge number in a column the
// calculation reads: every command that calculates, draws or prints refuses the record, naming
// the column, and writes neither the table nor an output file. `sun` holds its arguments to the
// site table's ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "CliRunner.h"
#include "StoredNumbers.h"
#include "platform/paradox/Table.h"

namespace kavintor {
namespace {

using testing_support::runCli;
using testing_support::slurp;

// Runs the command line on site tables that hold NaN, infinite or huge numbers, and gives `sun`
// arguments at and beyond the edges of its ranges. The fixture writes one valid CSV row, from
// which tableHolding() builds a new table for each case and patches one number in the file's
// bytes. The first test crosses every such value with every command and compares the table's bytes
// before and after. The second needs no table: with() swaps one value in a complete set of valid
// arguments, so a refusal comes from that value alone.
std::string shortForm(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

class NonFiniteTest : public testing_support::CliFolderTest {
 protected:
  NonFiniteTest() {
    std::ofstream(path("sites.csv")) << "Address,Latitude,N or S,Longitude,E or W,Reference "
                                        "Long.,Date,Time,Daylight saving?,X1,Y1,Z1\n"
                                        "Wall,35,S,149,E,150,2023-12-22,09:00,False,4,-2,3\n";
  }

  // A fresh table whose one record holds `value` in `column`. The engine refuses to store a
  // value that is not finite, as another program might: a marker is stored and its bytes
  // replaced.
  std::string tableHolding(const std::string& column, double value) {
    const std::string table = path("sites.db");
    // The test asks for the same path for each case and `new` refuses a name already taken, so the
    // previous case's table has to go first. On the first call there is nothing to remove, which
    // is no error.
    std::filesystem::remove(table);
    EXPECT_EQ(runCli({"new", table}).status, 0);
    EXPECT_EQ(runCli({"import", table, path("sites.csv")}).status, 0);
    // None of the row's own numbers equals the marker, so finding it by value leads to the chosen
    // column and no other.
    constexpr double kMarker = 12345.6789;
    {
      // This block ends the table object's life before the file's bytes are changed underneath it.
      auto file = paradox::Table::open(table);
      auto record = file.read(0);
      // The result of fieldIndex() is dereferenced at once, so `column` must be spelled exactly as
      // in the site table.
      record[static_cast<std::size_t>(*file.fieldIndex(column))] = kMarker;
      file.update(0, record);
    }
    testing_support::replaceStoredNumber(table, kMarker, value);
    return table;
  }
};

TEST_F(NonFiniteTest, EveryCommandRefusesTheRecordNamingTheColumn) {
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double kInf = std::numeric_limits<double>::infinity();
  // 1e308 is finite, so a test for NaN and infinity alone would let it through, yet merely
  // doubling it overflows a double. It has to be caught by the column's range.
  const struct {
    const char* column;
    double value;
  } values[] = {
      {"Latitude", kNaN},        {"Latitude", kInf},          {"Longitude", kNaN},
      {"Longitude", -kInf},      {"Longitude", 1e308},        {"Reference Long.", kNaN},
      {"Reference Long.", kInf}, {"Reference Long.", -1e308},
  };
  const std::vector<std::vector<std::string>> commands = {
      {"calc", "TABLE"},
      {"calc", "TABLE", "--post"},
      {"chart", "TABLE", "--record", "1", "--out", "OUT.png"},
      {"plan", "TABLE", "--record", "1", "--out", "OUT.svg"},
      {"sheet", "TABLE", "--record", "1", "--dpi", "72", "--out", "OUT.pdf"},
  };
  for (const auto& v : values) {
    for (const auto& command : commands) {
      // Gives for example "calc --post with Latitude = nan". The %g of shortForm() keeps 1e308 to
      // "1e+308", where std::to_string would spell out 309 digits.
      SCOPED_TRACE(command[0] + (command.size() > 2 ? " " + command[2] : "") + " with " + v.column +
                   " = " + shortForm(v.value));
      const std::string table = tableHolding(v.column, v.value);
      const std::string before = slurp(table);
      std::vector<std::string> args;
      std::string out;
      for (const auto& a : command) {
        // TABLE and names beginning with OUT are placeholders. OUT.png becomes a path in the
        // test's folder and keeps its ending, which selects the format. For calc, `out` stays
        // empty, and the file checks below are skipped.
        if (a == "TABLE")
          args.push_back(table);
        else if (a.rfind("OUT", 0) == 0)
          args.push_back(out = path(a));
        else
          args.push_back(a);
      }
      // The output names repeat from value to value, so a leftover file would make the later check
      // fail wrongly.
      if (!out.empty()) std::filesystem::remove(out);
      const auto result = runCli(args);
      EXPECT_EQ(result.status, 1) << result.out;
      const std::string named = std::string("'") + v.column + "'";
      // If the name is missing, `at` is npos and at + 1 wraps to 0; the second search then covers
      // the whole text, finds nothing, and only the first check fails.
      const auto at = result.err.find(named);
      EXPECT_NE(at, std::string::npos) << result.err;
      EXPECT_EQ(result.err.find(named, at + 1), std::string::npos) << result.err;  // told once
      EXPECT_EQ(result.out.find("nan"), std::string::npos) << result.out;
      EXPECT_EQ(result.out.find("inf"), std::string::npos) << result.out;
      EXPECT_EQ(slurp(table), before);
      if (!out.empty()) {
        EXPECT_FALSE(std::filesystem::exists(out));
      }
    }
  }
}

// After the command's name, options and values alternate; with() depends on each value directly
// following its option.
const std::vector<std::string> kSite = {"sun",   "--lat",  "35",         "--ns",   "S",
                                        "--lon", "149",    "--ew",       "E",      "--ref",
                                        "150",   "--date", "2023-12-22", "--time", "09:00"};

// Works on a copy, so kSite stays valid for the next case. `option` must be one of those in kSite,
// because the element after the match is overwritten.
std::vector<std::string> with(const std::string& option, const std::string& value) {
  std::vector<std::string> args = kSite;
  *(std::find(args.begin(), args.end(), option) + 1) = value;
  return args;
}

TEST_F(NonFiniteTest, SunHoldsItsArgumentsToTheSiteTablesRanges) {
  // Text that is not accepted as a number is quoted as typed, while a number outside its range is
  // printed anew, so 1e100 comes back as 1E100. Hexadecimal 0x10 would be 16, a valid latitude,
  // and 1e-400 would round to 0, but both are refused; 4.9e-324, the smallest positive double,
  // passes. The 300 nines would fit a double, yet are refused with only the first 40 characters
  // quoted.
  const struct {
    const char* option;
    std::string value;
    int status;
    std::string err;
  } cases[] = {
      {"--lon", "1e100", 2,
       "kavintor-cli sun: --lon: 1E100 is not a valid value for field 'Longitude'. The allowed "
       "range is 0 to 180\n"},
      {"--lat", "-1", 2,
       "kavintor-cli sun: --lat: -1 is not a valid value for field 'Latitude'. The allowed range "
       "is 0 to 90\n"},
      {"--ref", "180.5", 2,
       "kavintor-cli sun: --ref: 180.5 is not a valid value for field 'Reference Long.'. The "
       "allowed range is 0 to 180\n"},
      {"--lat", "nan", 2, "kavintor-cli sun: --lat: 'nan' is not a number\n"},
      {"--lat", "0x10", 2, "kavintor-cli sun: --lat: '0x10' is not a number\n"},
      {"--lat", "1e-400", 2, "kavintor-cli sun: --lat: '1e-400' is not a number\n"},
      {"--lat", std::string(300, '9'), 2,
       "kavintor-cli sun: --lat: '" + std::string(40, '9') + "...' is not a number\n"},
      {"--lat", "4.9e-324", 0, ""},
      {"--lon", "180", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.option) + " " + c.value.substr(0, 20));
    const auto result = runCli(with(c.option, c.value));
    EXPECT_EQ(result.status, c.status);
    // The whole of standard error is compared, so the two accepted values must also leave it
    // empty.
    EXPECT_EQ(result.err, c.err);
  }
}

}  // namespace
}  // namespace kavintor
