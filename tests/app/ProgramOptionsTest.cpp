// SPDX-License-Identifier: Apache-2.0
// kavintor --help, --version and a mistyped option, answered before any window.
#include <gtest/gtest.h>

#include <sstream>

#include "Version.h"
#include "app/HelpFileSetting.h"
#include "app/MainWindow.h"
#include "app/ProgramOptions.h"

namespace kavintor::app {
namespace {

// Runs the two argument checks on lists of arguments with a string stream for output, so a test
// sees both the exit status and the exact text. A status means the program ends there, 0 after an
// answer and 2 after a refusal; std::nullopt with nothing written lets it go on. The last test
// holds the About text to the same kVersion.
TEST(ProgramOptionsTest, HelpAndVersionAnswerAndEndTheProgram) {
  std::ostringstream version;
  EXPECT_EQ(answerHelpOrVersion({"--version"}, version), 0);
  EXPECT_EQ(version.str(), std::string("kavintor ") + kVersion + "\n");

  std::ostringstream help;
  EXPECT_EQ(answerHelpOrVersion({"table.db", "--help"}, help), 0);
  // Searching back from position 0 can match only at the very start, so the usage line must come
  // first.
  EXPECT_EQ(help.str().rfind("usage: kavintor [TABLE]\n", 0), 0u);
  EXPECT_NE(help.str().find("  help file      " + defaultHelpFilePath().toStdString() + "\n"),
            std::string::npos)
      << help.str();

  std::ostringstream none;
  EXPECT_EQ(answerHelpOrVersion({"table.db"}, none), std::nullopt);
  EXPECT_EQ(none.str(), "");
}

TEST(ProgramOptionsTest, AnOptionOfNeitherKindNamesTheClosest) {
  const struct {
    std::vector<std::string> arguments;
    std::optional<int> status;
    std::string message;
  } cases[] = {
      {{"--verison"}, 2, "kavintor: unknown option --verison; did you mean --version?\n"},
      {{"sites.db", "--hlep"}, 2, "kavintor: unknown option --hlep; did you mean --help?\n"},
      {{"sites.db"}, std::nullopt, ""},
      {{}, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    std::ostringstream err;
    EXPECT_EQ(refuseUnknownOption(c.arguments, err), c.status);
    EXPECT_EQ(err.str(), c.message);
  }
}

TEST(ProgramOptionsTest, AboutBoxNamesTheVersion) {
  // The closing space keeps 1.2 from being found in 1.25.
  EXPECT_NE(std::string(kAboutText).find(std::string("Kavintor ") + kVersion + " "),
            std::string::npos);
}

}  // namespace
}  // namespace kavintor::app
