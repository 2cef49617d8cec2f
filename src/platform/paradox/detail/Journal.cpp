// Journal layout: magic, old file size, entry count, entries (offset, length, old bytes), then
// an FNV-1a checksum of everything before it.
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

std::uint64_t checksum(const std::vector<std::uint8_t>& bytes, std::size_t length) {
  std::uint64_t hash = kFnvOffset;
  for (std::size_t i = 0; i < length; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
  return hash;
}

void put64(std::vector<std::uint8_t>& out, std::uint64_t v) {
  const std::size_t at = out.size();
  out.resize(at + 8);
  writeU64(out.data() + at, v);
}

struct JournalContents {
  std::uint64_t originalSize = 0;
  std::vector<Patch> originals;
};

std::vector<std::uint8_t> serialize(const JournalContents& journal) {
  std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
  put64(out, journal.originalSize);
  put64(out, journal.originals.size());
  for (const auto& patch : journal.originals) {
    put64(out, patch.offset);
    put64(out, patch.bytes.size());
    out.insert(out.end(), patch.bytes.begin(), patch.bytes.end());
  }
  put64(out, checksum(out, out.size()));
  return out;
}

// Nothing when the bytes are not a complete journal.
std::optional<JournalContents> parse(const std::vector<std::uint8_t>& in) {
  if (in.size() < sizeof kMagic + 24 || !std::equal(std::begin(kMagic), std::end(kMagic), in.begin()))
    return std::nullopt;
  const std::size_t body = in.size() - 8;
  if (readU64(in.data() + body) != checksum(in, body)) return std::nullopt;
  JournalContents journal;
  std::size_t at = sizeof kMagic;
  journal.originalSize = readU64(in.data() + at);
  const std::uint64_t count = readU64(in.data() + at + 8);
  at += 16;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (body - at < 16) return std::nullopt;
    Patch patch;
    patch.offset = readU64(in.data() + at);
    const std::uint64_t length = readU64(in.data() + at + 8);
    at += 16;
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
  for (const auto& patch : patches) {
    if (patch.offset >= journal.originalSize) continue;
    const std::uint64_t length =
        std::min<std::uint64_t>(patch.bytes.size(), journal.originalSize - patch.offset);
    Patch original{patch.offset, std::vector<std::uint8_t>(length)};
    original.bytes.resize(table.readAt(patch.offset, original.bytes));
    journal.originals.push_back(std::move(original));
  }
  return journal;
}

void writeJournal(FileSystem& files, const std::string& path, const JournalContents& journal) {
  try {
    auto file = files.open(path, OpenFor::Creating);
    file->writeAt(0, serialize(journal));
    file->sync();
    files.syncDirectoryOf(path);
  } catch (...) {
    try {
      files.remove(path);
    } catch (...) {
      // The table is untouched; an incomplete journal is discarded by the next open.
    }
    throw;
  }
}

}  // namespace

std::string journalPathFor(const std::string& tablePath) { return tablePath + "-journal"; }

void commitAtomically(FileSystem& files, File& table, const std::string& tablePath,
                      const std::vector<Patch>& patches) {
  const std::string journalPath = journalPathFor(tablePath);
  const JournalContents journal = captureOriginals(table, patches);
  writeJournal(files, journalPath, journal);
  try {
    for (const auto& patch : patches) table.writeAt(patch.offset, patch.bytes);
    table.sync();
  } catch (...) {
    try {
      restore(table, journal);
      files.remove(journalPath);
    } catch (...) {
      // The journal stays; the next open rolls the table back.
    }
    throw;
  }
  files.remove(journalPath);
  files.syncDirectoryOf(journalPath);
}

bool recoverJournal(FileSystem& files, File& table, const std::string& tablePath) {
  const std::string journalPath = journalPathFor(tablePath);
  if (!files.exists(journalPath)) return false;
  const auto journal = readJournal(files, journalPath);
  if (journal) restore(table, *journal);
  files.remove(journalPath);
  files.syncDirectoryOf(journalPath);
  return journal.has_value();
}

bool hasHotJournal(FileSystem& files, const std::string& tablePath) {
  const std::string journalPath = journalPathFor(tablePath);
  return files.exists(journalPath) && readJournal(files, journalPath).has_value();
}

}  // namespace kavintor::paradox::detail
