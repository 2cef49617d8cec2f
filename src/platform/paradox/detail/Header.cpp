// SPDX-License-Identifier: Apache-2.0
// Table header layout (see the comment in Header.h).
#include "platform/paradox/detail/Header.h"

#include <algorithm>

#include "platform/paradox/Errors.h"
#include "platform/paradox/FieldType.h"
#include "platform/paradox/detail/Bytes.h"
#include "platform/paradox/detail/CodePage.h"

namespace kavintor::paradox::detail {
namespace {

// Checks and reads the header at the start of a table file, and lays out a new one. Reading takes
// two steps: headerSizeOf judges the first bytes and returns the full length, then parseHeader
// takes exactly that many bytes and fills a Header. The Header keeps the raw bytes beside the
// parsed values, and storeCounters copies changed counters back into them. buildHeader works
// without a Header, but must place the field list and names where parseHeader and parseFieldNames
// look for them.
constexpr int kKeyedTable = 0;
constexpr int kPlainTable = 2;
// File types up to this one, other than the two table types, are reported as index files.
constexpr int kLastIndexFileType = 8;
constexpr int kOldestVersion = 0x03;   // Paradox 3.0
constexpr int kNewestVersion = 0x0C;   // Paradox 7
constexpr int kFirst4xVersion = 0x05;  // 4.x tables carry the 0x58-0x77 extension
constexpr int kBlockUnit = 1024;
// The code counts units of 1024 bytes, so the largest block is 32768 bytes.
constexpr int kMaxBlockSizeCode = 32;
constexpr int kBlockHeaderSize = 6;
constexpr int kMaxFieldNameBytes = 25;
// Bytes reserved for the table name: 79 before Paradox 7, 261 from it on.
constexpr int kTableNameBytesOld = 79;
constexpr int kTableNameBytes7 = 261;
// Run-time pointers in the header: 4 bytes each.
constexpr int kPointerBytes = 4;
constexpr int kHeaderUnit = 2048;
// This value is not zero, so on 4.x and later tables a nonzero encryption1 says nothing;
// parseHeader tests encryption2 there.
constexpr std::uint32_t kNoEncryption4x = 0xFF00FF00;  // encryption1 of unencrypted 4.x+ tables
constexpr std::uint16_t kDbMarker = 0x0F1F;            // bytes 0x3E-0x3F of every .DB header
constexpr std::uint8_t kDbMarker56 = 0x20;             // byte 0x56 of every .DB header

// The offset counts from the start of the file, which is also the start of the header.
[[noreturn]] void corrupt(const std::string& path, std::uint64_t offset, const std::string& what) {
  throw CorruptTable(path, offset, what);
}

// Also the smallest header size headerSizeOf accepts for the version, since the list follows the
// fixed part directly.
int fieldListOffset(int version) {
  return version >= kFirst4xVersion ? offsets::kExtendedEnd : offsets::kCommonEnd;
}

int tableNameBytes(int version) {
  return version >= kNewestVersion ? kTableNameBytes7 : kTableNameBytesOld;
}

// Reads one two-byte entry, type code then size. The name stays empty until parseFieldNames fills
// it; `at` serves the error messages.
FieldSpec parseFieldInfo(const std::string& path, const std::uint8_t* info, int at) {
  const auto type = fieldTypeFromCode(info[0]);
  if (!type) corrupt(path, at, "unknown field type code " + std::to_string(info[0]));
  const int size = info[1];
  // Zero means the type has no fixed size, so the size byte decides. A size byte of 0 is then
  // accepted for Bcd alone.
  const int fixed = fixedFieldSize(*type);
  if (fixed != 0 && size != fixed)
    corrupt(path, at + 1,
            std::string("field of type ") + fieldTypeLetter(*type) + " has size " +
                std::to_string(size));
  if (fixed == 0 && size == 0 && *type != FieldType::Bcd) corrupt(path, at + 1, "field size 0");
  return FieldSpec{"", *type, size};
}

void parseFieldNames(const std::string& path, std::span<const std::uint8_t> bytes, Header& h) {
  const int count = static_cast<int>(h.fields.size());
  // Skips the field list, one pointer, one pointer per field and the table name. For a Paradox 7
  // table with 3 fields that is 120 + 6 + 4 + 12 + 261 = 403.
  std::size_t at = static_cast<std::size_t>(fieldListOffset(h.version) + count * 2 + kPointerBytes +
                                            count * kPointerBytes + tableNameBytes(h.version));
  const CodePage& codePage = CodePage::forTable(h.codePage, h.sortOrder);
  for (auto& field : h.fields) {
    const std::size_t start = at;
    while (at < bytes.size() && bytes[at] != 0) ++at;
    // Also catches a starting position already past the end, because the loop above then does not
    // run.
    if (at >= bytes.size()) corrupt(path, start, "field names run past the header");
    field.name = codePage.decode(bytes.subspan(start, at - start));
    ++at;
  }
}

}  // namespace

// Changing a counter in the struct leaves `bytes` as it was, so this has to run before the bytes
// are written to the file.
void Header::storeCounters() {
  std::uint8_t* p = bytes.data();
  writeU32(p + offsets::kRecordCount, static_cast<std::uint32_t>(recordCount));
  writeU16(p + offsets::kBlocksInUse, blocksInUse);
  // Must compare before the file block count is overwritten below. If both stored values are 5 and
  // the file grows to 6 blocks, both become 6; a stored maximum of 9 beside 5 stays 9.
  if (readU16(p + offsets::kMaxBlocks) == readU16(p + offsets::kFileBlocks))
    writeU16(p + offsets::kMaxBlocks, fileBlocks);
  writeU16(p + offsets::kFileBlocks, fileBlocks);
  writeU16(p + offsets::kFirstBlock, firstBlock);
  writeU16(p + offsets::kLastBlock, lastBlock);
  writeU16(p + offsets::kFirstFreeBlock, firstFreeBlock);
  writeU32(p + offsets::kAutoIncrement, static_cast<std::uint32_t>(autoIncrement));
}

int headerSizeOf(const std::string& path, std::span<const std::uint8_t> start,
                 std::uint64_t fileSize) {
  if (start.size() < static_cast<std::size_t>(kMinimumHeader))
    throw NotAParadoxTable(path, "the file is too short for a table header");
  const int fileType = start[offsets::kFileType];
  // The type is tested before the version, so an index file is reported as such whatever its
  // version byte holds.
  if (fileType != kKeyedTable && fileType != kPlainTable) {
    if (fileType <= kLastIndexFileType) throw NotAParadoxTable(path, "it is an index file");
    throw NotAParadoxTable(path, "unknown file type " + std::to_string(fileType));
  }
  const int version = start[offsets::kVersion];
  if (version < kOldestVersion || version > kNewestVersion)
    throw UnsupportedTable(path, "unknown header version " + std::to_string(version));
  const int headerSize = readU16(start.data() + offsets::kHeaderSize);
  // The lower bound guarantees that the fixed fields of this version lie inside the header: a
  // Paradox 7 header of 100 bytes is refused, as 120 are needed.
  if (headerSize < fieldListOffset(version) || static_cast<std::uint64_t>(headerSize) > fileSize)
    corrupt(path, offsets::kHeaderSize,
            "header size " + std::to_string(headerSize) + " does not fit the file of " +
                std::to_string(fileSize) + " bytes");
  return headerSize;
}

// The length of `bytes` is taken as the header size, and the fixed fields below 0x58 are read
// without a length check, so pass at least kMinimumHeader bytes, normally the count headerSizeOf
// returned.
Header parseHeader(const std::string& path, std::span<const std::uint8_t> bytes) {
  Header h;
  h.bytes.assign(bytes.begin(), bytes.end());
  const std::uint8_t* p = bytes.data();
  h.headerSize = static_cast<int>(bytes.size());
  h.recordSize = readU16(p + offsets::kRecordSize);
  h.fileType = p[offsets::kFileType];
  h.version = p[offsets::kVersion];
  const int blockCode = p[offsets::kBlockSizeCode];
  if (blockCode < 1 || blockCode > kMaxBlockSizeCode)
    corrupt(path, offsets::kBlockSizeCode, "block size code " + std::to_string(blockCode));
  h.blockSize = blockCode * kBlockUnit;
  // A block starts with its own 6-byte header, so a 4096-byte block holds a record of at most 4090
  // bytes.
  if (h.recordSize < 1 || h.recordSize > h.blockSize - kBlockHeaderSize)
    corrupt(path, offsets::kRecordSize,
            "record size " + std::to_string(h.recordSize) + " does not fit a block of " +
                std::to_string(h.blockSize));
  const std::uint32_t records = readU32(p + offsets::kRecordCount);
  if (records > 0x7FFFFFFF) corrupt(path, offsets::kRecordCount, "impossible record count");
  h.recordCount = records;
  h.blocksInUse = readU16(p + offsets::kBlocksInUse);
  h.fileBlocks = readU16(p + offsets::kFileBlocks);
  h.firstBlock = readU16(p + offsets::kFirstBlock);
  h.lastBlock = readU16(p + offsets::kLastBlock);
  h.firstFreeBlock = readU16(p + offsets::kFirstFreeBlock);
  h.autoIncrement = readI32(p + offsets::kAutoIncrement);
  h.keyFields = readI16(p + offsets::kKeyFieldCount);
  h.sortOrder = p[offsets::kSortOrder];
  const bool extended = h.version >= kFirst4xVersion;
  // Guards the reads of the code page and encryption2 below, which lie beyond the 0x58 bytes of a
  // 3.x header.
  if (extended && h.headerSize < offsets::kExtendedEnd)
    corrupt(path, offsets::kHeaderSize, "header too short for its version");
  h.codePage = extended ? readU16(p + offsets::kCodePage) : 0;
  h.encrypted =
      extended ? readU32(p + offsets::kEncryption2) != 0 : readU32(p + offsets::kEncryption1) != 0;

  const int count = readI16(p + offsets::kFieldCount);
  const int listAt = fieldListOffset(h.version);
  // Keeps the loop below inside the header. The count is read as signed, so a value with its top
  // bit set fails the first test.
  if (count < 1 || listAt + count * 2 > h.headerSize)
    corrupt(path, offsets::kFieldCount, "impossible field count " + std::to_string(count));
  if (h.keyFields < 0 || h.keyFields > count)
    corrupt(path, offsets::kKeyFieldCount, "impossible key field count");
  int total = 0;
  for (int i = 0; i < count; ++i) {
    const int at = listAt + 2 * i;
    h.fields.push_back(parseFieldInfo(path, p + at, at));
    total += storedFieldSize(h.fields.back().type, h.fields.back().size);
  }
  // layoutOf adds up the same sizes to place the fields, so a mismatch would put fields at wrong
  // offsets or beyond the record.
  if (total != h.recordSize)
    corrupt(path, offsets::kRecordSize,
            "record size " + std::to_string(h.recordSize) + " does not match the fields (" +
                std::to_string(total) + " bytes)");
  // Comes last because it needs the version, code page, sort order and number of fields already
  // set.
  parseFieldNames(path, bytes, h);
  return h;
}

// Measures everything first, since the buffer size depends on the names, then fills the buffer.
// Nothing is written to disk here.
std::vector<std::uint8_t> buildHeader(const std::string& path, const Schema& schema, int codePage,
                                      int blockSize) {
  const CodePage& page = CodePage::forTable(codePage, 0);
  const bool ansi = codePage == 1252;
  // The sort orders the engine records for its "ANSI INTL" and "ascii" language drivers.
  const std::uint8_t sortOrder = ansi ? 0x62 : 0x00;
  const std::string sortName = ansi ? "ANSIINTL" : "ascii";

  std::vector<std::string> names;
  int recordSize = 0;
  for (const auto& field : schema) {
    auto name = page.encode(field.name);
    // The limit applies to encoded bytes, not UTF-8 length. A NUL inside would end the name early
    // when parseFieldNames reads it.
    if (!name || name->empty() || name->size() > kMaxFieldNameBytes ||
        name->find('\0') != std::string::npos)
      throw ValueRefused("Field name '" + field.name + "' cannot be stored in code page " +
                         std::to_string(codePage) + " (1 to 25 characters)");
    names.push_back(*name);
    recordSize += storedFieldSize(field.type, field.size);
  }
  const int count = static_cast<int>(schema.size());
  // Has to match the position parseFieldNames computes for the newest version.
  const int namesAt = offsets::kExtendedEnd + count * 2 + kPointerBytes + count * kPointerBytes;
  int namesEnd = namesAt + kTableNameBytes7;
  for (const auto& name : names) namesEnd += static_cast<int>(name.size()) + 1;
  const int numbersAt = namesEnd;
  // After the names come a two-byte number per field and the sort order name with its NUL. With
  // fields ID, Name and City and "ascii", the names start at 403 and end at 416, and 416 + 6 + 6 =
  // 428 bytes are used.
  const int used = numbersAt + count * 2 + static_cast<int>(sortName.size()) + 1;
  // Rounds up to a multiple of 2048: 428 gives 2048, and 2049 would give 4096.
  const int headerSize = (used + kHeaderUnit - 1) / kHeaderUnit * kHeaderUnit;

  // The zero fill supplies the empty counters, the pointers, encryption2 and the NUL after each
  // string copied in below.
  std::vector<std::uint8_t> h(static_cast<std::size_t>(headerSize), 0);
  std::uint8_t* p = h.data();
  writeU16(p + offsets::kRecordSize, static_cast<std::uint16_t>(recordSize));
  writeU16(p + offsets::kHeaderSize, static_cast<std::uint16_t>(headerSize));
  p[offsets::kFileType] = kPlainTable;
  // 4096 becomes code 4. For parseHeader to get the same size back, blockSize must be a multiple
  // of 1024 and at most 32768.
  p[offsets::kBlockSizeCode] = static_cast<std::uint8_t>(blockSize / kBlockUnit);
  writeU16(p + offsets::kFieldCount, static_cast<std::uint16_t>(count));
  writeU32(p + offsets::kEncryption1, kNoEncryption4x);
  p[offsets::kSortOrder] = sortOrder;
  p[0x2D] = 1;  // header change counters: a fresh header has been written once
  p[0x2E] = 1;
  p[offsets::kVersion] = kNewestVersion;
  writeU16(p + 0x3E, kDbMarker);
  writeU16(p + 0x51, static_cast<std::uint16_t>(used));  // bytes of the header in use
  p[0x56] = kDbMarker56;
  writeU16(p + 0x58, 0x0100 | kNewestVersion);  // file version ids
  writeU16(p + 0x5A, 0x0100 | kNewestVersion);
  writeU16(p + 0x64, static_cast<std::uint16_t>(count + 1));  // highest field id
  // Position of the field numbers, counted from 0x58: 416 - 88 = 328 in the example above.
  writeU16(p + 0x66, static_cast<std::uint16_t>(numbersAt - offsets::kCommonEnd));
  writeU16(p + offsets::kCodePage, static_cast<std::uint16_t>(codePage));
  p[0x6C] = 1;
  p[0x6D] = 1;
  writeU16(p + 0x6E, static_cast<std::uint16_t>(used - 97));  // as in the engine's own headers
  writeU16(p + 0x70, 1);
  for (int i = 0; i < count; ++i) {
    // For types of fixed size the schema must carry that size, or parseFieldInfo rejects the
    // header when it is read.
    p[offsets::kExtendedEnd + 2 * i] = static_cast<std::uint8_t>(schema[i].type);
    p[offsets::kExtendedEnd + 2 * i + 1] = static_cast<std::uint8_t>(schema[i].size);
  }
  // Without a slash, find_last_of returns npos, and adding 1 wraps to 0, so the whole path is the
  // name.
  std::string tableName = path.substr(path.find_last_of('/') + 1);
  auto encodedName = page.encode(tableName);
  // Cutting at 260 bytes leaves at least one zero in the 261-byte area. A name the code page
  // cannot express is replaced by a fixed one.
  tableName = encodedName ? encodedName->substr(0, kTableNameBytes7 - 1) : "TABLE.DB";
  std::copy(tableName.begin(), tableName.end(), p + namesAt);
  int at = namesAt + kTableNameBytes7;
  for (const auto& name : names) {
    std::copy(name.begin(), name.end(), p + at);
    // The extra 1 steps over a zero byte from the fill, which ends the name.
    at += static_cast<int>(name.size()) + 1;
  }
  // Field numbers start at 1 and follow the schema's order.
  for (int i = 0; i < count; ++i)
    writeU16(p + numbersAt + 2 * i, static_cast<std::uint16_t>(i + 1));
  std::copy(sortName.begin(), sortName.end(), p + numbersAt + 2 * count);
  return h;
}

}  // namespace kavintor::paradox::detail
