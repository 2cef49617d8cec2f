// SPDX-License-Identifier: Apache-2.0
// examples/make-examples.sh rebuilds the example table from its CSV with the built kavintor-cli,
// and what it builds is the table the project ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CliRunner.h"

namespace kavintor {
namespace {

using testing_support::runCli;

class ExampleTableTest : public testing_support::CliFolderTest {};

TEST_F(ExampleTableTest, TheScriptRebuildsTheShippedTableFromItsCsv) {
  const std::string script = KAVINTOR_SOURCE_DIR "/examples/make-examples.sh";
  const std::string built = path("Examples.db");
  const std::string log = path("script.log");
  const std::string command =
      "sh '" + script + "' '" + KAVINTOR_CLI + "' '" + built + "' > '" + log + "' 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_EQ(status, 0) << testing_support::slurp(log);
  EXPECT_FALSE(std::filesystem::exists(built + ".building"));

  const auto rebuilt = runCli({"dump", built});
  const auto shipped = runCli({"dump", KAVINTOR_EXAMPLES_DB});
  ASSERT_EQ(rebuilt.status, 0) << rebuilt.err;
  ASSERT_EQ(shipped.status, 0) << shipped.err;
  EXPECT_EQ(rebuilt.out, shipped.out);

  // Every row of the CSV arrived whole: one record per line below the header, each address as
  // the CSV spells it.
  std::ifstream csv(KAVINTOR_SOURCE_DIR "/examples/Examples.csv");
  std::string line;
  std::getline(csv, line);
  int rows = 0;
  while (std::getline(csv, line)) {
    ++rows;
    const std::string address = line.substr(1, line.find('"', 1) - 1);
    EXPECT_NE(rebuilt.out.find('"' + address + '"'), std::string::npos) << address;
  }
  EXPECT_EQ(rows, 6);
}

// A row the table refuses stops the script with the refusal and leaves the shipped name alone:
// no half-built table takes its place.
TEST_F(ExampleTableTest, ARefusedRowLeavesNoHalfBuiltTable) {
  const std::string folder = path("examples");
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(KAVINTOR_SOURCE_DIR "/examples/make-examples.sh",
                             folder + "/make-examples.sh");
  std::ofstream(folder + "/Examples.csv")
      << "Address,Latitude,N or S,Date\n"
         "\"An address of thirty-four letters.\",33,S,2024-06-21\n";
  const std::string built = folder + "/Examples.db";
  std::ofstream(built) << "kept";
  const std::string command = "sh '" + folder + "/make-examples.sh' '" + KAVINTOR_CLI + "' > '" +
                              path("script.log") + "' 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0);
  EXPECT_NE(testing_support::slurp(path("script.log")).find("Address"), std::string::npos)
      << testing_support::slurp(path("script.log"));
  EXPECT_EQ(testing_support::slurp(built), "kept");
  EXPECT_FALSE(std::filesystem::exists(built + ".building"));
}

}  // namespace
}  // namespace kavintor
