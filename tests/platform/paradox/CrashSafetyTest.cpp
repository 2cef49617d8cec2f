// SPDX-License-Identifier: Apache-2.0
// An interrupted write, at any of its file operations, leaves a table that opens and holds the
// old or the new state for that operation, with every earlier record intact.
#include <gtest/gtest.h>

#include <filesystem>

#include "FaultyFileSystem.h"
#include "TestTables.h"

namespace kavintor::paradox {
namespace {

using testing::FaultMode;
using testing::FaultyFileSystem;
using testing::recordText;
using testing::ScratchFolder;
using testing::siteRecord;
using testing::tableText;

// Interrupts table operations at each of their mutating file calls in turn and checks what is left
// on disk. For an operation and a fault mode, the main test first works out the table's text
// before and after an undisturbed run. It then repeats the operation on fresh copies, moving the
// fault one call later each time, and reopens the table through the real file system to compare.
// The loop ends with the first run that finishes before its fault point. Creating a table has a
// test of its own, as there is no old state to return to.
struct Operation {
  std::string name;
  std::function<void(Table&)> run;
};

// A table of 19 site records in 1 KB blocks (3 per block): six full blocks and one holding a
// single record, so operations split, fill and empty blocks.
std::string makeBase(const ScratchFolder& folder) {
  const std::string path = folder.file("BASE.DB");
  Table table = Table::create(path, testing::siteSchema(), {1252, 1024});
  for (int n = 0; n < 19; ++n) table.append(siteRecord(n));
  return path;
}

// Runs the operation without faults on a copy, so the base stays as it was for the later rounds.
std::vector<std::string> textAfter(const std::string& base, const ScratchFolder& folder,
                                   const Operation& op) {
  const std::string path = folder.file("EXPECTED.DB");
  std::filesystem::copy_file(base, path, std::filesystem::copy_options::overwrite_existing);
  Table table = Table::open(path);
  op.run(table);
  return tableText(table);
}

class CrashSafety : public ::testing::TestWithParam<std::tuple<Operation, FaultMode>> {};

TEST_P(CrashSafety, EveryFaultPointLeavesOldOrNewState) {
  const auto& [op, mode] = GetParam();
  ScratchFolder folder;
  const std::string base = makeBase(folder);
  const auto oldState = tableText(Table::open(base));
  const auto newState = textAfter(base, folder, op);
  // If both states had the same text, the comparison below could not tell a lost write from a
  // finished one.
  ASSERT_NE(oldState, newState);
  const std::string path = folder.file("SITES.DB");
  int faultPoints = 0;
  // The loop needs no upper bound: an operation with N mutating calls is broken at calls 1 to N,
  // and round N + 1 runs through and leaves the loop.
  for (int faultAt = 1;; ++faultAt) {
    std::filesystem::copy_file(base, path, std::filesystem::copy_options::overwrite_existing);
    FaultyFileSystem files(faultAt, mode);
    bool finished = false;
    try {
      // The table lives inside the try block, so it is destroyed before the file is opened again
      // below.
      Table table = Table::open(path, files);
      op.run(table);
      finished = true;
    } catch (const testing::InjectedFault&) {
    } catch (const ParadoxError&) {
    }
    const auto after = tableText(Table::open(path));  // the real file system, as after a restart
    EXPECT_TRUE(after == oldState || after == newState) << op.name << " fault at call " << faultAt;
    // Once the operation has returned normally, the old state is no longer acceptable, even if a
    // fault struck on the way.
    if (finished) {
      EXPECT_EQ(after, newState) << op.name << " fault at call " << faultAt;
    }
    // This comes after the reopening, by which time a journal left by the interrupted run must be
    // gone.
    EXPECT_FALSE(std::filesystem::exists(path + "-journal"));
    if (!files.faulted()) break;  // the operation ran to its end before the fault point
    ++faultPoints;
  }
  EXPECT_GE(faultPoints, 5) << op.name;  // journal, flushes, table writes, commit
}

// Positions count from 0, three records to a block: position 4 lies in the full second block, and
// position 18 is the single record of the seventh.
const std::vector<Operation> kOperations = {
    {"Update", [](Table& t) { t.update(7, siteRecord(100)); }},
    {"Append", [](Table& t) { t.append(siteRecord(101)); }},
    {"InsertSplittingABlock", [](Table& t) { t.insert(4, siteRecord(102)); }},
    {"DeleteFromFirstBlock", [](Table& t) { t.remove(0); }},
    {"DeleteEmptyingABlock", [](Table& t) { t.remove(18); }},
    {"AppendAllAcrossBlocks",
     [](Table& t) {
       std::vector<Record> records;
       // The last block has room for two more records, so ten cannot fit without further blocks.
       for (int n = 0; n < 10; ++n) records.push_back(siteRecord(200 + n));
       t.appendAll(records);
     }},
    {"RemoveAllAcrossBlocks",
     [](Table& t) {
       // The positions are out of order on purpose of coverage and, in the base table, fall in
       // blocks 1, 2, 6 and 7.
       t.removeAll({18, 0, 5, 4, 17});
     }},
    {"AppendField",
     [](Table& t) {
       t.appendField({"Scene", FieldType::Long, 0});
     }},
};

// Each operation runs in both modes, under names such as Update_Fail and Update_Stop.
INSTANTIATE_TEST_SUITE_P(Operations, CrashSafety,
                         ::testing::Combine(::testing::ValuesIn(kOperations),
                                            ::testing::Values(FaultMode::Fail, FaultMode::Stop)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name +
                                  (std::get<1>(info.param) == FaultMode::Fail ? "_Fail" : "_Stop");
                         });

TEST(CrashSafety, InterruptedCreateLeavesNoTableOrACompleteOne) {
  ScratchFolder folder;
  const std::string path = folder.file("NEW.DB");
  for (int faultAt = 1;; ++faultAt) {
    for (FaultMode mode : {FaultMode::Fail, FaultMode::Stop}) {
      // An earlier round may have left a complete table, which would hide what this one does.
      std::filesystem::remove(path);
      FaultyFileSystem files(faultAt, mode);
      try {
        Table::create(path, testing::siteSchema(), {}, files);
      } catch (const testing::InjectedFault&) {
      }
      // A missing file passes; one that exists must open as an empty table with all 38 fields of
      // the schema.
      if (std::filesystem::exists(path)) {
        const Table table = Table::open(path);
        EXPECT_EQ(table.recordCount(), 0);
        EXPECT_EQ(table.fields().size(), 38u);
      }
      if (!files.faulted()) return;
    }
  }
}

}  // namespace
}  // namespace kavintor::paradox
