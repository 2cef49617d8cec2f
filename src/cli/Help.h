// SPDX-License-Identifier: Apache-2.0
// kavintor-cli's own help texts, written from the registered commands and their option tables.
#pragma once

#include <ostream>

#include "cli/Command.h"

namespace kavintor::cli {

// "usage:" and one line per command with its summary.
void printCommandList(std::ostream& out);

// The command's usage line, summary and one line per option (--help last).
void printCommandHelp(std::ostream& out, const Command& command);

}  // namespace kavintor::cli
