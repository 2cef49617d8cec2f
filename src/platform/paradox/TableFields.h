// SPDX-License-Identifier: Apache-2.0
// A table's field list from its header alone, without opening the table (no lock, no walk of
// its blocks): a cheap look at which columns a file has, for a hint rather than a decision
// that writes. Throws NotAParadoxTable, CorruptTable or IoError as Table::open does.
#pragma once

#include <string>

#include "platform/paradox/File.h"
#include "platform/paradox/Schema.h"

namespace kavintor::paradox {

Schema readTableFields(const std::string& path, FileSystem& files = osFileSystem());

}  // namespace kavintor::paradox
