#include "cli/Command.h"

#include "platform/data/DataSetError.h"
#include "platform/data/NumberText.h"

namespace kavintor::cli {

namespace {
std::vector<Command>& commandList() {
  static std::vector<Command> commands;
  return commands;
}
}  // namespace

const std::vector<Command>& registeredCommands() { return commandList(); }

RegisterCommand::RegisterCommand(Command command) { commandList().push_back(command); }

Arguments::Arguments(const std::vector<std::string>& args,
                     const std::set<std::string>& valueOptions,
                     const std::set<std::string>& flags) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0 || arg.size() == 2) {
      positional_.push_back(arg);
    } else if (valueOptions.count(arg)) {
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      values_[arg] = args[++i];
    } else if (flags.count(arg)) {
      flags_.insert(arg);
    } else {
      throw UsageError("unknown option " + arg);
    }
  }
}

std::optional<std::string> Arguments::value(const std::string& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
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
