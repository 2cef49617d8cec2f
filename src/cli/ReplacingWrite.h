// SPDX-License-Identifier: Apache-2.0
// Writes a whole file so that it is never seen half written: the text goes to a new file in the
// same folder, which then takes the name. A failure leaves any earlier file as it was.
#pragma once

#include <string>

namespace kavintor::cli {

// Throws std::runtime_error naming the file when it cannot be written.
void writeFileReplacing(const std::string& path, const std::string& content);

}  // namespace kavintor::cli
