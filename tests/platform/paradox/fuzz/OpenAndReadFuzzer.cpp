// SPDX-License-Identifier: Apache-2.0
// libFuzzer target: any bytes, opened as a table, read record by record and, when the engine
// accepts the table for writing, edited once. Every outcome must be a value or a ParadoxError;
// the sanitizers catch anything else.
#include <cstdint>

#include "MemoryFileSystem.h"
#include "platform/paradox/Table.h"

using namespace kavintor::paradox;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::MemoryFileSystem files;
  const std::string path = "/fuzz/INPUT.DB";
  files.files[path].assign(data, data + size);
  try {
    Table table = Table::open(path, files);
    for (std::int64_t i = 0; i < table.recordCount(); ++i) table.read(i);
    if (!table.isReadOnly() && table.recordCount() > 0) {
      const Record first = table.read(0);
      table.update(0, first);
      table.append(first);
      table.insert(0, first);
      table.remove(table.recordCount() - 1);
      Table reopened = Table::open(path, files);
      for (std::int64_t i = 0; i < reopened.recordCount(); ++i) reopened.read(i);
    }
  } catch (const ParadoxError&) {
  }
  return 0;
}
