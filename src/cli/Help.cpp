// SPDX-License-Identifier: Apache-2.0
#include "cli/Help.h"

#include <algorithm>
#include <string>

#include "platform/files/InstalledFiles.h"

namespace kavintor::cli {

namespace {

// Lays out the command list and one command's help as two-column text: a first pass over the
// entries finds the widest left column, a second pads each entry to it. optionSyntax builds the
// left column for both passes over the options, so the measured and printed widths agree.
std::string optionSyntax(const Option& option) {
  std::string text(option.name);
  if (option.takesValue()) text += ' ' + std::string(option.value);
  return text;
}

}  // namespace

void printCommandList(std::ostream& out) {
  out << "usage: kavintor-cli COMMAND [ARGS]\n"
         "       kavintor-cli help COMMAND | COMMAND --help\n"
         "       kavintor-cli --version\n\ncommands:\n";
  std::size_t width = 0;
  for (const Command& command : registeredCommands()) width = std::max(width, command.name.size());
  // Beside a longest name of 7 characters, "plan" gets 7 - 4 + 2 = 5 spaces. No name exceeds the
  // maximum, so the unsigned subtraction cannot wrap.
  for (const Command& command : registeredCommands())
    out << "  " << command.name << std::string(width - command.name.size() + 2, ' ')
        << command.summary << '\n';
  if (const std::string example = platform::installedExampleTable(); !example.empty())
    out << "\nexample sites: " << example << '\n';
}

void printCommandHelp(std::ostream& out, const Command& command) {
  out << "usage: kavintor-cli " << command.name << ' ' << command.usage << "\n\n"
      << command.summary << "\n\noptions:\n";
  Options options = command.options;
  // Added to a copy: the registered command's own table stays unchanged.
  options.push_back(kHelpOption);
  std::size_t width = 0;
  for (const Option& option : options) width = std::max(width, optionSyntax(option).size());
  for (const Option& option : options) {
    const std::string syntax = optionSyntax(option);
    out << "  " << syntax << std::string(width - syntax.size() + 2, ' ') << option.description
        << '\n';
  }
}

}  // namespace kavintor::cli
