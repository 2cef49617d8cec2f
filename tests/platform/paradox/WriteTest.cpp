// SPDX-License-Identifier: Apache-2.0
// Writing: values round-trip exactly, refused values leave the table as it was, the block
// moves (split, free list, first block refill) keep the table equal to a plain list of records,
// and header bytes we do not own stay untouched.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "TestTables.h"
#include "platform/paradox/detail/Header.h"

namespace kavintor::paradox {
namespace {

using testing::recordText;
using testing::ScratchFolder;
using testing::siteRecord;
using testing::siteSchema;
using testing::tableText;

// Exercises table writing against real files in scratch folders: creating, appending, inserting,
// updating, removing and adding a field. The tests compare the table with data kept outside the
// engine, such as generated records, a plain vector or the file's raw bytes, and many of them open
// the file a second time so that the check covers what reached the disk and not only the state of
// the writing object. Refusals are checked both for the exception and for what they leave behind.
TEST(Write, SiteTableRoundTripsEveryValueThroughAReopen) {
  ScratchFolder folder;
  const std::string path = folder.file("SITES.DB");
  std::vector<std::string> expected;
  {
    Table table = Table::create(path, siteSchema());
    // 33 bytes of text (30 + 1 + 1 + 1), 31 numbers of 8 bytes, 4 each for date and time, and 1
    // for the logical: 33 + 248 + 8 + 1 = 290.
    EXPECT_EQ(table.recordSize(), 290);
    for (int n = 0; n < 40; ++n) {
      table.append(siteRecord(n));
      // The expected text comes from the generator, not from the table, so an error made while
      // storing cannot hide in it.
      expected.push_back(recordText(siteRecord(n)));
    }
    EXPECT_EQ(tableText(table), expected);
  }
  // The writing table has gone out of scope by now, so this one has only the file to go by.
  const Table reopened = Table::open(path);
  // No options were passed to create, so this version and code page are its defaults.
  EXPECT_EQ(reopened.info().version, 12);
  EXPECT_EQ(reopened.info().codePage, 1252);
  EXPECT_FALSE(reopened.isReadOnly());
  // siteSchema gives size 0 for fixed-width types, while a stored table reports their real width;
  // the zeros are filled in before comparing.
  Schema stored = siteSchema();
  for (auto& f : stored)
    if (f.size == 0) f.size = fixedFieldSize(f.type);
  EXPECT_EQ(reopened.fields(), stored);
  EXPECT_EQ(tableText(reopened), expected);
  // Exact values, not only their text: nulls stay nulls and zeros stay zeros.
  EXPECT_EQ(reopened.read(5), siteRecord(5));
  // Record 3 has a null address because 3 % 7 == 3, and record 0 a longitude of 0.0 because 0 % 5
  // == 0.
  EXPECT_TRUE(isNull(reopened.read(3)[0]));
  EXPECT_EQ(std::get<double>(reopened.read(0)[3]), 0.0);
}

TEST(Write, CreateRefusesAnExistingFile) {
  ScratchFolder folder;
  const std::string path = folder.file("SITES.DB");
  Table::create(path, siteSchema());
  EXPECT_THROW(Table::create(path, siteSchema()), IoError);
}

// A table is only writable where its journal can be made beside it: a name that leaves no room
// for the journal's is refused when the table would be created, not at its first write.
TEST(Write, CreateRefusesANameThatLeavesNoRoomForTheJournal) {
  ScratchFolder folder;
  // With a NAME_MAX of 255, as on Linux, this is 255 - 8 = 247. The name that fits has 244 letters
  // plus ".DB"; the one refused below has one letter more, so its journal's name would need 256.
  const std::size_t longest = NAME_MAX - std::string("-journal").size();
  const std::string fits = folder.file(std::string(longest - 3, 'a') + ".DB");
  {
    Table table = Table::create(fits, siteSchema());
    table.append(siteRecord(1));
    table.appendField({"Scene", FieldType::Long, 0});  // rebuilt beside it, under a longer name
    EXPECT_EQ(table.recordCount(), 1);
    EXPECT_EQ(table.fields().size(), 39u);
  }
  const std::string tooLong = folder.file(std::string(longest - 2, 'b') + ".DB");
  try {
    Table::create(tooLong, siteSchema());
    // ADD_FAILURE does not leave the test, so the check that no file remains still runs.
    ADD_FAILURE() << "a table whose journal cannot be named was created";
  } catch (const IoError& error) {
    EXPECT_NE(std::string(error.what()).find("name is too long"), std::string::npos)
        << error.what();
  }
  EXPECT_FALSE(std::filesystem::exists(tooLong));
}

// The files a create or a restructure works in have names of their own: a file that someone
// keeps under the name they once had is left as it is, and nothing else is left behind.
TEST(Write, TheEnginesOwnFilesLeaveFilesOfTheirOldNamesAlone) {
  ScratchFolder folder;
  const std::string path = folder.file("SITES.DB");
  for (const char* kept : {"SITES.DB-creating", "SITES.DB-restructuring"})
    std::ofstream(folder.file(kept)) << "keep";
  {
    Table table = Table::create(path, siteSchema());
    table.append(siteRecord(1));
    table.appendField({"Scene", FieldType::Long, 0});
    EXPECT_EQ(table.fields().size(), 39u);
    EXPECT_EQ(table.recordCount(), 1);
  }
  // Comparing the whole directory listing also catches a leftover journal or working file under a
  // name this test does not know.
  std::set<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names,
            (std::set<std::string>{"SITES.DB", "SITES.DB-creating", "SITES.DB-restructuring"}));
  // The names alone would not show that a kept file had been overwritten, so its content is read
  // too.
  for (const char* kept : {"SITES.DB-creating", "SITES.DB-restructuring"}) {
    std::ifstream in(folder.file(kept));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep") << kept;
  }
}

// One value that must be refused: field is the column's index in the table built by the test,
// messagePart a piece of the error text that shows the refusal came for the intended reason. The
// name becomes part of the test's name, so it has to be unique and purely alphanumeric.
struct RefusalCase {
  std::string name;
  int field;
  Value value;
  std::string messagePart;
};

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, LeavesTheTableUnchanged) {
  ScratchFolder folder;
  Table table = Table::create(folder.file("T.DB"), {{"Name", FieldType::Alpha, 5},
                                                    {"Count", FieldType::Short, 0},
                                                    {"Amount", FieldType::Number, 0},
                                                    {"Day", FieldType::Time, 0}});
  table.append({std::string("abc"), std::int32_t{1}, 2.0, Time{3}});
  // Taken after the valid append, with the table still open, so a later difference can only come
  // from the refused writes.
  const auto before = testing::fileBytes(table.path());
  Record record = table.read(0);
  // The other three values come from a record already accepted, which leaves the replaced one as
  // the only cause for refusal.
  record[static_cast<std::size_t>(GetParam().field)] = GetParam().value;
  try {
    table.update(0, record);
    FAIL() << "accepted";
  } catch (const ValueRefused& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().messagePart), std::string::npos) << e.what();
  }
  EXPECT_THROW(table.append(record), ValueRefused);
  // Comparing bytes also covers the header, where a changed counter would not show in the records.
  EXPECT_EQ(testing::fileBytes(table.path()), before);
}

// The cases sit at the edges: six letters for a width of 5; -32768, which fits 16 bits but is
// still refused; and 86400000, which is 24 * 60 * 60 * 1000 milliseconds, the first value past the
// day. The Chinese text takes 6 bytes in UTF-8, yet must be refused for the code page and not for
// its length.
INSTANTIATE_TEST_SUITE_P(
    Values, Refusal,
    ::testing::Values(RefusalCase{"TooLong", 0, std::string("abcdef"), "at most 5"},
                      RefusalCase{"NotInCodePage", 0, std::string("中文"), "not representable"},
                      RefusalCase{"NotUtf8", 0, std::string("\xff"), "not representable"},
                      RefusalCase{"WrongKind", 0, 1.0, "takes a text value"},
                      RefusalCase{"ShortOverflow", 1, std::int32_t{40000}, "-32767 to 32767"},
                      RefusalCase{"ShortBlankMarker", 1, std::int32_t{-32768}, "-32767 to 32767"},
                      RefusalCase{"FractionInShort", 1, 1.5, "whole number"},
                      RefusalCase{"NotANumber", 2, std::nan(""), "undefined"},
                      RefusalCase{"TimePastMidnight", 3, Time{86400000}, "time of day"}),
    [](const auto& info) { return info.param.name; });

TEST(Write, WrongFieldCountIsRefused) {
  ScratchFolder folder;
  Table table = Table::create(folder.file("T.DB"), {{"A", FieldType::Alpha, 5}});
  EXPECT_THROW(table.append({}), ValueRefused);
  EXPECT_EQ(table.recordCount(), 0);
}

// Random inserts, appends, updates and removals on small 1 KB blocks, compared after every
// step with a plain vector: exercises block splits, emptied blocks going to the free list, the
// first block taking over its successor, and reuse of free blocks.
TEST(Write, RandomEditsMatchAPlainListOfRecords) {
  ScratchFolder folder;
  const std::string path = folder.file("EDITS.DB");
  // After a 6-byte block header, 1018 bytes remain, room for three records of 290, so splits and
  // emptied blocks come up often.
  Table table = Table::create(path, siteSchema(), {1252, 1024});
  std::vector<Record> model;
  // The seed is fixed and mt19937's sequence is set by the standard, so a failure repeats. An
  // added or dropped draw changes all the steps after it.
  std::mt19937 random(12345);
  for (int step = 0; step < 600; ++step) {
    const int choice = static_cast<int>(random() % 10);
    const std::int64_t size = static_cast<std::int64_t>(model.size());
    // Lies between 0 and size - 1, so an insert into a filled table lands before an existing
    // record; adding at the end is left to append.
    const std::int64_t at =
        size == 0 ? 0 : static_cast<std::int64_t>(random() % static_cast<unsigned>(size));
    // Out of ten choices, 0 to 2 insert, 3 and 4 append, 5 updates and 6 to 9 remove. An empty
    // table gets an insert whatever was drawn, as there is nothing to update or remove.
    if (choice < 3 || size == 0) {
      table.insert(at, siteRecord(step));
      model.insert(model.begin() + at, siteRecord(step));
    } else if (choice < 5) {
      table.append(siteRecord(step));
      model.push_back(siteRecord(step));
    } else if (choice < 6) {
      // The negated step gives values that differ from those the same step would insert, so a lost
      // update shows up.
      table.update(at, siteRecord(-step));
      model[static_cast<std::size_t>(at)] = siteRecord(-step);
    } else {
      table.remove(at);
      model.erase(model.begin() + at);
    }
    // size was taken before the edit: inserts and appends add one, an update none, a removal takes
    // one away. Contents are compared after the loop.
    ASSERT_EQ(table.recordCount(), size + (choice < 5 || size == 0 ? 1 : choice < 6 ? 0 : -1));
  }
  std::vector<std::string> expected;
  for (const auto& r : model) expected.push_back(recordText(r));
  EXPECT_EQ(tableText(table), expected);
  EXPECT_EQ(tableText(Table::open(path)), expected);
  // Remove everything, then refill: the file must reuse its free blocks rather than grow.
  const auto sizeBefore = std::filesystem::file_size(path);
  while (table.recordCount() > 0) table.remove(table.recordCount() / 2);
  EXPECT_EQ(Table::open(path).recordCount(), 0);
  for (int n = 0; n < static_cast<int>(model.size()); ++n) table.append(siteRecord(n));
  // The refill has as many records as before, so the freed blocks must be enough for it.
  EXPECT_LE(std::filesystem::file_size(path), sizeBefore);
  EXPECT_EQ(Table::open(path).read(0), siteRecord(0));
}

TEST(Write, ForeignHeaderBytesStayAsTheyWere) {
  ScratchFolder folder;
  const std::string path =
      folder.copyFixture("leonhad__paradoxdriver/src/test/resources/fields/date5.db", "date5.db");
  const auto before = testing::fileBytes(path);
  Table table = Table::open(path);
  Record record = table.read(1);
  // Writes the second record over the first, so the update carries another row's values.
  table.update(0, record);
  for (int n = 0; n < 600; ++n) table.append(record);  // forces new blocks
  table.remove(0);
  const auto after = testing::fileBytes(path);
  namespace o = detail::offsets;
  // The header bytes these edits may change: four for the record count and two for each of the
  // block counters.
  const std::set<int> counters = {o::kRecordCount,     o::kRecordCount + 1, o::kRecordCount + 2,
                                  o::kRecordCount + 3, o::kBlocksInUse,     o::kBlocksInUse + 1,
                                  o::kFileBlocks,      o::kFileBlocks + 1,  o::kLastBlock,
                                  o::kLastBlock + 1,   o::kMaxBlocks,       o::kMaxBlocks + 1};
  for (int i = 0; i < 2048; ++i)
    if (!counters.count(i)) {
      EXPECT_EQ(after[static_cast<std::size_t>(i)], before[static_cast<std::size_t>(i)])
          << "header byte " << i;
    }
  const Table reopened = Table::open(path);
  // The fixture's 3 records, plus 600 appended, less the one removed: 602.
  EXPECT_EQ(reopened.recordCount(), 3 + 600 - 1);
  EXPECT_EQ(reopened.read(0), table.read(0));
}

TEST(Write, NullAutoIncrementTakesTheNextCounterValue) {
  ScratchFolder folder;
  Table table = Table::create(folder.file("AUTO.DB"), {{"Id", FieldType::AutoIncrement, 0},
                                                       {"Name", FieldType::Alpha, 10}});
  table.append({Null{}, std::string("a")});
  // An explicit 10 moves the counter up, so the next null becomes 11. The stored counter is the
  // last number given out, not the next one.
  table.append({std::int32_t{10}, std::string("b")});
  table.append({Null{}, std::string("c")});
  const Table reopened = Table::open(table.path());
  EXPECT_EQ(std::get<std::int32_t>(reopened.read(0)[0]), 1);
  EXPECT_EQ(std::get<std::int32_t>(reopened.read(2)[0]), 11);
  EXPECT_EQ(reopened.info().autoIncrement, 11);
}

// A text and the exact bytes it must become in the given code page.
struct CodePageCase {
  std::string name;
  int codePage;
  std::string text;
  std::vector<unsigned char> bytes;  // the text in the code page
};

class CodePageWrite : public ::testing::TestWithParam<CodePageCase> {};

TEST_P(CodePageWrite, TextIsStoredInTheTablesCodePage) {
  ScratchFolder folder;
  const auto& c = GetParam();
  Table table =
      Table::create(folder.file("CP.DB"), {{"Text", FieldType::Alpha, 20}}, {c.codePage, 1024});
  table.append({c.text});
  EXPECT_EQ(std::get<std::string>(Table::open(table.path()).read(0)[0]), c.text);
  const auto file = testing::fileBytes(table.path());
  // The block starts 1024 bytes before the end of the file, and its records start 6 bytes in. Text
  // is the first column, so its bytes begin right there. Reading back through the engine could not
  // reveal a mapping that is wrong in both directions; these bytes do.
  const std::size_t at = file.size() - 1024 + 6;  // the first record of the only block
  EXPECT_EQ(
      std::vector<unsigned char>(file.begin() + static_cast<std::ptrdiff_t>(at),
                                 file.begin() + static_cast<std::ptrdiff_t>(at + c.bytes.size())),
      c.bytes);
}

// The same Cyrillic text appears under 866 and 1251 with different bytes, 86 EF and C6 FF, so
// ignoring the table's code page cannot pass both.
INSTANTIATE_TEST_SUITE_P(
    CodePages, CodePageWrite,
    ::testing::Values(CodePageCase{"Cp437", 437, "Öl ½", {0x99, 'l', ' ', 0xAB}},
                      CodePageCase{"Cp850", 850, "Ø©", {0x9D, 0xB8}},
                      CodePageCase{"Cp852", 852, "řŁ", {0xFD, 0x9D}},
                      CodePageCase{"Cp866", 866, "Жя", {0x86, 0xEF}},
                      CodePageCase{"Cp1250", 1250, "łŠ", {0xB3, 0x8A}},
                      CodePageCase{"Cp1251", 1251, "Жя", {0xC6, 0xFF}},
                      CodePageCase{"Cp1252", 1252, "€ü", {0x80, 0xFC}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kavintor::paradox
