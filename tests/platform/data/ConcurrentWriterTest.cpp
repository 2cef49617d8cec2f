// SPDX-License-Identifier: Apache-2.0
// Two writers on one table file: another program's write lands between our reading a record
// and our writing it (paused there through the engine's fault-injecting file layer). A new
// record still goes after the last one there is, and an edit is saved only onto the record it
// was read from; otherwise it is refused and stays in the data set to be dealt with.
#include <gtest/gtest.h>

#include <optional>

#include "FaultyFileSystem.h"
#include "TestTables.h"
#include "platform/data/DataSet.h"
#include "platform/data/ParadoxStorage.h"
#include "platform/paradox/Table.h"

namespace kavintor::platform {
namespace {

using paradox::Record;
using paradox::Table;

class ConcurrentWriter : public ::testing::Test {
 protected:
  ConcurrentWriter() : path(folder.file("SHARED.DB")) {
    Table table = Table::create(
        path, {{"Tag", paradox::FieldType::Alpha, 12}, {"N", paradox::FieldType::Number, 0}});
    table.append({std::string("a"), 1.0});
    table.append({std::string("b"), 2.0});
    data.addField({"Tag", FieldKind::Text, 12});
    data.setTableName(path);
    data.setStorageOpener([this](const std::string& file) {
      return std::make_unique<ParadoxStorage>(Table::open(file, files));
    });
    data.open();
    other.emplace(Table::open(path));
  }

  std::vector<std::string> rows() { return paradox::testing::tableText(Table::open(path)); }

  paradox::testing::ScratchFolder folder;
  std::string path;
  paradox::testing::FaultyFileSystem files;
  DataSet data{"Sites"};
  std::optional<Table> other;  // the other program
};

TEST_F(ConcurrentWriter, ANewRecordGoesAfterTheOtherProgramsNewRecord) {
  data.append();
  data.fieldByName("Tag").setText("ours");
  files.beforeWriteLock = [&] { other->append({std::string("theirs"), 3.0}); };
  data.post();
  EXPECT_EQ(rows(), (std::vector<std::string>{"a|1", "b|2", "theirs|3", "ours|<null>"}));
  EXPECT_EQ(data.recNo(), 4);
  EXPECT_EQ(data.fieldByName("Tag").asText(), "ours");
}

struct OtherWrite {
  std::string name;
  std::function<void(Table&)> run;
  bool refused;
};

void PrintTo(const OtherWrite& write, std::ostream* out) { *out << write.name; }

class EditMeetsOtherWrite : public ConcurrentWriter,
                            public ::testing::WithParamInterface<OtherWrite> {};

TEST_P(EditMeetsOtherWrite, IsSavedOnlyOntoTheRecordItWasReadFrom) {
  data.moveTo(2);
  data.edit();
  data.fieldByName("Tag").setText("edited");
  files.beforeWriteLock = [&] { GetParam().run(*other); };
  const auto theirs = [&] {
    // What the file holds after the other program's write alone.
    const std::string copy = folder.file("THEIRS.DB");
    std::filesystem::copy_file(path, copy);
    Table table = Table::open(copy);
    GetParam().run(table);
    return paradox::testing::tableText(table);
  }();
  if (GetParam().refused) {
    try {
      data.post();
      ADD_FAILURE() << "saved over " << GetParam().name;
    } catch (const std::exception& error) {
      EXPECT_STREQ(error.what(),
                   ("The record 2 of " + path +
                    " was changed by another program since it was read; it was not saved.")
                       .c_str());
    }
    EXPECT_EQ(rows(), theirs);
    EXPECT_EQ(data.state(), DataSetState::Edit);
    EXPECT_TRUE(data.modified());
    EXPECT_EQ(data.fieldByName("Tag").asText(), "edited");
    data.cancel();  // shows what the file holds now
    const std::string shown = theirs[static_cast<size_t>(data.recNo() - 1)];
    EXPECT_EQ(data.fieldByName("Tag").asText(), shown.substr(0, shown.find('|')));
  } else {
    data.post();
    auto expected = theirs;
    expected[1] = "edited|2";
    EXPECT_EQ(rows(), expected);
    // The record as saved is what the next edit is checked against.
    data.edit();
    data.fieldByName("Tag").setText("again");
    data.post();
    EXPECT_EQ(rows()[1], "again|2");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Writes, EditMeetsOtherWrite,
    ::testing::Values(OtherWrite{"InsertedBefore",
                                 [](Table& t) {
                                   t.insert(0, {std::string("new"), 0.0});
                                 },
                                 true},
                      OtherWrite{"RemovedBefore", [](Table& t) { t.remove(0); }, true},
                      OtherWrite{"ChangedIt",
                                 [](Table& t) {
                                   t.update(1, {std::string("b"), 20.0});
                                 },
                                 true},
                      OtherWrite{"RemovedIt", [](Table& t) { t.remove(1); }, true},
                      OtherWrite{"AppendedAfter",
                                 [](Table& t) {
                                   t.append({std::string("c"), 3.0});
                                 },
                                 false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kavintor::platform
