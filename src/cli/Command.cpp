// SPDX-License-Identifier: Apache-2.0
#include "cli/Command.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/data/DataSetError.h"
#include "platform/data/NumberText.h"
#include "platform/text/ClosestMatch.h"

namespace kavintor::cli {

namespace {
// Holds the commands that RegisterCommand objects add during static initialisation, and sorts a
// command line into positionals, switches and values by a command's option table. The list is a
// static inside a function, created on first use, because those objects live in other source files
// whose initialisation order is not fixed. Arguments rejects unknown names while parsing, so the
// lookups afterwards only tell given from absent.
std::vector<Command>& commandList() {
  static std::vector<Command> commands;
  return commands;
}

const Option* findOption(const Options& options, std::string_view name) {
  if (name == kHelpOption.name) return &kHelpOption;
  for (const Option& option : options)
    if (option.name == name) return &option;
  return nullptr;
}

// Starting with --help means the list of candidates is not empty even for a command without
// options.
std::string unknownOption(const std::string& arg, const Options& options) {
  std::vector<std::string_view> names{kHelpOption.name};
  for (const Option& option : options) names.push_back(option.name);
  return "unknown option " + arg + "; did you mean " +
         std::string(platform::closestMatch(arg, names)) + "?";
}
}  // namespace

const std::vector<Command>& registeredCommands() { return commandList(); }

const Command* findCommand(std::string_view name) {
  for (const Command& command : commandList())
    if (command.name == name) return &command;
  return nullptr;
}

RegisterCommand::RegisterCommand(Command command) { commandList().push_back(std::move(command)); }

Arguments::Arguments(const std::vector<std::string>& args, const Options& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "--", or a word with a single dash such as "-", counts as positional.
    if (arg.rfind("--", 0) != 0 || arg.size() == 2) {
      positional_.push_back(arg);
      continue;
    }
    const Option* option = findOption(options, arg);
    if (!option) throw UsageError(unknownOption(arg, options));
    if (option->takesValue()) {
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      // Takes the next word whatever it looks like, so "--record --post" stores "--post" as the
      // value of --record.
      values_[arg].push_back(args[++i]);
    } else {
      flags_.insert(arg);
    }
  }
}

std::optional<std::string> Arguments::value(const std::string& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  // An entry is created only together with its first value, so back() has an element to return.
  return it->second.back();
}

std::vector<std::string> Arguments::values(const std::string& name) const {
  const auto it = values_.find(name);
  return it == values_.end() ? std::vector<std::string>() : it->second;
}

std::string Arguments::required(const std::string& name) const {
  auto found = value(name);
  if (!found) throw UsageError("missing " + name);
  return *found;
}

std::string quotedValue(std::string_view text) { return platform::message::quoted(text); }

double parseNumber(const std::string& option, const std::string& text) {
  const auto number = platform::parseDecimal(text);
  if (!number) throw UsageError(option + ": " + quotedValue(text) + " is not a number");
  return *number;
}

}  // namespace kavintor::cli
