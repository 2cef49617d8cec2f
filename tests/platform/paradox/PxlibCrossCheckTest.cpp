// SPDX-License-Identifier: Apache-2.0
// pxlib, an independent Paradox reader, reads every table we create or modify with the same
// values we wrote. Only its raw record call and its alpha, double and byte getters are used:
// its long getter misreads blank dates on 64-bit, so integers are decoded here from its raw
// record bytes.
#include <gtest/gtest.h>
extern "C" {
#include <paradox.h>
}

#include <filesystem>
#include <random>

#include "FaultyFileSystem.h"
#include "TestTables.h"
#include "platform/paradox/ValueText.h"

namespace kavintor::paradox {
namespace {

using testing::ScratchFolder;
using testing::siteRecord;
using testing::tableText;

// Integers in a record: high byte first, sign bit flipped; all zero bytes are blank.
std::optional<std::int64_t> rawInteger(const char* p, int size) {
  std::uint64_t v = 0;
  bool blank = true;
  for (int i = 0; i < size; ++i) {
    v = (v << 8) | static_cast<unsigned char>(p[i]);
    blank = blank && p[i] == 0;
  }
  if (blank) return std::nullopt;
  v ^= 1ULL << (8 * size - 1);
  return static_cast<std::int64_t>(v << (64 - 8 * size)) >> (64 - 8 * size);
}

std::string pxlibField(pxdoc_t* doc, const pxfield_t& field, char* data) {
  const int length = field.px_flen;
  switch (field.px_ftype) {
    case pxfAlpha: {
      char* text = nullptr;
      if (PX_get_data_alpha(doc, data, length, &text) <= 0 || !text) return "<null>";
      std::string value(text);
      doc->free(doc, text);
      return value;
    }
    case pxfNumber:
    case pxfCurrency:
    case pxfTimestamp: {
      double value = 0;
      if (PX_get_data_double(doc, data, length, &value) <= 0) return "<null>";
      return field.px_ftype == pxfTimestamp ? formatTimestamp(Timestamp{value})
                                            : formatNumber(value);
    }
    case pxfLogical: {
      char value = 0;
      if (PX_get_data_byte(doc, data, length, &value) <= 0) return "<null>";
      return value ? "True" : "False";
    }
    case pxfDate:
    case pxfTime:
    case pxfShort:
    case pxfLong:
    case pxfAutoInc: {
      const auto value = rawInteger(data, length);
      if (!value) return "<null>";
      if (field.px_ftype == pxfDate) return formatDate(Date{static_cast<std::int32_t>(*value)});
      if (field.px_ftype == pxfTime) return formatTime(Time{static_cast<std::int32_t>(*value)});
      return std::to_string(*value);
    }
    default: return "";
  }
}

// What pxlib reads, or why it cannot.
struct PxlibView {
  std::vector<std::string> rows;
  std::string failure;
};

PxlibView pxlibRead(const std::string& path) {
  PxlibView view;
  pxdoc_t* doc = PX_new();
  if (PX_open_file(doc, path.c_str()) != 0) {
    PX_delete(doc);
    view.failure = "pxlib cannot open " + path;
    return view;
  }
  PX_set_targetencoding(doc, "UTF-8");
  const pxhead_t* head = doc->px_head;
  std::vector<char> record(static_cast<std::size_t>(head->px_recordsize));
  for (int r = 0; r < head->px_numrecords; ++r) {
    if (!PX_get_record(doc, r, record.data())) {
      view.failure = "pxlib cannot read record " + std::to_string(r) + " of " + path;
      break;
    }
    std::string row;
    int offset = 0;
    for (int f = 0; f < head->px_numfields; ++f) {
      const pxfield_t& field = head->px_fields[f];
      row += (f ? "|" : "") + pxlibField(doc, field, record.data() + offset);
      offset += field.px_flen;
    }
    view.rows.push_back(row);
  }
  PX_close(doc);
  PX_delete(doc);
  return view;
}

std::vector<std::string> pxlibText(const std::string& path) {
  PxlibView view = pxlibRead(path);
  EXPECT_EQ(view.failure, "");
  return view.rows;
}

TEST(PxlibCrossCheck, ReadsACreatedSiteTable) {
  ScratchFolder folder;
  Table table = Table::create(folder.file("SITES.DB"), testing::siteSchema());
  for (int n = 0; n < 300; ++n) table.append(siteRecord(n));
  EXPECT_EQ(pxlibText(table.path()), tableText(table));
}

TEST(PxlibCrossCheck, ReadsATableAfterInsertsDeletesAndUpdates) {
  ScratchFolder folder;
  Table table = Table::create(folder.file("EDITS.DB"), testing::siteSchema(), {1252, 1024});
  std::mt19937 random(7);
  for (int step = 0; step < 400; ++step) {
    const auto count = table.recordCount();
    const std::int64_t at =
        count ? static_cast<std::int64_t>(random() % static_cast<unsigned>(count)) : 0;
    const int choice = static_cast<int>(random() % 4);
    if (choice == 0 || count == 0)
      table.insert(at, siteRecord(step));
    else if (choice == 1)
      table.append(siteRecord(step));
    else if (choice == 2)
      table.update(at, siteRecord(-step));
    else
      table.remove(at);
  }
  ASSERT_GT(table.recordCount(), 10);
  EXPECT_EQ(pxlibText(table.path()), tableText(table));
  while (table.recordCount() > 5) table.remove(0);  // empties blocks, refills the first one
  EXPECT_EQ(pxlibText(table.path()), tableText(table));
}

TEST(PxlibCrossCheck, ReadsModifiedFixtures) {
  ScratchFolder folder;
  for (const std::string fixture :
       {"leonhad__paradoxdriver/src/test/resources/fields/date5.db",
        "leonhad__paradoxdriver/src/test/resources/fields/timestamp.db",
        "leonhad__paradoxdriver/src/test/resources/fields/logical.db",
        "leonhad__paradoxdriver/src/test/resources/areas/AREACODE.DB"}) {
    const std::string path = folder.copyFixture(fixture, std::filesystem::path(fixture).filename());
    Table table = Table::open(path);
    EXPECT_EQ(pxlibText(path), tableText(table)) << fixture << " as found";
    const Record first = table.read(0);
    for (int n = 0; n < 300; ++n) table.append(table.read(n % table.recordCount()));
    table.update(1, first);
    table.insert(2, first);
    table.remove(0);
    EXPECT_EQ(pxlibText(path), tableText(table)) << fixture << " modified";
  }
}

// A write cut off between any two of its file operations, our journal not yet played back,
// leaves a file that pxlib reads as the table before or after the write: new blocks are
// written before the block that links them in, and the header, which counts the records, last.
struct Change {
  std::string name;
  int records;  // in the table before it: 3 fit a block of 1 KB
  std::function<void(Table&)> run;
  std::function<void(Table&)> prepare = [](Table&) {};
};

const std::vector<Change> kChanges = {
    {"UpdateInPlace", 19, [](Table& t) { t.update(7, siteRecord(100)); }},
    {"AppendIntoTheLastBlock", 19, [](Table& t) { t.append(siteRecord(101)); }},
    {"AppendStartingANewBlock", 18, [](Table& t) { t.append(siteRecord(102)); }},
    {"AppendAllAcrossNewBlocks", 19,
     [](Table& t) {
       std::vector<Record> records;
       for (int n = 0; n < 10; ++n) records.push_back(siteRecord(200 + n));
       t.appendAll(records);
     }},
    {"AppendReusingAFreeBlock", 20, [](Table& t) { t.append(siteRecord(103)); },
     [](Table& t) {
       t.remove(19);
       t.remove(18);  // empties the last block, which goes onto the free list
     }},
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

class WriteBoundary : public ::testing::TestWithParam<Change> {};

TEST_P(WriteBoundary, OtherReadersSeeTheOldOrTheNewTable) {
  const Change& change = GetParam();
  ScratchFolder folder;
  const std::string base = folder.file("BASE.DB");
  {
    Table table = Table::create(base, testing::siteSchema(), {1252, 1024});
    for (int n = 0; n < change.records; ++n) table.append(siteRecord(n));
    change.prepare(table);
  }
  const std::string path = folder.file("SITES.DB");
  std::filesystem::copy_file(base, path);
  const auto before = tableText(Table::open(path));
  const auto after = [&] {
    Table table = Table::open(path);
    change.run(table);
    return tableText(table);
  }();
  int boundaries = 0;
  for (int haltAt = 1;; ++haltAt) {
    std::filesystem::copy_file(base, path, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(path + "-journal");
    testing::FaultyFileSystem files(haltAt, testing::FaultMode::Halt);
    try {
      Table table = Table::open(path, files);
      change.run(table);
    } catch (const testing::InjectedFault&) {
    }
    const PxlibView view = pxlibRead(path);
    EXPECT_EQ(view.failure, "") << change.name << " halted at call " << haltAt;
    EXPECT_TRUE(view.rows == before || view.rows == after)
        << change.name << " halted at call " << haltAt << ": pxlib reads " << view.rows.size()
        << " records of " << before.size() << " before and " << after.size() << " after";
    if (!files.faulted()) break;
    ++boundaries;
  }
  EXPECT_GE(boundaries, 5) << change.name;
}

INSTANTIATE_TEST_SUITE_P(Changes, WriteBoundary, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return info.param.name; });

// Adding a field rewrites the whole table under the journal: halted at any file operation and
// opened again (the journal played back), pxlib reads the old table or the new one, every value
// in its place and the new field empty.
TEST(PxlibCrossCheck, ReadsATableWithAFieldAddedOrHaltedAtAnyWrite) {
  ScratchFolder folder;
  const std::string base = folder.file("BASE.DB");
  {
    Table table = Table::create(base, testing::siteSchema(), {1252, 1024});
    for (int n = 0; n < 40; ++n) table.append(siteRecord(n));
    table.removeAll({3, 4, 5, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39});  // free blocks
  }
  const std::string path = folder.file("SITES.DB");
  const auto before = pxlibText(base);
  std::vector<std::string> after;
  for (const auto& row : before) after.push_back(row + "|<null>");
  int boundaries = 0;
  for (int haltAt = 1;; ++haltAt) {
    std::filesystem::copy_file(base, path, std::filesystem::copy_options::overwrite_existing);
    testing::FaultyFileSystem files(haltAt, testing::FaultMode::Halt);
    try {
      Table table = Table::open(path, files);
      table.appendField({"Scene", FieldType::Long, 0});
    } catch (const testing::InjectedFault&) {
    }
    const Table reopened = Table::open(path);
    const auto rows = pxlibText(path);
    EXPECT_EQ(rows, tableText(reopened)) << "halted at call " << haltAt;
    EXPECT_TRUE(rows == before || rows == after) << "halted at call " << haltAt;
    if (!files.faulted()) {
      EXPECT_EQ(rows, after);
      EXPECT_EQ(reopened.fields().back().name, "Scene");
      break;
    }
    ++boundaries;
  }
  EXPECT_GE(boundaries, 5);
}

}  // namespace
}  // namespace kavintor::paradox
