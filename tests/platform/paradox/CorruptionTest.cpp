// SPDX-License-Identifier: Apache-2.0
// Damaged files give a clear error naming the file and the fault, never a crash, a hang or a
// read outside the buffers (the sanitizer build runs these too).
#include <gtest/gtest.h>

#include <fstream>

#include "TestTables.h"
#include "platform/paradox/detail/Header.h"

namespace kavintor::paradox {
namespace {

using testing::ScratchFolder;

// Damages scratch copies of real tables and checks how opening and reading them fails. Each
// DamageCase names a fixture, a function that spoils the copy and a part of the expected message;
// the parameterized test copies, spoils, reads all records and inspects the error. Two further
// tests stand apart: one marks a table as encrypted, the other flips the bytes of two tables one
// at a time.
const std::string kDate5 = "leonhad__paradoxdriver/src/test/resources/fields/date5.db";
const std::string kFilms = "leonhad__paradoxdriver/src/test/resources/mtdemo/FILMS.DB";

// Opening for both input and output keeps the rest of the file, where output alone would truncate
// it. The stream closes on return, so the new bytes are in the file before a table opens it.
void patch(const std::string& path, std::size_t offset, std::vector<unsigned char> bytes) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(offset));
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// The error may come from the open or from a later read, so callers put the whole call inside
// their try block.
void readAll(const std::string& path) {
  const Table table = Table::open(path);
  for (std::int64_t i = 0; i < table.recordCount(); ++i) table.read(i);
}

struct DamageCase {
  std::string name;
  std::string fixture;
  std::function<void(const std::string&)> damage;
  std::string messagePart;
};

class Damage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(Damage, IsReportedWithTheFileAndTheFault) {
  ScratchFolder folder;
  const std::string path = folder.copyFixture(GetParam().fixture, "DAMAGED.DB");
  GetParam().damage(path);
  try {
    // Only a ParadoxError is caught below; an exception of another type leaves the test body and
    // fails the case.
    readAll(path);
    FAIL() << "no error";
  } catch (const ParadoxError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().messagePart), std::string::npos) << message;
  }
}

// date5.db: header 2048 bytes, one 2 KB block holding 3 records of 8 bytes.
// FILMS.DB: header 305 bytes, chain 1-2-3-4 of 1 KB blocks, block 5 free.
INSTANTIATE_TEST_SUITE_P(
    Files, Damage,
    ::testing::Values(
        DamageCase{"TruncatedHeader", kDate5,
                   [](auto& p) { std::filesystem::resize_file(p, 1000); },
                   "header size 2048 does not fit"},
        DamageCase{"TruncatedBlock", kDate5, [](auto& p) { std::filesystem::resize_file(p, 3000); },
                   "lies outside the file"},
        DamageCase{"EmptyFile", kDate5, [](auto& p) { std::filesystem::resize_file(p, 0); },
                   "too short"},
        DamageCase{"ChainLoops", kFilms,
                   [](auto& p) {
                     // Block n starts at 305 + (n - 1) * 1024, so this is the start of block 3.
                     // Its first two bytes are the link to the next block, low byte first: 1 sends
                     // the chain 1-2-3 back to its start.
                     patch(p, 305 + 2 * 1024, {0x01, 0x00});
                   },
                   "loops back to block 1"},
        DamageCase{"ChainLeavesFile", kFilms,
                   [](auto& p) {
                     // The link of block 2 becomes 0x0040, which is 64, far past the last block of
                     // the file.
                     patch(p, 305 + 1024, {0x40, 0x00});
                   },
                   "block 64 lies outside"},
        DamageCase{"RecordSizeMismatch", kDate5,
                   [](auto& p) {
                     // The record size becomes 9, but the date and time fields take 4 bytes each,
                     // 8 in all.
                     patch(p, 0, {0x09, 0x00});
                   },
                   "does not match the fields"},
        DamageCase{"ImpossibleCount", kDate5,
                   [](auto& p) {
                     // The count is four bytes, low byte first: 0x0000FFFF is 65535.
                     patch(p, 6, {0xFF, 0xFF, 0x00, 0x00});
                   },
                   "the header counts 65535 records but the blocks hold 3"},
        DamageCase{"NegativeCount", kDate5,
                   [](auto& p) {
                     // With all 32 bits set the count is -1 as a signed number.
                     patch(p, 6, {0xFF, 0xFF, 0xFF, 0xFF});
                   },
                   "impossible record count"},
        DamageCase{"BlockClaimsTooMuch", kDate5,
                   [](auto& p) {
                     // Four bytes into the only block, its data amount becomes 0x1000, which is
                     // 4096 and more than the 2 KB block can hold.
                     patch(p, 2048 + 4, {0x00, 0x10});
                   },
                   "impossible amount of data"},
        DamageCase{"UnknownFieldType", kDate5, [](auto& p) { patch(p, 0x78, {0x33}); },
                   "unknown field type code 51"},
        DamageCase{"IndexFile", kDate5, [](auto& p) { patch(p, 4, {0x01}); }, "index file"},
        DamageCase{"UnknownVersion", kDate5, [](auto& p) { patch(p, 0x39, {0x20}); },
                   "unknown header version 32"},
        DamageCase{"BadBlockSize", kDate5, [](auto& p) { patch(p, 5, {0x00}); },
                   "block size code 0"}),
    [](const auto& info) { return info.param.name; });

// Encryption does not stop the open: the header still gives the count of 3. Reading a record and
// writing one are then refused with different exception types.
TEST(Damage, EncryptedTableOpensReadOnlyAndRefusesToRead) {
  ScratchFolder folder;
  const std::string path = folder.copyFixture(kDate5, "SECRET.DB");
  patch(path, detail::offsets::kEncryption2, {0x12, 0x34, 0x56, 0x78});
  Table table = Table::open(path);
  EXPECT_EQ(table.recordCount(), 3);
  EXPECT_EQ(table.readOnlyReason(),
            std::optional<std::string>("Table is read-only: it is encrypted"));
  EXPECT_THROW(table.read(0), UnsupportedTable);
  EXPECT_THROW(table.append({Null{}, Null{}}), ReadOnlyTable);
}

// Every single byte of two small tables, flipped in turn: opening and reading either works or
// throws our error. Under the sanitizers this also proves no read leaves its buffer.
TEST(Damage, EveryFlippedByteIsHandled) {
  ScratchFolder folder;
  for (const std::string& fixture :
       {kFilms, std::string("leonhad__paradoxdriver/src/test/resources/mtdemo/TAXRATE.DB")}) {
    const std::string path = folder.copyFixture(fixture, "FLIP.DB");
    const auto original = testing::fileBytes(path);
    int refused = 0;
    for (std::size_t at = 0; at < original.size(); ++at) {
      // XOR with 0xFF inverts all eight bits, so the byte is sure to differ from the original.
      patch(path, at, {static_cast<unsigned char>(original[at] ^ 0xFF)});
      try {
        readAll(path);
      } catch (const ParadoxError&) {
        ++refused;
      }
      // Putting the byte back keeps the damage to one byte at a time, since the same copy serves
      // the whole loop.
      patch(path, at, {original[at]});
    }
    EXPECT_GT(refused, 0) << fixture;  // the header's own checks see many of the flips
    std::filesystem::remove(path);
  }
}

}  // namespace
}  // namespace kavintor::paradox
