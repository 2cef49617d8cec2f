// SPDX-License-Identifier: Apache-2.0
// --help of every command and the manual page kavintor-cli.1 against the option tables that the
// commands' parser uses (this program links the commands themselves), and the messages that name
// the closest valid command or option.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "CliRunner.h"
#include "Version.h"
#include "cli/Command.h"

namespace kavintor {
namespace {

using cli::Command;
using cli::registeredCommands;
using testing_support::runCli;

std::set<std::string> tableOptions(const Command& command) {
  std::set<std::string> names{std::string(cli::kHelpOption.name)};
  for (const cli::Option& option : command.options) names.emplace(option.name);
  return names;
}

// The roff text of a command's subsection: from its ".SS" heading to the next heading.
std::string manualSection(const std::string& page, std::string_view command) {
  const std::string heading = ".SS \"" + std::string(command);
  std::size_t start = page.find(heading + " ");
  if (start == std::string::npos) start = page.find(heading + "\"");
  if (start == std::string::npos) return {};
  const std::size_t end = page.find("\n.S", start + heading.size());
  return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The options a section describes, each as a tagged paragraph: ".TP", then ".B \-\-name" or
// ".BI \-\-name " followed by its value. A mention in the usage line alone does not count.
std::set<std::string> describedOptions(const std::string& section) {
  static const std::regex item(R"(\.TP\n\.BI? \\-\\-([a-z-]+))");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(section.begin(), section.end(), item);
       it != std::sregex_iterator(); ++it)
    names.insert("--" + (*it)[1].str());
  return names;
}

TEST(CommandHelpTest, ManualPageDescribesExactlyTheOptionsEachCommandAccepts) {
  const std::string page = testing_support::slurp(KAVINTOR_MANUAL_DIR "/kavintor-cli.1");
  ASSERT_FALSE(page.empty());
  ASSERT_FALSE(registeredCommands().empty());
  for (const Command& command : registeredCommands()) {
    SCOPED_TRACE(std::string(command.name));
    const std::string section = manualSection(page, command.name);
    ASSERT_FALSE(section.empty()) << "kavintor-cli.1 has no subsection for the command";
    std::set<std::string> accepted = tableOptions(command);
    accepted.erase(std::string(cli::kHelpOption.name));  // described once for every command
    EXPECT_EQ(describedOptions(section), accepted);
  }
  const std::string programOptions = page.substr(page.find(".SH OPTIONS"));
  EXPECT_EQ(describedOptions(programOptions.substr(0, programOptions.find("\n.SH", 1))),
            (std::set<std::string>{"--help", "--version"}));
}

TEST(CommandHelpTest, HelpOfEveryCommandListsEveryOptionOfItsTable) {
  for (const Command& command : registeredCommands()) {
    const std::string name(command.name);
    SCOPED_TRACE(name);
    const auto help = runCli({name, "--help"});
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(
        help.out.rfind("usage: kavintor-cli " + name + " " + std::string(command.usage) + "\n", 0),
        0u)
        << help.out;
    std::vector<cli::Option> options = command.options;
    options.push_back(cli::kHelpOption);
    for (const cli::Option& option : options) {
      std::string syntax = "\n  " + std::string(option.name);
      if (option.takesValue()) syntax += " " + std::string(option.value);
      EXPECT_NE(help.out.find(syntax + "  "), std::string::npos) << option.name << " in\n"
                                                                 << help.out;
      EXPECT_NE(help.out.find(std::string(option.description) + "\n"), std::string::npos)
          << option.name;
    }
    EXPECT_EQ(runCli({"help", name}).out, help.out);
    // The usage line names the same options as the table: neither may go stale.
    std::set<std::string> inUsage;
    const std::string usage(command.usage);
    static const std::regex optionName(R"(--[a-z-]+)");
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), optionName);
         it != std::sregex_iterator(); ++it)
      inUsage.insert(it->str());
    std::set<std::string> accepted = tableOptions(command);
    accepted.erase(std::string(cli::kHelpOption.name));
    EXPECT_EQ(inUsage, accepted);
  }
}

TEST(CommandHelpTest, ProgramHelpListsEveryCommandAndVersionIsTheProjects) {
  const auto help = runCli({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const Command& command : registeredCommands())
    EXPECT_NE(help.out.find("\n  " + std::string(command.name) + " "), std::string::npos)
        << command.name;
  EXPECT_EQ(runCli({"help"}).out, help.out);
  const auto version = runCli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("kavintor-cli ") + kVersion + "\n");
}

TEST(CommandHelpTest, UnknownCommandsAndOptionsNameTheClosestValidOne) {
  const struct {
    std::vector<std::string> args;
    std::string named;
  } cases[] = {
      {{"cal", "sites.db"}, "did you mean calc?"},
      {{"shet"}, "did you mean sheet?"},
      {{"help", "plna"}, "did you mean plan?"},
      {{"--verison"}, "did you mean --version?"},
      {{"calc", "sites.db", "--recrod", "1"}, "unknown option --recrod; did you mean --record?"},
      {{"sheet", "sites.db", "--dpii", "300"}, "did you mean --dpi?"},
      {{"sun", "--halp"}, "did you mean --help?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.named);
    const auto r = runCli(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.named + "\n"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

// "--" ends the options: a file whose name starts with "--" can be named after it.
TEST(CommandHelpTest, DoubleDashEndsTheOptions) {
  const cli::Options options{{"--record", "N", "the record"}};
  const cli::Arguments named({"--", "--odd.db"}, options);
  EXPECT_EQ(named.positional(), std::vector<std::string>{"--odd.db"});
  const cli::Arguments after({"sites.db", "--record", "2", "--", "--record", "--"}, options);
  EXPECT_EQ(after.positional(), (std::vector<std::string>{"sites.db", "--record", "--"}));
  EXPECT_EQ(after.value("--record"), "2");
  EXPECT_THROW(cli::Arguments({"--odd.db"}, options), cli::UsageError);

  const auto dump = runCli({"dump", "--", KAVINTOR_EXAMPLES_DB});
  EXPECT_EQ(dump.status, 0) << dump.err;
  EXPECT_NE(dump.out.find("Address"), std::string::npos);
}

}  // namespace
}  // namespace kavintor
