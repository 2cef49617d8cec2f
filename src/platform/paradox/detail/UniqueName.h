// SPDX-License-Identifier: Apache-2.0
// Names for the engine's own files beside a table (a table being created, one being rebuilt):
// the table's name, a marker and random letters, so that a file someone else keeps under a name
// of ours is never taken over or removed. The table's file name is cut short in it, between
// characters, so that the whole, and the journal a table under it writes, fits in a folder entry
// wherever the table's own name does.
#pragma once

#include <string>
#include <string_view>

namespace kavintor::paradox::detail {

// path + marker + six random letters and digits, the file name shortened where needed.
std::string randomNameBeside(const std::string& path, std::string_view marker);

}  // namespace kavintor::paradox::detail
