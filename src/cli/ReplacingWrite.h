// SPDX-License-Identifier: Apache-2.0
// Writes a whole text or byte string to a file through the program's one output writer
// (platform::OutputFile): never seen half written, never written through a link, and a failure
// leaves any earlier file as it was.
#pragma once

#include <string>

namespace kavintor::cli {

// Throws platform::OutputFileError naming the file and the system's reason when it cannot be
// written.
void writeFileReplacing(const std::string& path, const std::string& content);

}  // namespace kavintor::cli
