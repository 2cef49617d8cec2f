// SPDX-License-Identifier: Apache-2.0
// libFuzzer target: a table and the journal an interrupted write left beside it, both any
// bytes. The input is the table's length (4 bytes, little-endian), the table, then the journal.
// Opening plays the journal back, drops it, or keeps it aside; every outcome must be a value or
// a ParadoxError, and a journal kept aside must leave the table exactly as it was and be kept
// byte for byte.
#include <cstdint>
#include <cstdlib>

#include "MemoryFileSystem.h"
#include "platform/paradox/Table.h"

using namespace kavintor::paradox;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::size_t tableLength = std::min<std::size_t>(
      size - 4, data[0] | data[1] << 8 | data[2] << 16 | static_cast<std::size_t>(data[3]) << 24);
  const std::vector<std::uint8_t> table(data + 4, data + 4 + tableLength);
  const std::vector<std::uint8_t> journal(data + 4 + tableLength, data + size);
  fuzzing::MemoryFileSystem files;
  const std::string path = "/fuzz/INPUT.DB";
  const std::string journalPath = path + "-journal";
  files.files[path] = table;
  files.files[journalPath] = journal;
  try {
    Table opened = Table::open(path, files);
    for (std::int64_t i = 0; i < opened.recordCount(); ++i) opened.read(i);
    if (!opened.isReadOnly() && opened.recordCount() > 0) {
      opened.update(0, opened.read(0));
      opened.append(opened.read(0));
    }
  } catch (const JournalKeptAside&) {
    if (files.files[path] != table || files.files[journalPath + "-kept"] != journal) std::abort();
  } catch (const ParadoxError&) {
  }
  return 0;
}
