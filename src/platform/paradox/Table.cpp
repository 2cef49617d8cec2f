// SPDX-License-Identifier: Apache-2.0
// Opening and reading a table. Writing lives in TableWrite.cpp.
#include "platform/paradox/Table.h"

#include <cerrno>
#include <cstring>

#include "platform/paradox/detail/Journal.h"
#include "platform/paradox/detail/TableState.h"

namespace kavintor::paradox {

using detail::Header;

void Table::State::load() {
  cache.clear();
  const std::uint64_t size = file->size();
  std::vector<std::uint8_t> start(detail::kMinimumHeader);
  start.resize(file->readAt(0, start));
  const int headerSize = detail::headerSizeOf(path, start, size);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(headerSize));
  if (file->readAt(0, bytes) != bytes.size())
    throw CorruptTable(path, 0, "the header is cut short");
  header = detail::parseHeader(path, bytes);
  layout = detail::layoutOf(header.fields);
  codePage = &detail::CodePage::forTable(header.codePage, header.sortOrder);
  info = TableInfo{header.version,       header.codePage,  header.sortOrder,    header.blockSize,
                   header.fileType == 0, header.keyFields, header.autoIncrement};
  chain = header.encrypted ? detail::BlockChain{} : detail::BlockChain::walk(path, *file, header);
  if (header.encrypted) chain.total = header.recordCount;
  if (info.keyed)
    readOnly = kReadOnlyKeyed;
  else if (header.encrypted)
    readOnly = kReadOnlyEncrypted;
  stamp = file->changeStamp();
  stale = false;
}

std::vector<std::uint8_t> Table::State::readBlock(std::uint16_t number) const {
  std::vector<std::uint8_t> image(static_cast<std::size_t>(header.blockSize));
  const std::uint64_t at = detail::blockOffset(header, number);
  if (file->readAt(at, image) != image.size())
    throw CorruptTable(path, at, "block " + std::to_string(number) + " is cut short");
  return image;
}

const std::vector<std::uint8_t>& Table::State::block(std::uint16_t number) const {
  if (const auto* cached = cache.find(number)) return *cached;
  cache.put(number, readBlock(number));
  return *cache.find(number);
}

bool Table::State::headerChanged() {
  std::vector<std::uint8_t> bytes(header.bytes.size());
  return file->readAt(0, bytes) != bytes.size() || bytes != header.bytes;
}

// Under a shared lock a write in progress in another program is never seen half done, and a
// journal found then was left by a writer that died.
bool Table::State::readableAsIs() {
  if (!detail::journalExists(*files, journal)) return true;
  if (fileWritable) return false;
  if (const auto hot = detail::hotJournal(*files, journal))
    throw IoError(path, "open",
                  "an interrupted write left " + *hot +
                      "; open the table with write access once to repair it");
  return true;
}

void Table::State::repairAndLoad() {
  TableLockGuard lock(*file, LockKind::Exclusive, path);
  detail::recoverJournal(*files, *file, journal);
  load();
}

void Table::State::lockedLoad() {
  if (held) return load();  // the hold took the lock and dealt with any journal
  {
    TableLockGuard lock(*file, LockKind::Shared, path);
    if (readableAsIs()) return load();
  }
  repairAndLoad();
}

// A journal is played back under the exclusive lock; a reader that finds one lets go of its
// shared lock for it and starts again. The block cache is dropped even when nothing shows a
// change: another program's rewrite of a record within one tick of the change stamp leaves the
// header as it was.
void Table::State::lockCurrent(LockKind kind) {
  for (;;) {
    lockTable(*file, kind, path);
    try {
      if (kind == LockKind::Exclusive) {
        if (detail::recoverJournal(*files, *file, journal)) stale = true;
      } else if (!readableAsIs()) {
        file->unlock();
        repairAndLoad();
        continue;
      }
      if (stale || file->changeStamp() != stamp || headerChanged())
        load();
      else
        cache.clear();
      return;
    } catch (...) {
      file->unlock();
      throw;
    }
  }
}

namespace {

// The shared lock for one read, unless a hold keeps a lock already.
class ReadLock {
 public:
  explicit ReadLock(Table::State& state) : state_(state.held ? nullptr : &state) {
    if (state_) state_->lockCurrent(LockKind::Shared);
  }
  ~ReadLock() {
    if (state_) state_->file->unlock();
  }
  ReadLock(const ReadLock&) = delete;
  ReadLock& operator=(const ReadLock&) = delete;

 private:
  Table::State* state_;
};

}  // namespace

Table::Table(std::unique_ptr<State> state) : state_(std::move(state)) {}
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;

Table Table::open(const std::string& path, FileSystem& files) {
  auto state = std::make_unique<State>();
  state->path = path;
  state->files = &files;
  std::string writeRefused;  // the system's reason, for the read-only message
  try {
    state->file = files.open(path, OpenFor::Writing);
  } catch (const IoError& error) {
    if (error.osError() != EACCES && error.osError() != EROFS && error.osError() != EPERM) throw;
    writeRefused = std::strerror(error.osError());
    state->file = files.open(path, OpenFor::Reading);
    state->fileWritable = false;
  }
  state->journal = detail::journalNamesFor(files, path);
  state->lockedLoad();
  if (!state->readOnly && !state->fileWritable)
    state->readOnly = std::string(kReadOnlyFile) + " (" + writeRefused + ")";
  return Table(std::move(state));
}

const std::string& Table::path() const { return state_->path; }
const TableInfo& Table::info() const { return state_->info; }
const Schema& Table::fields() const { return state_->header.fields; }
std::int64_t Table::recordCount() const { return state_->chain.total; }
int Table::recordSize() const { return state_->header.recordSize; }
const std::optional<std::string>& Table::readOnlyReason() const { return state_->readOnly; }

std::optional<int> Table::fieldIndex(const std::string& name) const {
  const auto lower = [](std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  };
  const std::string wanted = lower(name);
  const auto& fields = state_->header.fields;
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (lower(fields[i].name) == wanted) return static_cast<int>(i);
  return std::nullopt;
}

const std::uint8_t* Table::State::recordBytes(std::int64_t index) const {
  const auto [position, slot] = chain.locate(index);
  const auto& image = block(chain.blocks[position].number);
  return image.data() + detail::kBlockHeaderBytes +
         static_cast<std::size_t>(slot) * static_cast<std::size_t>(header.recordSize);
}

namespace {

// The caller holds the table's lock. A block that holds another number of records than
// the chain says was changed by another program within one tick of the change stamp, leaving
// the header as it was: the chain is read again.
const std::uint8_t* readableRecord(Table::State& s, std::int64_t index) {
  for (bool reloaded = false;; reloaded = true) {
    if (index < 0 || index >= s.chain.total)
      throw NoSuchRecord("Record " + std::to_string(index) + " does not exist: " + s.path +
                         " has " + std::to_string(s.chain.total) + " records");
    if (s.header.encrypted) throw UnsupportedTable(s.path, "it is encrypted");
    const auto& ref = s.chain.blocks[s.chain.locate(index).first];
    const int stored = detail::recordsInBlock(s.block(ref.number), s.header.recordSize,
                                              detail::blockCapacity(s.header));
    if (stored == ref.count || reloaded) return s.recordBytes(index);
    s.load();
  }
}

}  // namespace

Record Table::read(std::int64_t index) const {
  const ReadLock lock(*state_);
  return decode(readableRecord(*state_, index));
}

std::vector<std::uint8_t> Table::readStored(std::int64_t index) const {
  const ReadLock lock(*state_);
  const std::uint8_t* bytes = readableRecord(*state_, index);
  return {bytes, bytes + state_->header.recordSize};
}

Record Table::decode(const std::uint8_t* bytes) const {
  const State& s = *state_;
  Record record;
  record.reserve(s.layout.size());
  for (const auto& field : s.layout)
    record.push_back(detail::decodeField(field, bytes + field.offset, *s.codePage));
  return record;
}

Record Table::decode(const std::vector<std::uint8_t>& stored) const {
  if (stored.size() != static_cast<std::size_t>(state_->header.recordSize))
    throw ValueRefused("A record of " + state_->path + " has " +
                       std::to_string(state_->header.recordSize) + " bytes, not " +
                       std::to_string(stored.size()));
  return decode(stored.data());
}

void Table::refresh() {
  State& s = *state_;
  if (s.stale || s.file->changeStamp() != s.stamp) s.lockedLoad();
}

void Table::setFlushEachWrite(bool flush) { state_->flushEachWrite = flush; }

void Table::checkValue(int field, const Value& value) const {
  const auto& layout = state_->layout;
  if (field < 0 || field >= static_cast<int>(layout.size()))
    throw ValueRefused("No field number " + std::to_string(field) + " in " + state_->path);
  std::vector<std::uint8_t> scratch(static_cast<std::size_t>(layout[field].stored));
  detail::encodeField(layout[field], value, scratch.data(), *state_->codePage);
}

Record Table::blankRecord() const { return Record(state_->layout.size(), Null{}); }

}  // namespace kavintor::paradox
