// The command-line tool's commands: each lives in its own file and registers itself here, so
// main() only dispatches. A command returns the process exit status: 0 done, 1 the command
// failed (the system's message on standard error), 2 bad arguments.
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

struct Command {
  std::string_view name;
  std::string_view usage;  // the arguments after the command name
  int (*run)(const std::vector<std::string>& args);
};

const std::vector<Command>& registeredCommands();

struct RegisterCommand {
  explicit RegisterCommand(Command command);
};

// "--name value" options, "--flag" switches and plain positional arguments.
class Arguments {
 public:
  // valueOptions take a value; flags do not. Anything else starting with "--" is a UsageError.
  Arguments(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
            const std::set<std::string>& flags);

  std::optional<std::string> value(const std::string& name) const;
  std::string required(const std::string& name) const;  // UsageError when absent
  bool flag(const std::string& name) const { return flags_.count(name) != 0; }
  const std::vector<std::string>& positional() const { return positional_; }

 private:
  std::map<std::string, std::string> values_;
  std::set<std::string> flags_;
  std::vector<std::string> positional_;
};

// A value as messages quote it: at most its first 40 characters, in single quotes.
std::string quotedValue(std::string_view text);

// A finite real number written in decimal; UsageError naming the option otherwise.
double parseNumber(const std::string& option, const std::string& text);

}  // namespace kavintor::cli
