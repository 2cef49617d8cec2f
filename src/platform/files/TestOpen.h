// SPDX-License-Identifier: Apache-2.0
// Whether a file can be opened at all, asked of the file itself before any table is touched, so
// that a missing, forbidden or locked file is told with the run-time library's message.
#pragma once

#include <string>

#include "platform/files/InOutError.h"

namespace kavintor::platform {

// Opens the file for reading and writing (for reading only when the user may not write it),
// existing files only, sharing both with others, and closes it again; throws InOutError for a
// failure of either step. A lock another program holds is no failure here: opening the table
// waits for it.
void testOpenFile(const std::string& path);

}  // namespace kavintor::platform
