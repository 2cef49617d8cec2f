// Journal layout: magic, old file size, digest of the new bytes, entry count, entries (offset,
// new length, old length, old bytes), then an FNV-1a checksum of everything before it.
#include "platform/paradox/detail/Journal.h"

#include <algorithm>
#include <optional>

#include "platform/paradox/Errors.h"
#include "platform/paradox/detail/Bytes.h"

namespace kavintor::paradox::detail {
namespace {

constexpr std::uint8_t kMagic[8] = {'K', 'V', 'P', 'X', 'J', 'R', 'N', '1'};
constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;
// A journal never holds more than the table's touched blocks; this bounds what we read back.
constexpr std::uint64_t kMaxJournalBytes = 1ULL << 30;

std::uint64_t mix(std::uint64_t hash, const std::uint8_t* bytes, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
  return hash;
}

std::uint64_t checksum(const std::vector<std::uint8_t>& bytes, std::size_t length) {
  return mix(kFnvOffset, bytes.data(), length);
}

void put64(std::vector<std::uint8_t>& out, std::uint64_t v) {
  const std::size_t at = out.size();
  out.resize(at + 8);
  writeU64(out.data() + at, v);
}

struct JournalContents {
  std::uint64_t originalSize = 0;
  std::uint64_t newDigest = 0;
  std::vector<std::uint64_t> newLengths;  // per entry: bytes the write puts there
  std::vector<Patch> originals;
};

std::uint64_t digestOf(const std::vector<Patch>& patches) {
  std::uint64_t hash = kFnvOffset;
  for (const auto& patch : patches) hash = mix(hash, patch.bytes.data(), patch.bytes.size());
  return hash;
}

std::vector<std::uint8_t> serialize(const JournalContents& journal) {
  std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
  put64(out, journal.originalSize);
  put64(out, journal.newDigest);
  put64(out, journal.originals.size());
  for (std::size_t i = 0; i < journal.originals.size(); ++i) {
    const Patch& patch = journal.originals[i];
    put64(out, patch.offset);
    put64(out, journal.newLengths[i]);
    put64(out, patch.bytes.size());
    out.insert(out.end(), patch.bytes.begin(), patch.bytes.end());
  }
  put64(out, checksum(out, out.size()));
  return out;
}

// Nothing when the bytes are not a complete journal.
std::optional<JournalContents> parse(const std::vector<std::uint8_t>& in) {
  if (in.size() < sizeof kMagic + 32 || !std::equal(std::begin(kMagic), std::end(kMagic), in.begin()))
    return std::nullopt;
  const std::size_t body = in.size() - 8;
  if (readU64(in.data() + body) != checksum(in, body)) return std::nullopt;
  JournalContents journal;
  std::size_t at = sizeof kMagic;
  journal.originalSize = readU64(in.data() + at);
  journal.newDigest = readU64(in.data() + at + 8);
  const std::uint64_t count = readU64(in.data() + at + 16);
  at += 24;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (body - at < 24) return std::nullopt;
    Patch patch;
    patch.offset = readU64(in.data() + at);
    journal.newLengths.push_back(readU64(in.data() + at + 8));
    const std::uint64_t length = readU64(in.data() + at + 16);
    at += 24;
    if (length > body - at) return std::nullopt;
    patch.bytes.assign(in.begin() + static_cast<std::ptrdiff_t>(at),
                       in.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
    journal.originals.push_back(std::move(patch));
  }
  if (at != body) return std::nullopt;
  return journal;
}

std::optional<JournalContents> readJournal(FileSystem& files, const std::string& path) {
  auto file = files.open(path, OpenFor::Reading);
  const std::uint64_t size = file->size();
  if (size > kMaxJournalBytes) return std::nullopt;
  std::vector<std::uint8_t> bytes(size);
  bytes.resize(file->readAt(0, bytes));
  return parse(bytes);
}

void restore(File& table, const JournalContents& journal) {
  for (const auto& patch : journal.originals) table.writeAt(patch.offset, patch.bytes);
  table.truncate(journal.originalSize);
  table.sync();
}

JournalContents captureOriginals(File& table, const std::vector<Patch>& patches) {
  JournalContents journal;
  journal.originalSize = table.size();
  journal.newDigest = digestOf(patches);
  for (const auto& patch : patches) {
    journal.newLengths.push_back(patch.bytes.size());
    const std::uint64_t length =
        patch.offset >= journal.originalSize
            ? 0
            : std::min<std::uint64_t>(patch.bytes.size(), journal.originalSize - patch.offset);
    Patch original{patch.offset, std::vector<std::uint8_t>(length)};
    original.bytes.resize(table.readAt(patch.offset, original.bytes));
    journal.originals.push_back(std::move(original));
  }
  return journal;
}

// True when the table already holds every byte the journaled write was to put there.
bool writeFinished(File& table, const JournalContents& journal) {
  std::vector<Patch> current;
  for (std::size_t i = 0; i < journal.originals.size(); ++i) {
    Patch patch{journal.originals[i].offset, std::vector<std::uint8_t>(journal.newLengths[i])};
    if (table.readAt(patch.offset, patch.bytes) != patch.bytes.size()) return false;
    current.push_back(std::move(patch));
  }
  return digestOf(current) == journal.newDigest;
}

// Opens the journal, making a newly created one's directory entry durable before use.
std::unique_ptr<File> openJournal(FileSystem& files, const std::string& path) {
  const bool fresh = !files.exists(path);
  auto file = files.open(path, OpenFor::Reusing);
  if (fresh) files.syncDirectoryOf(path);
  return file;
}

}  // namespace

std::string journalPathFor(const std::string& tablePath) { return tablePath + "-journal"; }

void commitAtomically(FileSystem& files, File& table, const std::string& tablePath,
                      const std::vector<Patch>& patches, bool flush) {
  const JournalContents journal = captureOriginals(table, patches);
  const auto serialized = serialize(journal);
  auto journalFile = openJournal(files, journalPathFor(tablePath));
  journalFile->writeAt(0, serialized);
  journalFile->truncate(serialized.size());
  if (flush) journalFile->sync();
  try {
    for (const auto& patch : patches) table.writeAt(patch.offset, patch.bytes);
    if (flush) table.sync();
  } catch (...) {
    try {
      restore(table, journal);
      journalFile->truncate(0);
    } catch (...) {
      // The journal stays; the next write or open rolls the table back.
    }
    throw;
  }
  // Emptying the journal commits; it needs no flush, since a journal whose new bytes are all
  // in the table is recognised as finished.
  journalFile->truncate(0);
}

bool recoverJournal(FileSystem& files, File& table, const std::string& tablePath) {
  const std::string journalPath = journalPathFor(tablePath);
  if (!files.exists(journalPath)) return false;
  const auto journal = readJournal(files, journalPath);
  const bool rollBack = journal && !writeFinished(table, *journal);
  if (rollBack) restore(table, *journal);
  files.open(journalPath, OpenFor::Writing)->truncate(0);
  return rollBack;
}

void removeEmptyJournal(FileSystem& files, const std::string& tablePath) {
  const std::string journalPath = journalPathFor(tablePath);
  if (files.exists(journalPath) && files.open(journalPath, OpenFor::Reading)->size() == 0)
    files.remove(journalPath);
}

bool hasHotJournal(FileSystem& files, const std::string& tablePath) {
  const std::string journalPath = journalPathFor(tablePath);
  return files.exists(journalPath) && readJournal(files, journalPath).has_value();
}

}  // namespace kavintor::paradox::detail
