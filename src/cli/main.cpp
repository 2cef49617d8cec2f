// SPDX-License-Identifier: Apache-2.0
// kavintor-cli: the headless face of Kavintor. Each command is a file of its own in this folder.
#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Version.h"
#include "cli/Command.h"
#include "cli/Help.h"
#include "platform/errors/UserError.h"
#include "platform/text/ClosestMatch.h"

namespace {

using namespace kavintor::cli;

// The word given where a command or a program option belongs: names the closest valid one.
int unknownCommand(const std::string& name) {
  std::vector<std::string_view> candidates;
  if (name.rfind("--", 0) == 0) {
    candidates = {"--help", "--version"};
    std::cerr << "kavintor-cli: unknown option " << name;
  } else {
    candidates = {"help"};
    for (const Command& command : registeredCommands()) candidates.push_back(command.name);
    std::cerr << "kavintor-cli: unknown command '" << name << "'";
  }
  std::cerr << "; did you mean " << kavintor::platform::closestMatch(name, candidates) << "?\n"
            << "Run 'kavintor-cli --help' for the list of commands.\n";
  return 2;
}

int help(const std::vector<std::string>& topics) {
  if (topics.empty()) {
    printCommandList(std::cout);
    return 0;
  }
  const Command* command = findCommand(topics[0]);
  if (!command) return unknownCommand(topics[0]);
  printCommandHelp(std::cout, *command);
  return 0;
}

int runCommand(const Command& command, const std::vector<std::string>& argv) {
  try {
    const Arguments args(argv, command.options);
    if (args.flag(std::string(kHelpOption.name))) {
      printCommandHelp(std::cout, command);
      return 0;
    }
    const int status = command.run(args);
    // What a command prints is its result (dump is how data leaves the table): output that
    // did not reach its file, on a full disk say, is a failure.
    std::cout.flush();
    if (!std::cout)
      throw kavintor::platform::UserError("Cannot write the output: " +
                                          std::string(std::strerror(errno)));
    return status;
  } catch (const UsageError& e) {
    std::cerr << "kavintor-cli " << command.name << ": " << e.what() << '\n';
    return 2;
  } catch (const kavintor::platform::UserError& e) {
    std::cerr << e.what() << '\n';
    return 1;
  } catch (const std::exception& e) {
    // A fault of the program, not of the input: said so, with what there is to report.
    std::cerr << "kavintor-cli " << command.name << ": "
              << kavintor::platform::internalErrorText(&e) << '\n';
    return 1;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    printCommandList(std::cerr);
    return 2;
  }
  const std::string name = argv[1];
  const std::vector<std::string> rest(argv + 2, argv + argc);
  if (name == "--help" || name == "help") return help(rest);
  if (name == "--version") {
    std::cout << "kavintor-cli " << kavintor::kVersion << '\n';
    return 0;
  }
  if (const Command* command = findCommand(name)) return runCommand(*command, rest);
  return unknownCommand(name);
}
