// SPDX-License-Identifier: Apache-2.0
// Writing a table: every change is one locked, journaled transaction on fresh bytes from disk.
#include <cerrno>
#include <climits>
#include <functional>
#include <optional>
#include <utility>

#include "platform/paradox/Table.h"
#include "platform/paradox/detail/ChainEditor.h"
#include "platform/paradox/detail/Journal.h"
#include "platform/paradox/detail/TableState.h"
#include "platform/paradox/detail/UniqueName.h"
#include "platform/paradox/detail/WriteTransaction.h"

namespace kavintor::paradox {
namespace {

// Encodes records and applies update, insert, append and remove through one transaction function:
// it takes the lock, brings the open table's state up to date, lets a callback edit the block
// chain and commits the patches through the journal. The state takes over the editor's header,
// chain and blocks only after that commit succeeds. Creating a table goes another way, through a
// temporary file published under the real name.
constexpr int kMinBlockSize = 1024;
constexpr int kMaxBlockSize = 32 * 1024;
constexpr int kMaxAlphaSize = 255;
constexpr int kMaxBcdDecimals = 32;
constexpr int kMaxBlobLeader = 240;  // leader bytes kept in the record, plus 10 for the pointer
constexpr int kBlobPointerBytes = 10;

std::vector<std::uint8_t> encodeRecord(const std::vector<detail::FieldLayout>& layout,
                                       int recordSize, const Record& record,
                                       const detail::CodePage& codePage, const std::string& path) {
  if (record.size() != layout.size())
    throw ValueRefused("A record of " + path + " has " + std::to_string(layout.size()) +
                       " fields, not " + std::to_string(record.size()));
  // The buffer starts as zeros and each field is encoded at its own offset, so bytes an encoder
  // leaves alone are zero.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(recordSize), 0);
  for (std::size_t i = 0; i < layout.size(); ++i)
    detail::encodeField(layout[i], record[i], bytes.data() + layout[i].offset, codePage);
  return bytes;
}

// Null autoincrement fields of a new record take the next counter value, as in the engine.
Record numberNewRecord(const Record& record, const Schema& fields, std::int32_t& counter) {
  Record numbered = record;
  for (std::size_t i = 0; i < fields.size() && i < numbered.size(); ++i) {
    if (fields[i].type != FieldType::AutoIncrement) continue;
    // With the counter at 7, a Null becomes 8; a given 12 then lifts the counter to 12, so the
    // next Null becomes 13, while a given 5 would leave the counter alone.
    if (isNull(numbered[i]))
      numbered[i] = ++counter;
    else if (auto* given = std::get_if<std::int32_t>(&numbered[i]); given && *given > counter)
      counter = *given;
  }
  return numbered;
}

Schema normalized(const std::string& path, const Schema& schema) {
  if (schema.empty() || schema.size() > 255)
    throw ValueRefused("A table needs 1 to 255 fields: " + path);
  Schema out = schema;
  for (auto& field : out) {
    const int fixed = fixedFieldSize(field.type);
    if (fixed != 0 && field.size == 0) field.size = fixed;
    const bool blob = field.type == FieldType::Memo || field.type == FieldType::Blob ||
                      field.type == FieldType::FormattedMemo || field.type == FieldType::Ole ||
                      field.type == FieldType::Graphic;
    // A type of fixed size must have exactly that size, 0 having been filled in above. Otherwise
    // Bcd may have 0 to 32, the blob types 11 to 250 (at least one leader byte besides the
    // pointer) and the rest 1 to 255.
    const bool ok = fixed != 0 ? field.size == fixed
                    : field.type == FieldType::Bcd
                        ? field.size >= 0 && field.size <= kMaxBcdDecimals
                    : blob ? field.size >= kBlobPointerBytes + 1 &&
                                 field.size <= kMaxBlobLeader + kBlobPointerBytes
                           : field.size >= 1 && field.size <= kMaxAlphaSize;
    if (!ok)
      throw ValueRefused("Field '" + field.name + "' cannot have type " +
                         std::string(1, fieldTypeLetter(field.type)) + " and size " +
                         std::to_string(field.size));
  }
  return out;
}

// Every write makes the journal beside the table: a table whose name leaves no room for the
// journal's could be created but never written.
void refuseNameWithoutRoomForJournal(const std::string& path) {
  // A new table is no link: its journal is named after its own name.
  const std::string journal = path + std::string(detail::kJournalEnding);
  // Only the last path component counts against NAME_MAX: for /data/T.db the journal path has 18
  // bytes with the slash at 5, which leaves 18 - 6 = 12 for T.db-journal.
  const auto slash = journal.find_last_of('/');
  const std::size_t length = journal.size() - (slash == std::string::npos ? 0 : slash + 1);
  if (length <= NAME_MAX) return;
  throw IoError(path, "create",
                "the name is too long: the journal that each write makes beside the table would "
                "have a name of " +
                    std::to_string(length) + " bytes, and a file name has at most " +
                    std::to_string(NAME_MAX));
}

// A new file beside the table under a name nobody else holds ("TABLE-creating-" and random
// letters), made exclusively: no one else's file is ever taken over or removed.
std::pair<std::string, std::unique_ptr<File>> createBeside(const std::string& path,
                                                           FileSystem& files) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = detail::randomNameBeside(path, "-creating-");
    try {
      auto file = files.open(name, OpenFor::Creating);
      return {name, std::move(file)};
    } catch (const IoError& taken) {
      if (taken.osError() != EEXIST) throw;
    }
  }
  throw IoError(path, "create", EEXIST);
}

}  // namespace

// `change` may run twice, so it must do its work on the editor it is given and leave its own
// inputs as they were. Anything it throws, other than StaleChain on the first run, reaches the
// caller before a commit is begun.
void writeTransaction(Table::State& s, const std::function<void(detail::ChainEditor&)>& change) {
  if (s.readOnly) throw ReadOnlyTable(*s.readOnly);
  s.checkWritableUnderHold();
  TableLockGuard lock(*s.file, LockKind::Exclusive, s.path, s.held.has_value());
  // The journal comes first in this chain: playing it back alters the file, so stamp and header
  // are worth comparing only afterwards. One true test is enough to reload.
  if (detail::recoverJournal(*s.files, *s.file, s.journal) || s.stale ||
      s.file->changeStamp() != s.stamp || s.headerChanged())
    s.load();
  std::optional<detail::ChainEditor> editor;
  try {
    editor.emplace(s.path, *s.file, s.header, s.chain);
    change(*editor);
  } catch (const detail::StaleChain&) {
    // The reload and a new editor drop the half-made edits before the change runs once more; a
    // second StaleChain goes to the caller.
    s.load();
    editor.emplace(s.path, *s.file, s.header, s.chain);
    change(*editor);
  }
  try {
    detail::commitAtomically(*s.files, *s.file, s.journal, editor->patches(), s.flushEachWrite);
  } catch (...) {
    // After a failed commit memory may no longer match the file, so the next write must reload and
    // the cached blocks go at once.
    s.stale = true;
    s.cache.clear();
    throw;
  }
  s.header = editor->header();
  s.header.storeCounters();
  s.chain = editor->chain();
  s.info.autoIncrement = s.header.autoIncrement;
  for (const auto& [number, image] : editor->images()) s.cache.put(number, image);
  // Taken last, after our own bytes are in the file; with the older stamp the next write would
  // take our change for another program's and reload for nothing.
  s.stamp = s.file->changeStamp();
}

void Table::update(std::int64_t index, const Record& record) {
  State& s = *state_;
  const auto bytes = encodeRecord(s.layout, s.header.recordSize, record, *s.codePage, s.path);
  writeTransaction(s, [&](detail::ChainEditor& editor) {
    if (index < 0 || index >= editor.chain().total)
      throw NoSuchRecord("Record " + std::to_string(index) + " does not exist in " + s.path);
    editor.update(index, bytes);
  });
}

// The check runs under the write lock on the blocks as the file holds them, so no other
// program's write can slip in between it and ours.
void Table::update(std::int64_t index, const Record& record,
                   const std::vector<std::uint8_t>& asRead) {
  State& s = *state_;
  const auto bytes = encodeRecord(s.layout, s.header.recordSize, record, *s.codePage, s.path);
  writeTransaction(s, [&](detail::ChainEditor& editor) {
    // A position out of range also counts as RecordChanged, since the record read there may have
    // been removed. Testing it first keeps holds() to valid positions.
    if (index < 0 || index >= editor.chain().total || !editor.holds(index, asRead))
      throw RecordChanged(s.path, index);
    editor.update(index, bytes);
  });
}

void Table::insert(std::int64_t index, const Record& record) {
  State& s = *state_;
  encodeRecord(s.layout, s.header.recordSize, record, *s.codePage, s.path);  // refuse early
  writeTransaction(s, [&](detail::ChainEditor& editor) {
    if (index < 0 || index > editor.chain().total)
      throw NoSuchRecord("Cannot insert at record " + std::to_string(index) + " of " + s.path);
    // Numbering waits for the lock, because the counter must be the file's current one, not one
    // another program has used up. It fills a copy, so a second run after StaleChain numbers the
    // record afresh.
    const Record numbered = numberNewRecord(record, s.header.fields, editor.header().autoIncrement);
    editor.insert(index,
                  encodeRecord(s.layout, s.header.recordSize, numbered, *s.codePage, s.path));
  });
}

void Table::append(const Record& record) {
  State& s = *state_;
  encodeRecord(s.layout, s.header.recordSize, record, *s.codePage, s.path);
  writeTransaction(s, [&](detail::ChainEditor& editor) {
    const Record numbered = numberNewRecord(record, s.header.fields, editor.header().autoIncrement);
    editor.insert(editor.chain().total,
                  encodeRecord(s.layout, s.header.recordSize, numbered, *s.codePage, s.path));
  });
}

void Table::appendAll(const std::vector<Record>& records) {
  State& s = *state_;
  for (const auto& record : records)
    encodeRecord(s.layout, s.header.recordSize, record, *s.codePage, s.path);
  writeTransaction(s, [&](detail::ChainEditor& editor) {
    for (const auto& record : records) {
      const Record numbered =
          numberNewRecord(record, s.header.fields, editor.header().autoIncrement);
      // The total is asked for anew on each pass, as it grows with each insert; this keeps the
      // records in the order given.
      editor.insert(editor.chain().total,
                    encodeRecord(s.layout, s.header.recordSize, numbered, *s.codePage, s.path));
    }
  });
}

void Table::remove(std::int64_t index) {
  State& s = *state_;
  writeTransaction(s, [&](detail::ChainEditor& editor) {
    if (index < 0 || index >= editor.chain().total)
      throw NoSuchRecord("Record " + std::to_string(index) + " does not exist in " + s.path);
    editor.remove(index);
  });
}

Table Table::create(const std::string& path, const Schema& schema, const CreateOptions& options,
                    FileSystem& files) {
  if (options.blockSize < kMinBlockSize || options.blockSize > kMaxBlockSize ||
      options.blockSize % kMinBlockSize != 0)
    throw ValueRefused("Block size " + std::to_string(options.blockSize) +
                       " is not a multiple of 1024 from 1024 to 32768");
  const Schema fields = normalized(path, schema);
  const auto header = detail::buildHeader(path, fields, options.codePage, options.blockSize);
  int recordSize = 0;
  for (const auto& field : fields) recordSize += storedFieldSize(field.type, field.size);
  // One record and the block header must fit in one block. The sum relies on normalized sizes, as
  // a fixed-size type may be given as 0.
  if (recordSize > options.blockSize - detail::kBlockHeaderBytes)
    throw ValueRefused("Records of " + std::to_string(recordSize) + " bytes do not fit blocks of " +
                       std::to_string(options.blockSize) + " bytes");
  if (files.exists(path)) throw IoError(path, "create", "the file already exists");
  refuseNameWithoutRoomForJournal(path);
  // Written under a temporary name and published in one step, so a crash leaves either no
  // table or a complete one.
  auto [temporary, file] = createBeside(path, files);
  try {
    file->writeAt(0, header);
    // The bytes are synced and the file closed before the name is published, so that the table's
    // name cannot appear on disk ahead of its contents.
    file->sync();
    file.reset();
    files.publish(temporary, path);
  } catch (...) {
    // The file may be closed already, which reset() allows; the removal has its own catch so that
    // the first error is the one thrown on.
    file.reset();
    try {
      files.remove(temporary);
    } catch (...) {
      // a leftover temporary file is harmless: no later create takes its name
    }
    throw;
  }
  // Syncing the directory makes the new name itself last through a power failure; the file's own
  // sync covers its contents.
  files.syncDirectoryOf(path);
  return open(path, files);
}

}  // namespace kavintor::paradox
