// SPDX-License-Identifier: Apache-2.0
// Adding a field to a table: a restructure. The table is rebuilt in full under a temporary name
// beside it, then its bytes are written over the old table's through the journal, as one write:
// a crash before the journal is complete leaves the old table, one after it is played back to
// the old table by the next open, and a finished write is the new table. The temporary file is
// only ever a source of bytes; one left by a crash is replaced by the next restructure.
#include <algorithm>

#include "platform/paradox/Table.h"
#include "platform/paradox/detail/Journal.h"
#include "platform/paradox/detail/TableState.h"

namespace kavintor::paradox {
namespace {

std::string temporaryPathFor(const std::string& path) { return path + "-restructuring"; }

std::vector<std::uint8_t> wholeFile(FileSystem& files, const std::string& path) {
  auto file = files.open(path, OpenFor::Reading);
  std::vector<std::uint8_t> bytes(file->size());
  if (file->readAt(0, bytes) != bytes.size())
    throw IoError(path, "read", "the file ended before its size");
  return bytes;
}

// The new file's bytes as journal ranges no larger than a block.
std::vector<detail::Patch> patchesOf(const std::vector<std::uint8_t>& bytes, int blockSize) {
  std::vector<detail::Patch> patches;
  for (std::size_t at = 0; at < bytes.size(); at += static_cast<std::size_t>(blockSize)) {
    const std::size_t end = std::min(bytes.size(), at + static_cast<std::size_t>(blockSize));
    patches.push_back({at,
                       {bytes.begin() + static_cast<std::ptrdiff_t>(at),
                        bytes.begin() + static_cast<std::ptrdiff_t>(end)}});
  }
  return patches;
}

void removeQuietly(FileSystem& files, const std::string& path) {
  try {
    if (files.exists(path)) files.remove(path);
  } catch (...) {
    // A leftover temporary file is harmless; the next restructure replaces it.
  }
}

}  // namespace

void Table::appendField(const FieldSpec& field) {
  State& s = *state_;
  if (s.readOnly) throw ReadOnlyTable(*s.readOnly);
  s.checkWritableUnderHold();
  TableLockGuard lock(*s.file, LockKind::Exclusive, s.path, s.held.has_value());
  detail::recoverJournal(*s.files, *s.file, s.path);
  s.load();
  Schema schema = s.header.fields;
  schema.push_back(field);

  std::vector<Record> records;
  records.reserve(static_cast<std::size_t>(s.chain.total));
  for (std::int64_t i = 0; i < s.chain.total; ++i) {
    records.push_back(decode(s.recordBytes(i)));
    records.back().resize(records.back().size() + 1);  // the new field, empty (Null)
  }
  const std::string temporary = temporaryPathFor(s.path);
  if (s.files->exists(temporary)) s.files->remove(temporary);
  const int codePage = s.header.codePage != 0 ? s.header.codePage : 437;
  std::vector<std::uint8_t> rebuilt;
  try {
    Table fresh = create(temporary, schema, {codePage, s.header.blockSize}, *s.files);
    fresh.setFlushEachWrite(false);  // only its bytes are used, and they are read back at once
    fresh.appendAll(records);
    rebuilt = wholeFile(*s.files, temporary);
  } catch (...) {
    removeQuietly(*s.files, temporary);
    throw;
  }
  const std::uint64_t oldSize = s.file->size();
  try {
    detail::commitAtomically(*s.files, *s.file, s.path, patchesOf(rebuilt, s.header.blockSize),
                             s.flushEachWrite);
    // The journal cannot shrink a file; an old table longer than the new one (free blocks at
    // its end) keeps bytes past the new table's blocks until they are cut off here. Paradox
    // readers go by the header's block count, so they are never read.
    if (oldSize > rebuilt.size()) s.file->truncate(rebuilt.size());
  } catch (...) {
    s.stale = true;
    s.cache.clear();
    removeQuietly(*s.files, temporary);
    throw;
  }
  removeQuietly(*s.files, temporary);
  s.load();
}

}  // namespace kavintor::paradox
