// SPDX-License-Identifier: Apache-2.0
// Every file kavintor-cli makes (chart, plan, sheet, new): planted symbolic and hard links never
// lead a write elsewhere, and a full disk or a missing folder ends the command with the
// system's reason and no file. Standard output, FIFOs and devices are never replaced by a file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "CliRunner.h"
#include "SmallDisk.h"

namespace kavintor {
namespace {

namespace fs = std::filesystem;
using testing_support::runCli;
using testing_support::slurp;

struct Output {
  const char* command;
  const char* file;
  const char* magic;  // how the file begins
};

const Output kOutputs[] = {
    {"chart", "c.png", "\x89PNG"}, {"chart", "c.svg", "<?xml"},   {"chart", "c.pdf", "%PDF-"},
    {"plan", "p.png", "\x89PNG"},  {"plan", "p.svg", "<?xml"},    {"plan", "p.pdf", "%PDF-"},
    {"sheet", "s.pdf", "%PDF-"},   {"sheet", "s.png", "\x89PNG"},
};

class OutputFilesTest : public testing_support::CliFolderTest {
 protected:
  OutputFilesTest() {
    table = path("sites.db");
    std::ofstream(path("sites.csv"))
        << "Address,Latitude,N or S,Longitude,E or W,Reference Long.,Date,Time,Daylight saving?,"
           "Wall Bearing,X1,Y1,Z1,X2,Y2,Z2\n"
           "Wall,35,S,149,E,150,2023-12-22,09:00,False,0,4,-2,3,4,2,3\n";
    EXPECT_EQ(runCli({"new", table}).status, 0);
    EXPECT_EQ(runCli({"import", table, path("sites.csv")}).status, 0);
    std::ofstream(victim) << "precious";
  }

  testing_support::CliResult make(const Output& output, const std::string& out) {
    std::vector<std::string> args{output.command, table, "--record", "1", "--out", out};
    if (std::string(output.command) == "sheet") args.insert(args.end(), {"--dpi", "72"});
    return runCli(args);
  }

  std::string table;
  const std::string victim = path("victim.txt");
};

TEST_F(OutputFilesTest, PlantedLinksAreReplacedNeverWrittenThrough) {
  for (const Output& output : kOutputs) {
    SCOPED_TRACE(std::string(output.command) + " " + output.file);
    for (const bool hard : {false, true}) {
      const std::string out = path(output.file);
      fs::remove(out);
      fs::remove(out + ".part");
      if (hard) {
        fs::create_hard_link(victim, out);
      } else {
        fs::create_symlink(victim, out);
        fs::create_symlink(victim, out + ".part");  // the name the sheet once wrote through
      }
      const auto result = make(output, out);
      ASSERT_EQ(result.status, 0) << result.err;
      EXPECT_FALSE(fs::is_symlink(out));
      EXPECT_EQ(slurp(out).rfind(output.magic, 0), 0u);
      EXPECT_EQ(slurp(victim), "precious");
      EXPECT_EQ(fs::hard_link_count(victim), 1u);
    }
  }
}

// Where no session sets XDG_RUNTIME_DIR (ssh, cron), a successful run still writes nothing to
// standard error: a script that watches it for trouble sees none.
TEST_F(OutputFilesTest, ASuccessfulRunWithoutARuntimeFolderWritesNothingToStandardError) {
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string kept = saved ? saved : "";
  ::unsetenv("XDG_RUNTIME_DIR");
  for (const Output& output : kOutputs) {
    SCOPED_TRACE(std::string(output.command) + " " + output.file);
    const auto result = make(output, path(output.file));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
  }
  const auto hours = runCli({"hours", table, "--record", "1", "--year", "--plot", path("y.png")});
  EXPECT_EQ(hours.status, 0);
  EXPECT_EQ(hours.err, "");
  if (saved) ::setenv("XDG_RUNTIME_DIR", kept.c_str(), 1);
}

TEST_F(OutputFilesTest, NewNeverOverwritesNorWritesThroughALink) {
  fs::create_symlink(victim, path("linked.db"));
  const auto overLink = runCli({"new", path("linked.db")});
  EXPECT_EQ(overLink.status, 1);
  fs::create_hard_link(victim, path("hard.db"));
  EXPECT_EQ(runCli({"new", path("hard.db")}).status, 1);
  fs::create_symlink(victim, path("fresh.db-creating"));
  fs::create_hard_link(victim, path("other.db-creating"));
  EXPECT_EQ(runCli({"new", path("fresh.db")}).status, 0);
  EXPECT_EQ(runCli({"new", path("other.db")}).status, 0);
  EXPECT_EQ(runCli({"dump", path("fresh.db")}).status, 0);
  EXPECT_EQ(slurp(victim), "precious");
}

// A file that merely has the name new would once have used for its own work is not touched.
TEST_F(OutputFilesTest, NewLeavesAnUnrelatedFileAlone) {
  std::ofstream(path("n.db-creating")) << "keep\n";
  const auto result = runCli({"new", path("n.db")});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(slurp(path("n.db-creating")), "keep\n");
  EXPECT_EQ(runCli({"dump", path("n.db")}).status, 0);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"n.db", "n.db-creating", "sites.csv", "sites.db",
                                             "victim.txt"}));
}

// Names of 248 to 255 bytes are written, though the temporary names add to them. A table keeps
// room for its journal's name beside it: the longest name that leaves it is created and written
// to, a longer one is refused before anything is made.
TEST_F(OutputFilesTest, TheLongestNamesAreWritten) {
  const std::string name = std::string(251, 'c') + ".png";
  const auto chart = runCli({"chart", table, "--record", "1", "--out", path(name)});
  EXPECT_EQ(chart.status, 0) << chart.err;
  EXPECT_EQ(slurp(path(name)).rfind("\x89PNG", 0), 0u);
  const std::string db = std::string(244, 't') + ".db";
  const auto created = runCli({"new", path(db)});
  EXPECT_EQ(created.status, 0) << created.err;
  const auto imported = runCli({"import", path(db), path("sites.csv")});
  EXPECT_EQ(imported.status, 0) << imported.err;
  const std::string tooLong = std::string(245, 'u') + ".db";
  const auto refused = runCli({"new", path(tooLong)});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find(": the name is too long: the journal"), std::string::npos)
      << refused.err;
  EXPECT_FALSE(fs::exists(path(tooLong)));
}

// "-" and /dev/stdout are the program's standard output; nothing named "-" is made.
TEST_F(OutputFilesTest, StandardOutputIsWrittenNotReplaced) {
  for (const char* out : {"-", "/dev/stdout"}) {
    SCOPED_TRACE(out);
    const auto result =
        runCli({"horizon", table, "--record", "1", "--format", "csv", "--out", out});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.rfind("azimuth,elevation\n0,", 0), 0u) << result.out;
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), '\n'), 361);
  }
  EXPECT_FALSE(fs::exists(folder / "-"));
}

// A FIFO nothing reads from is refused at once and stays; the null device is written in place.
TEST_F(OutputFilesTest, FifosAndDevicesAreNeverReplaced) {
  const std::string fifo = path("f.png");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto chart = runCli({"chart", table, "--record", "1", "--out", fifo});
  EXPECT_EQ(chart.status, 1);
  const std::string refusal =
      "Cannot write the chart to " + fifo + ": it is a FIFO that nothing reads from\n";
  ASSERT_GE(chart.err.size(), refusal.size());
  EXPECT_EQ(chart.err.substr(chart.err.size() - refusal.size()), refusal);
  EXPECT_TRUE(fs::is_fifo(fifo));

  const std::string null = path("mynull");
  if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    fs::create_symlink("/dev/null", null);  // a node of our own needs root
  const auto horizon =
      runCli({"horizon", table, "--record", "1", "--format", "csv", "--out", null});
  EXPECT_EQ(horizon.status, 0) << horizon.err;
  EXPECT_TRUE(fs::is_character_file(null));

  const std::string zero = path("zero.csv");
  fs::create_symlink("/dev/zero", zero);
  const auto other = runCli({"horizon", table, "--record", "1", "--format", "csv", "--out", zero});
  EXPECT_EQ(other.status, 1);
  EXPECT_EQ(other.err, "Cannot write " + zero + ": it is a device, not a file\n");
  EXPECT_EQ(fs::read_symlink(zero), "/dev/zero");
}

TEST_F(OutputFilesTest, AMissingFolderIsNamedWithTheSystemsReason) {
  for (const Output& output : kOutputs) {
    SCOPED_TRACE(std::string(output.command) + " " + output.file);
    const std::string out = path("missing/") + output.file;
    const auto result = make(output, out);
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(out + ": No such file or directory"), std::string::npos)
        << result.err;
  }
}

// A disk with no room at all, and one with room for the start of a file only.
TEST_F(OutputFilesTest, AFullDiskEndsWithTheReasonAndNoFile) {
  for (const std::size_t room : {std::size_t{0}, std::size_t{4096}}) {
    for (const Output& output : kOutputs) {
      SCOPED_TRACE(std::string(output.command) + " " + output.file + ", room " +
                   std::to_string(room));
      ASSERT_EQ(make(output, path(output.file)).status, 0);
      if (fs::file_size(path(output.file)) <= room) continue;  // it fits
      testing_support::SmallDisk disk(64);
      SMALL_DISK_OR_SKIP(disk);
      disk.fill(room);
      const auto result = make(output, disk.path(output.file));
      EXPECT_EQ(result.status, 1);
      EXPECT_NE(result.err.find(disk.path(output.file) + ": No space left on device"),
                std::string::npos)
          << result.err;
      EXPECT_TRUE(disk.names().empty());
    }
  }
}

// The drawings choose their format by the file's ending alike, and refuse any other alike.
TEST_F(OutputFilesTest, DrawingsRefuseOtherEndingsWithOneMessage) {
  const std::string out = path("drawing.gif");
  const struct {
    std::vector<std::string> args;
    std::string option;
  } cases[] = {
      {{"chart", table, "--record", "1", "--out", out}, "--out"},
      {{"plan", table, "--record", "1", "--out", out}, "--out"},
      {{"hours", table, "--record", "1", "--year", "--plot", out}, "--plot"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const auto result = runCli(c.args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "kavintor-cli " + c.args[0] + ": " + c.option + ": '" + out +
                              "' does not end in .png, .svg or .pdf\n");  // before any Qt starts
    EXPECT_FALSE(fs::exists(out));
  }
}

// What dump prints is the table's data leaving it: output that cannot be written is a failure.
TEST_F(OutputFilesTest, DumpIntoAFullFileFails) {
  const std::string command =
      std::string(KAVINTOR_CLI) + " dump '" + table + "' > /dev/full 2> '" + path("err") + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(slurp(path("err")), "Cannot write the output: No space left on device\n");
}

}  // namespace
}  // namespace kavintor
