// SPDX-License-Identifier: Apache-2.0
#include "cli/InputFile.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "platform/errors/UserError.h"

namespace kavintor::cli {

// Reads standard input or a named file to its end, unchanged, and returns the bytes as one string.
std::string readInputFile(const std::string& path) {
  if (path == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
  std::ifstream in(path, std::ios::binary);
  if (!in) throw platform::UserError("Cannot read " + path);
  std::ostringstream text;
  // An empty file sets failbit on text, not on in, and gives an empty string.
  text << in.rdbuf();
  if (in.bad()) throw platform::UserError("Cannot read " + path);
  return text.str();
}

}  // namespace kavintor::cli
