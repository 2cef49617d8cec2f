// SPDX-License-Identifier: Apache-2.0
#include "platform/paradox/TableFields.h"

#include <vector>

#include "platform/paradox/Errors.h"
#include "platform/paradox/detail/Header.h"

namespace kavintor::paradox {

// Reads just enough of the file to learn how long the header is, then reads exactly that many
// bytes and keeps the field list parsed from them.
Schema readTableFields(const std::string& path, FileSystem& files) {
  const auto file = files.open(path, OpenFor::Reading);
  const std::uint64_t size = file->size();
  std::vector<std::uint8_t> start(detail::kMinimumHeader);
  // A file shorter than the minimum header leaves only the bytes read.
  start.resize(file->readAt(0, start));
  std::vector<std::uint8_t> bytes(
      static_cast<std::size_t>(detail::headerSizeOf(path, start, size)));
  if (file->readAt(0, bytes) != bytes.size())
    throw CorruptTable(path, 0, "the header is cut short");
  return detail::parseHeader(path, bytes).fields;
}

}  // namespace kavintor::paradox
