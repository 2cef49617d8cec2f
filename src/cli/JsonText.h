// SPDX-License-Identifier: Apache-2.0
// Text as a JSON string, for every command that writes JSON.
#pragma once

#include <string>

namespace kavintor::cli {

// `text` in double quotes with quotes, backslashes and control characters escaped.
std::string jsonString(const std::string& text);

}  // namespace kavintor::cli
