// SPDX-License-Identifier: Apache-2.0
// A file the user names on the command line, read whole: "-" is standard input.
#pragma once

#include <string>

namespace kavintor::cli {

// The file's bytes; std::runtime_error "Cannot read PATH" when it cannot be read.
std::string readInputFile(const std::string& path);

}  // namespace kavintor::cli
