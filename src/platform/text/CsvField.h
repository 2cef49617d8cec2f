// SPDX-License-Identifier: Apache-2.0
// A text as one field of a CSV row: in double quotes, each quote inside doubled, so commas,
// quotes and line breaks stay inside the field (RFC 4180).
#pragma once

#include <string>

namespace kavintor::platform {

inline std::string csvField(const std::string& text) {
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

}  // namespace kavintor::platform
