// SPDX-License-Identifier: Apache-2.0
// The command-line tool's commands: each lives in its own file and registers itself here, so
// main() only dispatches. A command returns the process exit status: 0 done, 1 the command
// failed (the system's message on standard error), 2 bad arguments.
//
// Each command declares its options in one table; main() parses the arguments with that table
// before the command runs, and --help and the manual page are checked against the same table,
// so an option cannot be accepted without being documented.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kavintor::cli {

// Bad arguments: the message goes to standard error and the exit status is 2.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One "--name VALUE" option, or a "--name" switch when `value` is empty.
struct Option {
  std::string_view name;         // "--record"
  std::string_view value;        // what the value is called in help: "N"; empty for a switch
  std::string_view description;  // one line
  bool takesValue() const { return !value.empty(); }
};

using Options = std::vector<Option>;

// Every command also takes --help, handled before it runs.
inline constexpr Option kHelpOption{"--help", "", "show this command's help and exit"};

// Positional arguments, and the options of the command's table that were given.
class Arguments {
 public:
  // Anything else starting with "--" is a UsageError naming the closest option of the table.
  Arguments(const std::vector<std::string>& args, const Options& options);

  // The option's value; given more than once, the last.
  std::optional<std::string> value(const std::string& name) const;
  // Every value the option was given, in order (an option a command lets repeat).
  std::vector<std::string> values(const std::string& name) const;
  std::string required(const std::string& name) const;  // UsageError when absent
  bool flag(const std::string& name) const { return flags_.count(name) != 0; }
  const std::vector<std::string>& positional() const { return positional_; }

 private:
  std::map<std::string, std::vector<std::string>> values_;
  std::set<std::string> flags_;
  std::vector<std::string> positional_;
};

// A value as messages quote it: at most its first 40 characters, in single quotes.
std::string quotedValue(std::string_view text);

struct Command {
  std::string_view name;
  std::string_view usage;  // the arguments after the command name
  int (*run)(const Arguments& args);
  Options options;           // parsed before `run`; --help is added to every command
  std::string_view summary;  // one line for the command list and --help
};

const std::vector<Command>& registeredCommands();
const Command* findCommand(std::string_view name);

struct RegisterCommand {
  explicit RegisterCommand(Command command);
};

// A finite real number written in decimal; UsageError naming the option otherwise.
double parseNumber(const std::string& option, const std::string& text);

}  // namespace kavintor::cli
