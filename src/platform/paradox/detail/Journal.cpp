// SPDX-License-Identifier: Apache-2.0
// Journal layout: magic, old file size, entry count, entries (offset, new length, old length,
// old bytes, an FNV-1a digest of each 512-byte sector of the new bytes), then an FNV-1a checksum
// of everything before it. Sectors, because a write cut off by a power failure may leave some
// sectors of a range new and others old; each holds one or the other.
#include "platform/paradox/detail/Journal.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/paradox/Errors.h"
#include "platform/paradox/detail/Bytes.h"

namespace kavintor::paradox::detail {
namespace {

constexpr std::uint8_t kMagic[8] = {'K', 'V', 'P', 'X', 'J', 'R', 'N', '2'};
constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;
// A journal never holds more than the table's touched blocks; this bounds what we read back.
constexpr std::uint64_t kMaxJournalBytes = 1ULL << 30;
constexpr std::uint64_t kSector = 512;
// A range is a header or a block, neither larger than 64 KB.
constexpr std::uint64_t kMaxRangeBytes = 1ULL << 16;
constexpr std::uint64_t kMaxTableBytes = 1ULL << 40;
constexpr int kMaxKeptNames = 100;

std::uint64_t digest(const std::uint8_t* bytes, std::size_t length) {
  std::uint64_t hash = kFnvOffset;
  for (std::size_t i = 0; i < length; ++i) hash = (hash ^ bytes[i]) * kFnvPrime;
  return hash;
}

void put64(std::vector<std::uint8_t>& out, std::uint64_t v) {
  const std::size_t at = out.size();
  out.resize(at + 8);
  writeU64(out.data() + at, v);
}

struct Entry {
  std::uint64_t offset = 0;
  std::uint64_t newLength = 0;
  std::vector<std::uint8_t> old;          // the bytes within the old file size
  std::vector<std::uint64_t> newSectors;  // digests of the new bytes, sector by sector
};

std::uint64_t sectorsIn(std::uint64_t length) { return (length + kSector - 1) / kSector; }

std::vector<std::uint64_t> sectorDigests(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::uint64_t> digests;
  for (std::size_t at = 0; at < bytes.size(); at += kSector)
    digests.push_back(digest(bytes.data() + at, std::min<std::size_t>(kSector, bytes.size() - at)));
  return digests;
}

struct JournalContents {
  std::uint64_t originalSize = 0;
  std::vector<Entry> entries;
};

std::vector<std::uint8_t> serialize(const JournalContents& journal) {
  std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
  put64(out, journal.originalSize);
  put64(out, journal.entries.size());
  for (const Entry& entry : journal.entries) {
    put64(out, entry.offset);
    put64(out, entry.newLength);
    put64(out, entry.old.size());
    out.insert(out.end(), entry.old.begin(), entry.old.end());
    for (std::uint64_t sector : entry.newSectors) put64(out, sector);
  }
  put64(out, digest(out.data(), out.size()));
  return out;
}

bool checksumHolds(const std::vector<std::uint8_t>& in) {
  if (in.size() < 8) return false;
  const std::size_t body = in.size() - 8;
  return readU64(in.data() + body) == digest(in.data(), body);
}

// What a crash while writing the journal leaves: nothing, or the start of one of ours.
bool cutShort(const std::vector<std::uint8_t>& in) {
  const std::size_t shown = std::min(in.size(), sizeof kMagic);
  return std::equal(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(shown),
                    std::begin(kMagic)) &&
         !checksumHolds(in);
}

// Nothing when the bytes are not a whole, well-formed journal.
std::optional<JournalContents> parse(const std::vector<std::uint8_t>& in) {
  if (in.size() < sizeof kMagic + 24 ||
      !std::equal(std::begin(kMagic), std::end(kMagic), in.begin()) || !checksumHolds(in))
    return std::nullopt;
  const std::size_t body = in.size() - 8;
  JournalContents journal;
  std::size_t at = sizeof kMagic;
  journal.originalSize = readU64(in.data() + at);
  if (journal.originalSize > kMaxTableBytes) return std::nullopt;
  const std::uint64_t count = readU64(in.data() + at + 8);
  at += 16;
  for (std::uint64_t i = 0; i < count; ++i) {
    if (body - at < 24) return std::nullopt;
    Entry entry;
    entry.offset = readU64(in.data() + at);
    entry.newLength = readU64(in.data() + at + 8);
    const std::uint64_t length = readU64(in.data() + at + 16);
    at += 24;
    // The old bytes are the part of the range inside the old file, as captureOriginals takes it.
    if (length > body - at || length > entry.newLength || entry.newLength > kMaxRangeBytes ||
        entry.offset > kMaxTableBytes ||
        (length > 0 && entry.offset + length > journal.originalSize) ||
        (length < entry.newLength &&
         entry.offset + length != std::max(entry.offset, journal.originalSize)))
      return std::nullopt;
    entry.old.assign(in.begin() + static_cast<std::ptrdiff_t>(at),
                     in.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
    const std::uint64_t sectors = sectorsIn(entry.newLength);
    if ((body - at) / 8 < sectors) return std::nullopt;
    for (std::uint64_t i = 0; i < sectors; ++i, at += 8)
      entry.newSectors.push_back(readU64(in.data() + at));
    journal.entries.push_back(std::move(entry));
  }
  if (at != body) return std::nullopt;
  return journal;
}

std::vector<std::uint8_t> readJournal(FileSystem& files, const std::string& tablePath,
                                      const std::string& path) {
  std::unique_ptr<File> file;
  try {
    file = files.open(path, OpenFor::Private);
  } catch (const FileOfAnotherUser& error) {
    throw JournalOfAnotherUser(tablePath, path, error.owner());
  } catch (const NotAPlainFile&) {
    throw JournalRefused(tablePath, path);
  }
  const std::uint64_t size = file->size();
  std::vector<std::uint8_t> bytes(std::min(size, kMaxJournalBytes + 1));
  bytes.resize(file->readAt(0, bytes));
  return bytes;
}

void restore(File& table, const JournalContents& journal) {
  for (const auto& entry : journal.entries) table.writeAt(entry.offset, entry.old);
  table.truncate(journal.originalSize);
  table.sync();
}

JournalContents captureOriginals(File& table, const std::vector<Patch>& patches) {
  JournalContents journal;
  journal.originalSize = table.size();
  for (const auto& patch : patches) {
    Entry entry{patch.offset, patch.bytes.size(), {}, sectorDigests(patch.bytes)};
    const std::uint64_t length =
        patch.offset >= journal.originalSize
            ? 0
            : std::min<std::uint64_t>(patch.bytes.size(), journal.originalSize - patch.offset);
    entry.old.resize(length);
    entry.old.resize(table.readAt(patch.offset, entry.old));
    journal.entries.push_back(std::move(entry));
  }
  return journal;
}

enum class TableState { Finished, Interrupted, Foreign };

// Whether the sector starting at `at` of the entry's range holds its new bytes, its old ones,
// or neither. Past the old end of the file, where playing back cuts the file off, the old state
// is no bytes at all or the zero bytes of a file extended before its data was written; any
// other bytes there are another table's.
struct SectorState {
  bool isNew;
  bool isOld;
};

SectorState sectorState(const Entry& entry, const std::vector<std::uint8_t>& now,
                        std::uint64_t at) {
  const auto begin = [&](const auto& bytes, std::uint64_t offset) {
    return bytes.begin() + static_cast<std::ptrdiff_t>(offset);
  };
  const std::uint64_t end = std::min(at + kSector, entry.newLength);
  const bool isNew =
      now.size() >= end && digest(now.data() + at, end - at) == entry.newSectors[at / kSector];
  const std::uint64_t oldEnd = std::clamp<std::uint64_t>(entry.old.size(), at, end);
  const bool oldBytesThere =
      oldEnd == at || (now.size() >= oldEnd &&
                       std::equal(begin(entry.old, at), begin(entry.old, oldEnd), begin(now, at)));
  const std::uint64_t pastFrom = std::min<std::uint64_t>(oldEnd, now.size());
  const std::uint64_t pastTo = std::clamp<std::uint64_t>(now.size(), pastFrom, end);
  const bool isOld = oldBytesThere && std::all_of(begin(now, pastFrom), begin(now, pastTo),
                                                  [](std::uint8_t byte) { return byte == 0; });
  return {isNew, isOld};
}

// How the table stands to the journal. A write only ever writes the journal's ranges, extending
// the file at most to their end, so anything else means another table now has the name.
TableState stateOf(File& table, const JournalContents& journal) {
  const std::uint64_t size = table.size();
  std::uint64_t end = journal.originalSize;
  for (const auto& entry : journal.entries) end = std::max(end, entry.offset + entry.newLength);
  if (size < journal.originalSize || size > end) return TableState::Foreign;
  bool allNew = true;
  for (const auto& entry : journal.entries) {
    std::vector<std::uint8_t> now(entry.newLength);
    now.resize(table.readAt(entry.offset, now));
    for (std::uint64_t at = 0; at < entry.newLength; at += kSector) {
      const auto [isNew, isOld] = sectorState(entry, now, at);
      if (!isNew && !isOld) return TableState::Foreign;
      allNew = allNew && isNew;
    }
  }
  return allNew ? TableState::Finished : TableState::Interrupted;
}

[[noreturn]] void keepAside(FileSystem& files, const std::string& tablePath,
                            const std::string& path) {
  for (int n = 1; n <= kMaxKeptNames; ++n) {
    const std::string kept = path + "-kept" + (n == 1 ? "" : "-" + std::to_string(n));
    try {
      files.publish(path, kept);
    } catch (const IoError& error) {
      if (error.osError() == EEXIST) continue;
      throw;
    }
    files.syncDirectoryOf(kept);
    throw JournalKeptAside(tablePath, path, kept);
  }
  throw IoError(path, "keep", "too many journals were kept beside it already");
}

void removeQuietly(FileSystem& files, const std::string& path) {
  try {
    files.remove(path);
  } catch (...) {
    // What is left is cut short or finished; the next write or open removes it.
  }
}

}  // namespace

namespace {

// A journal an earlier build left beside the table file under the name of a link to it, found
// when the table is opened by another name. Only journals are looked at closely, so a large
// folder costs one listing.
std::string journalOfALinkBeside(FileSystem& files, const std::string& file) {
  namespace fs = std::filesystem;
  constexpr std::string_view kSuffix = "-journal";
  std::error_code error;
  for (fs::directory_iterator it(fs::path(file).parent_path(), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().string();
    if (name.size() <= kSuffix.size() || !name.ends_with(kSuffix)) continue;
    const std::string link = name.substr(0, name.size() - kSuffix.size());
    std::error_code ignored;
    if (!fs::is_symlink(link, ignored)) continue;
    try {
      if (files.resolve(link) == file) return name;
    } catch (const IoError&) {
      // a link that leads nowhere is no way to this table
    }
  }
  return {};
}

}  // namespace

JournalNames journalNamesFor(FileSystem& files, const std::string& tablePath) {
  const std::string file = files.resolve(tablePath);
  JournalNames names{tablePath, file + std::string(kJournalEnding), {}};
  // Only a link as the last part of the name puts a journal named after it somewhere else.
  const std::filesystem::path given(tablePath);
  const std::filesystem::path folder = given.has_parent_path() ? given.parent_path() : ".";
  if ((std::filesystem::path(files.resolve(folder.string())) / given.filename()).string() != file)
    names.byLink = tablePath + "-journal";
  else
    names.byLink = journalOfALinkBeside(files, file);
  return names;
}

void commitAtomically(FileSystem& files, File& table, const JournalNames& names,
                      const std::vector<Patch>& patches, bool flush) {
  const JournalContents journal = captureOriginals(table, patches);
  const std::string& journalPath = names.journal;
  const std::string& tablePath = names.table;
  std::unique_ptr<File> journalFile;
  try {
    journalFile = files.open(journalPath, OpenFor::Creating);
  } catch (const IoError& error) {
    if (error.osError() == EEXIST) throw JournalRefused(tablePath, journalPath);
    throw;
  }
  try {
    journalFile->writeAt(0, serialize(journal));
    if (flush) journalFile->sync();
    journalFile.reset();
    if (flush) files.syncDirectoryOf(journalPath);
  } catch (...) {
    journalFile.reset();
    removeQuietly(files, journalPath);  // the table is untouched
    throw;
  }
  try {
    for (const auto& patch : patches) table.writeAt(patch.offset, patch.bytes);
    if (flush) table.sync();
  } catch (...) {
    try {
      restore(table, journal);
      files.remove(journalPath);
    } catch (...) {
      // The journal stays; the next write or open rolls the table back.
    }
    throw;
  }
  // Removing the journal commits. A journal that outlives this (the removal failed, or the
  // power went first) holds only new bytes in the table and is recognised as finished.
  removeQuietly(files, journalPath);
}

namespace {

bool recoverOne(FileSystem& files, File& table, const std::string& tablePath,
                const std::string& journalPath) {
  if (journalPath.empty() || !files.exists(journalPath)) return false;
  const auto bytes = readJournal(files, tablePath, journalPath);
  const auto journal = parse(bytes);
  if (!journal) {
    if (!cutShort(bytes)) keepAside(files, tablePath, journalPath);
  } else {
    switch (stateOf(table, *journal)) {
      case TableState::Finished: break;
      case TableState::Interrupted: restore(table, *journal); break;
      case TableState::Foreign: keepAside(files, tablePath, journalPath);
    }
  }
  files.remove(journalPath);
  return true;
}

bool isHot(FileSystem& files, const std::string& tablePath, const std::string& journalPath) {
  return !journalPath.empty() && files.exists(journalPath) &&
         parse(readJournal(files, tablePath, journalPath)).has_value();
}

}  // namespace

// The journal under the file's own name is the newer: a build that wrote the one under a link's
// name never looked for it there.
bool recoverJournal(FileSystem& files, File& table, const JournalNames& names) {
  const bool own = recoverOne(files, table, names.table, names.journal);
  const bool byLink = recoverOne(files, table, names.table, names.byLink);
  return own || byLink;
}

bool journalExists(FileSystem& files, const JournalNames& names) {
  return files.exists(names.journal) || (!names.byLink.empty() && files.exists(names.byLink));
}

std::optional<std::string> hotJournal(FileSystem& files, const JournalNames& names) {
  for (const std::string* name : {&names.journal, &names.byLink})
    if (isHot(files, names.table, *name)) return *name;
  return std::nullopt;
}

}  // namespace kavintor::paradox::detail
