// SPDX-License-Identifier: Apache-2.0
// Opening and reading a table. Writing lives in TableWrite.cpp.
#include "platform/paradox/Table.h"

#include <cerrno>

#include "platform/paradox/detail/Journal.h"
#include "platform/paradox/detail/TableState.h"

namespace kavintor::paradox {

using detail::Header;

// Rebuilds what the state knows from the file: header, field layout, code page, block chain and
// change stamp. It takes no lock itself, so the caller must hold one; lockedLoad sees to that. The
// stamp is replaced last, so a load that throws halfway leaves the old one for refresh to compare.
void Table::State::load() {
  // The cached images belong to the former contents.
  cache.clear();
  const std::uint64_t size = file->size();
  std::vector<std::uint8_t> start(detail::kMinimumHeader);
  // A file shorter than the minimum header gives fewer bytes; the resize keeps padding zeros from
  // passing for file contents.
  start.resize(file->readAt(0, start));
  // The header's full length is known only from its first bytes, hence two reads.
  const int headerSize = detail::headerSizeOf(path, start, size);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(headerSize));
  if (file->readAt(0, bytes) != bytes.size())
    throw CorruptTable(path, 0, "the header is cut short");
  header = detail::parseHeader(path, bytes);
  layout = detail::layoutOf(header.fields);
  codePage = &detail::CodePage::forTable(header.codePage, header.sortOrder);
  info = TableInfo{header.version,       header.codePage,  header.sortOrder,    header.blockSize,
                   header.fileType == 0, header.keyFields, header.autoIncrement};
  // An encrypted table's blocks are not walked. The header's count stands in for the total, so
  // recordCount() still answers although reading a record is refused.
  chain = header.encrypted ? detail::BlockChain{} : detail::BlockChain::walk(path, *file, header);
  if (header.encrypted) chain.total = header.recordCount;
  // The key is tested first, so a table both keyed and encrypted reports the key as its reason.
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

// The reference points into the cache and ends at the latest when load clears it. put must keep
// the block it was just given, because the second find is dereferenced unchecked.
const std::vector<std::uint8_t>& Table::State::block(std::uint16_t number) const {
  if (const auto* cached = cache.find(number)) return *cached;
  cache.put(number, readBlock(number));
  return *cache.find(number);
}

// Under a shared lock a write in progress in another program is never seen half done. A journal
// it left behind when it died needs the exclusive lock to be played back; one that appears
// while we wait for the shared lock sends us round again.
void Table::State::lockedLoad() {
  if (held) {  // the hold took the lock and dealt with any journal
    load();
    return;
  }
  const std::string journal = detail::journalPathFor(path);
  for (;;) {
    // The journal decides which lock to ask for, so it is looked for before locking and, after a
    // shared lock, once more.
    const bool repair = fileWritable && files->exists(journal);
    TableLockGuard lock(*file, repair ? LockKind::Exclusive : LockKind::Shared, path);
    if (repair) {
      // Playback comes before load, so that load reads the repaired bytes.
      detail::recoverJournal(*files, *file, path);
    } else if (files->exists(journal)) {
      // The next pass finds the journal first and asks for the exclusive lock.
      if (fileWritable) continue;
      // Without write access the journal cannot be played back. Only a hot one stops the load; any
      // other is left where it is.
      if (detail::hasHotJournal(*files, path))
        throw IoError(path, "open",
                      "an interrupted write left " + journal +
                          "; open the table with write access once to repair it");
    }
    load();
    return;
  }
}

Table::Table(std::unique_ptr<State> state) : state_(std::move(state)) {}
// A moved-from Table has a null state_, which the accessors dereference, so it may only be
// assigned to or destroyed.
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::~Table() = default;

// Only the address of files is kept, so the FileSystem must outlive the Table.
Table Table::open(const std::string& path, FileSystem& files) {
  auto state = std::make_unique<State>();
  state->path = path;
  state->files = &files;
  try {
    state->file = files.open(path, OpenFor::Writing);
  } catch (const IoError& error) {
    // Only a refusal of write access leads to a second try for reading. A missing file (ENOENT) or
    // one that is not regular (osError 0) is thrown on.
    if (error.osError() != EACCES && error.osError() != EROFS && error.osError() != EPERM) throw;
    state->file = files.open(path, OpenFor::Reading);
    state->fileWritable = false;
  }
  state->lockedLoad();
  // Comes after the load so that a key or encryption, which write access would not cure, is
  // reported first.
  if (!state->readOnly && !state->fileWritable) state->readOnly = kReadOnlyFile;
  return Table(std::move(state));
}

const std::string& Table::path() const { return state_->path; }
const TableInfo& Table::info() const { return state_->info; }
const Schema& Table::fields() const { return state_->header.fields; }
std::int64_t Table::recordCount() const { return state_->chain.total; }
int Table::recordSize() const { return state_->header.recordSize; }
const std::optional<std::string>& Table::readOnlyReason() const { return state_->readOnly; }

// Ignores case for A to Z only: "NAME" finds "Name", but "É" does not find "é", since bytes
// outside ASCII are compared as they are. The first match wins.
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

// Expects an index already checked against the total. With 30-byte records, slot 2 starts 60 bytes
// after the block header.
const std::uint8_t* Table::State::recordBytes(std::int64_t index) const {
  const auto [position, slot] = chain.locate(index);
  const auto& image = block(chain.blocks[position].number);
  return image.data() + detail::kBlockHeaderBytes +
         static_cast<std::size_t>(slot) * static_cast<std::size_t>(header.recordSize);
}

namespace {

const std::uint8_t* readableRecord(Table::State& s, std::int64_t index) {
  // Reloading comes before the range check because it may change the total.
  if (s.stale) s.lockedLoad();
  if (index < 0 || index >= s.chain.total)
    throw NoSuchRecord("Record " + std::to_string(index) + " does not exist: " + s.path + " has " +
                       std::to_string(s.chain.total) + " records");
  // An encrypted table has no blocks in its chain, so this must stop it before recordBytes looks
  // one up.
  if (s.header.encrypted) throw UnsupportedTable(s.path, "it is encrypted");
  return s.recordBytes(index);
}

}  // namespace

Record Table::read(std::int64_t index) const { return decode(readableRecord(*state_, index)); }

std::vector<std::uint8_t> Table::readStored(std::int64_t index) const {
  const std::uint8_t* bytes = readableRecord(*state_, index);
  // Copies the bytes out, so the result does not depend on the cached block.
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
  // The other decode reads at the layout's offsets without knowing the buffer's length, so a short
  // record has to be refused here.
  if (stored.size() != static_cast<std::size_t>(state_->header.recordSize))
    throw ValueRefused("A record of " + state_->path + " has " +
                       std::to_string(state_->header.recordSize) + " bytes, not " +
                       std::to_string(stored.size()));
  return decode(stored.data());
}

void Table::refresh() {
  State& s = *state_;
  // The stamp is compared without a lock; that only decides whether to reload, and load takes a
  // new stamp under the lock.
  if (s.stale || s.file->changeStamp() != s.stamp) s.lockedLoad();
}

void Table::setFlushEachWrite(bool flush) { state_->flushEachWrite = flush; }

// A trial run of the encoding into a scratch buffer: a value that does not fit throws from
// encodeField, and the table is not touched.
void Table::checkValue(int field, const Value& value) const {
  const auto& layout = state_->layout;
  if (field < 0 || field >= static_cast<int>(layout.size()))
    throw ValueRefused("No field number " + std::to_string(field) + " in " + state_->path);
  std::vector<std::uint8_t> scratch(static_cast<std::size_t>(layout[field].stored));
  detail::encodeField(layout[field], value, scratch.data(), *state_->codePage);
}

// One Null per field in layout order, so positions agree with those of a decoded record.
Record Table::blankRecord() const { return Record(state_->layout.size(), Null{}); }

}  // namespace kavintor::paradox
