// kavintor-cli: the headless face of Kavintor. Each command is a file of its own in this folder.
#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/Command.h"

namespace {

void printUsage(std::ostream& out) {
  out << "usage: kavintor-cli COMMAND [ARGS]\n";
  for (const auto& command : kavintor::cli::registeredCommands())
    out << "  kavintor-cli " << command.name << ' ' << command.usage << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kavintor::cli;
  if (argc < 2) {
    printUsage(std::cerr);
    return 2;
  }
  const std::string name = argv[1];
  if (name == "--help" || name == "help") {
    printUsage(std::cout);
    return 0;
  }
  for (const auto& command : registeredCommands()) {
    if (command.name != name) continue;
    try {
      const int status = command.run(std::vector<std::string>(argv + 2, argv + argc));
      // What a command prints is its result (dump is how data leaves the table): output that
      // did not reach its file, on a full disk say, is a failure.
      std::cout.flush();
      if (!std::cout) throw std::runtime_error("Cannot write the output: " + std::string(std::strerror(errno)));
      return status;
    } catch (const UsageError& e) {
      std::cerr << "kavintor-cli " << name << ": " << e.what() << '\n';
      return 2;
    } catch (const std::exception& e) {
      std::cerr << e.what() << '\n';
      return 1;
    }
  }
  std::cerr << "kavintor-cli: unknown command '" << name << "'\n";
  printUsage(std::cerr);
  return 2;
}
