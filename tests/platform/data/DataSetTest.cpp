// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "MemoryTable.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/data/DatabaseAliases.h"

namespace kavintor::platform {
namespace {

using testing::openerOf;

// A small table with the rules that matter: a required, ranged float; a required text with a
// constraint; a required date; and free columns.
class DataSetTest : public ::testing::Test {
 protected:
  // The storage has six columns but only five fields are defined. Extra, column 4, has no field,
  // so Note is column 5 in the storage and field 4 in the data set; indices on table->read() and
  // on recordAt() are not interchangeable past Day.
  DataSetTest() {
    // Held by the fixture as well as handed to the opener, so a test can look at what a post
    // really wrote without going through the data set's own copy of the record.
    table = std::make_shared<MemoryStorage>(std::vector<ColumnInfo>{{"Name", FieldKind::Text, 10},
                                                                    {"Lat", FieldKind::Float, 0},
                                                                    {"NS", FieldKind::Text, 1},
                                                                    {"Day", FieldKind::Date, 0},
                                                                    {"Extra", FieldKind::Other, 4},
                                                                    {"Note", FieldKind::Float, 0}});
    FieldDefinition name{"Name", FieldKind::Text, 10};
    // After the size come the required flag, then the lowest and highest value taken, so latitudes
    // run from 0 to 90 with both ends allowed.
    FieldDefinition lat{"Lat", FieldKind::Float, 0, true, 0, 90, Alignment::Right};
    FieldDefinition ns{"NS", FieldKind::Text, 1, true};
    ns.allowedTexts = {"N", "S"};
    ns.constraintMessage = "must enter N or S";
    FieldDefinition day{"Day", FieldKind::Date, 0, true};
    FieldDefinition note{"Note", FieldKind::Float};
    for (auto& definition : {name, lat, ns, day, note}) data.addField(definition);
    data.setTableName("/tmp/memory.db");
    data.setStorageOpener(openerOf(table));
  }

  // Writes straight to the storage, past the required and range rules of the fields. Day number
  // 45000 is 15 Mar 2023, Extra gets 7 so that a lost value can be noticed, and Note stays null.
  void addRow(const char* name, double lat) {
    table->insert(table->recordCount(),
                  {std::string(name), lat, std::string("N"), 45000.0, 7.0, {}});
  }

  // Gives values to the three required fields, which is the least a new record needs before post
  // accepts it. The data set must already be in edit or insert state, since assignments are
  // refused while browsing.
  void fillRequired() {
    data.fieldByName("Lat").setFloat(10);
    data.fieldByName("NS").setText("S");
    data.fieldByName("Day").setText("2023-12-22");
  }

  std::shared_ptr<MemoryStorage> table;
  DataSet data{"Varkelin"};
};

// The numbers themselves are fixed here, so reordering the enumerators or putting a new one
// between them fails even though code using the names still builds.
TEST_F(DataSetTest, StatesAreNumberedAsTheDataLayerLists) {
  EXPECT_EQ(static_cast<int>(DataSetState::Inactive), 0);
  EXPECT_EQ(static_cast<int>(DataSetState::Browse), 1);
  EXPECT_EQ(static_cast<int>(DataSetState::Edit), 2);
  EXPECT_EQ(static_cast<int>(DataSetState::Insert), 3);
}

TEST_F(DataSetTest, OperationsOnAClosedDataSetFail) {
  // Turns the outcome into text, so an operation that wrongly succeeds shows as "no error" in the
  // comparison. Only DataSetError is caught; another exception type ends the test as a failure.
  const auto closed = [&](auto operation) {
    try {
      operation();
      return std::string("no error");
    } catch (const DataSetError& e) {
      return std::string(e.what());
    }
  };
  const std::string message = "Cannot perform this operation on a closed dataset";
  EXPECT_EQ(closed([&] { data.edit(); }), message);
  EXPECT_EQ(closed([&] { data.next(); }), message);
  EXPECT_EQ(closed([&] { data.post(); }), message);
  EXPECT_EQ(closed([&] { data.fieldByName("Lat").setFloat(1); }), message);
  EXPECT_EQ(data.fieldByName("Lat").asFloat(), 0);  // a closed table reads as nulls
}

TEST_F(DataSetTest, NameAndAliasChangeOnlyWhileClosed) {
  data.open();
  EXPECT_THROW(data.setTableName("/tmp/other.db"), DataSetError);
  EXPECT_THROW(data.setDatabaseName("DATA"), DataSetError);
  data.close();
  data.setTableName("other.db");
  // The setter takes a name that has not been defined as an alias. The failure comes from open,
  // which needs the alias because other.db is not a full path, and the data set is left closed.
  data.setDatabaseName("NO_SUCH_ALIAS");
  EXPECT_THROW(data.open(), DataSetError);
  EXPECT_FALSE(data.active());
}

TEST_F(DataSetTest, ATableNameResolvesThroughTheAliasUnlessItIsAFullPath) {
  defineAlias("SITES", "/srv/sites");
  data.setDatabaseName("SITES");
  data.setTableName("Examples.DB");
  EXPECT_EQ(data.resolvedPath(), "/srv/sites/Examples.DB");
  data.setTableName("/home/user/mine.db");
  EXPECT_EQ(data.resolvedPath(), "/home/user/mine.db");
}

TEST_F(DataSetTest, GridsReadOtherRecordsWithoutMovingTheCursor) {
  addRow("a", 1);
  addRow("b", 2.5);
  data.open();
  data.fieldByName("Lat").setDisplayFormat("0.00");
  // recordAt counts from 0 while recNo counts from 1, so this reads the second row, "b", while the
  // cursor stays on record 1.
  const RecordValues second = data.recordAt(1);
  ASSERT_EQ(second.size(), data.fields().size());
  // The values come in field order, one for each defined field. A grid therefore pairs the value
  // at index i with field i and lets that field format it, as with 2.5 shown as 2.50 under the
  // pattern set above.
  EXPECT_EQ(data.fieldByName("Name").displayTextOf(second[0]), "b");
  EXPECT_EQ(data.fieldByName("Lat").displayTextOf(second[1]), "2.50");
  EXPECT_EQ(data.fieldByName("Day").displayTextOf(second[3]), "15 Mar 2023");
  EXPECT_EQ(data.recNo(), 1);
}

TEST_F(DataSetTest, FieldLookupIgnoresCaseAndNamesTheDataSet) {
  EXPECT_EQ(&data.fieldByName("lat"), &data.fieldByName("LAT"));
  try {
    data.fieldByName("Z8");
    FAIL();
  } catch (const DataSetError& e) {
    EXPECT_STREQ(e.what(), "Varkelin: Field 'Z8' not found");
  }
}

TEST_F(DataSetTest, OpenChecksColumnsInFieldOrderAndStaysClosedOnFailure) {
  // Fields are checked one after the other, existence and type together. In the second and third
  // case Lat is missing too, yet the complaint is about Name, because its kind or its size (11
  // against 10) fails before Lat is looked for.
  const struct {
    const char* name;
    std::vector<ColumnInfo> columns;
    const char* message;
  } cases[] = {
      {"missing two, first named",
       {{"Name", FieldKind::Text, 10}, {"Lat", FieldKind::Float, 0}},
       "memory.db: Field 'NS' not found"},
      {"wrong kind", {{"Name", FieldKind::Float, 0}}, "Field 'Name' is not of the expected type"},
      {"wrong size", {{"Name", FieldKind::Text, 11}}, "Field 'Name' is not of the expected type"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Replacing the opener on the same data set works from case to case because a failed open
    // leaves it inactive, ready to be opened again.
    data.setStorageOpener(openerOf(std::make_shared<MemoryStorage>(c.columns)));
    try {
      data.open();
      ADD_FAILURE() << "opened";
    } catch (const DataSetError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_EQ(data.state(), DataSetState::Inactive);
  }
}

// With no record to edit, edit switches to insert, so a caller need not test for an empty table
// first. The post then adds a record instead of updating one.
TEST_F(DataSetTest, EditOnAnEmptyTableStartsAnInsert) {
  data.open();
  data.edit();
  EXPECT_EQ(data.state(), DataSetState::Insert);
  fillRequired();
  data.post();
  EXPECT_EQ(data.state(), DataSetState::Browse);
  ASSERT_EQ(table->recordCount(), 1);
  EXPECT_EQ(std::get<std::string>(table->read(0)[2]), "S");
  EXPECT_TRUE(isNullValue(table->read(0)[4]));  // a column no field names
}

// An update must start from the stored record and replace only the columns that have fields. Here
// Lat goes from 1 to 2 while Extra keeps its 7; building the row from the fields alone would wipe
// Extra.
TEST_F(DataSetTest, PostKeepsColumnsNoFieldNames) {
  addRow("a", 1);
  data.open();
  data.edit();
  data.fieldByName("Lat").setFloat(2);
  data.post();
  EXPECT_EQ(std::get<double>(table->read(0)[1]), 2);
  EXPECT_EQ(std::get<double>(table->read(0)[4]), 7);
}

// Post stops at the first required field that is null, in column order, and passes it to
// onFocusField before the caller sees the error. Day is filled before NS here, which shows that
// the order of typing plays no part.
TEST_F(DataSetTest, RequiredRuleScansInColumnOrderAndHandsFocus) {
  data.open();
  std::vector<std::string> focused;
  data.onFocusField = [&](Field& field) { focused.push_back(field.fieldName()); };
  data.append();
  // Success is returned as "posted", so refusals and the final success can be compared in the same
  // way.
  const auto postMessage = [&] {
    try {
      data.post();
      return std::string("posted");
    } catch (const DataSetError& e) {
      return std::string(e.what());
    }
  };
  EXPECT_EQ(postMessage(), "Field 'Lat' must have a value");
  data.fieldByName("Lat").setFloat(12.5);
  data.fieldByName("Day").setText("2024-02-29");
  EXPECT_EQ(postMessage(), "Field 'NS' must have a value");
  EXPECT_EQ(focused, (std::vector<std::string>{"Lat", "NS"}));
  // A refused post keeps the state and the user's values.
  EXPECT_EQ(data.state(), DataSetState::Insert);
  EXPECT_EQ(data.fieldByName("Lat").asFloat(), 12.5);
  EXPECT_EQ(table->recordCount(), 0);
  data.fieldByName("NS").setText("N");
  EXPECT_EQ(postMessage(), "posted");
  EXPECT_EQ(table->recordCount(), 1);
}

TEST_F(DataSetTest, PostWithoutAPendingChangeFails) {
  addRow("a", 1);
  data.open();
  // The inner catch checks the message and rethrows, because EXPECT_THROW sees only the
  // exception's type and has to receive the exception itself.
  EXPECT_THROW(
      {
        try {
          data.post();
        } catch (const DataSetError& e) {
          EXPECT_STREQ(e.what(), "Dataset not in edit or insert mode");
          throw;
        }
      },
      DataSetError);
  EXPECT_THROW(data.fieldByName("Lat").setFloat(3), DataSetError);  // browse state
}

// Leaving a record decides what happens to a pending edit: with a changed field it is posted,
// without one it is dropped. The second edit is on record 2, so its 20 must turn up at storage
// index 1 once last() has moved away.
TEST_F(DataSetTest, MovingPostsAChangedRecordAndDropsAnUnchangedEdit) {
  addRow("a", 1);
  addRow("b", 2);
  addRow("c", 3);
  data.open();
  data.edit();
  data.next();  // nothing changed: no write, back to browse
  EXPECT_EQ(data.state(), DataSetState::Browse);
  EXPECT_EQ(data.recNo(), 2);
  data.edit();
  data.fieldByName("Lat").setFloat(20);
  data.last();
  EXPECT_EQ(std::get<double>(table->read(1)[1]), 20);
  EXPECT_TRUE(data.eof());
  // From record 3, two steps back reach record 1. The third has nowhere to go: it raises bof and
  // leaves recNo at 1.
  data.prior();
  data.prior();
  EXPECT_EQ(data.fieldByName("Name").asText(), "a");
  data.prior();
  EXPECT_TRUE(data.bof());
  EXPECT_EQ(data.recNo(), 1);
}

// Cancel is tried from both pending states. From edit, the typed 50 gives way to the stored 2;
// from insert, the blank record vanishes and the cursor returns to record 2, where insert was
// called.
TEST_F(DataSetTest, CancelRestoresTheStoredRecordAndPosition) {
  addRow("a", 1);
  addRow("b", 2);
  data.open();
  data.next();
  data.edit();
  data.fieldByName("Lat").setFloat(50);
  data.cancel();
  EXPECT_EQ(data.fieldByName("Lat").asFloat(), 2);
  data.insert();
  EXPECT_EQ(data.fieldByName("Name").asText(), "");
  data.cancel();
  EXPECT_EQ(data.recNo(), 2);
  EXPECT_EQ(data.fieldByName("Name").asText(), "b");
}

// The insert is called on record 2, so the new row takes storage index 1 and "b" shifts to index
// 2. After the post the cursor is on the new record, not on the one that was current before.
TEST_F(DataSetTest, InsertPlacesTheNewRecordBeforeTheCurrentOne) {
  addRow("a", 1);
  addRow("b", 2);
  data.open();
  data.next();
  data.insert();
  data.fieldByName("Name").setText("new");
  fillRequired();
  data.post();
  EXPECT_EQ(data.recNo(), 2);
  EXPECT_EQ(std::get<std::string>(table->read(1)[0]), "new");
  EXPECT_EQ(std::get<std::string>(table->read(2)[0]), "b");
}

// Deleting the last of two records leaves the cursor on the one before it. Deleting that one
// empties the table, and a further delete is an error rather than a silent no-op.
TEST_F(DataSetTest, DeleteRemovesTheCurrentRecord) {
  addRow("a", 1);
  addRow("b", 2);
  data.open();
  data.last();
  data.deleteRecord();
  EXPECT_EQ(data.recordCount(), 1);
  EXPECT_EQ(data.fieldByName("Name").asText(), "a");
  data.deleteRecord();
  EXPECT_TRUE(data.isEmpty());
  EXPECT_THROW(data.deleteRecord(), DataSetError);
}

// Closing runs the before-close event; when it cannot post, the caller hears of it and the
// edit stays, so ending the program never loses it silently.
TEST_F(DataSetTest, AFailedBeforeClosePostKeepsTheTableOpenWithTheEdit) {
  addRow("a", 1);
  // The state is tested first because post throws while browsing; without the test, closing with
  // nothing pending would fail.
  data.beforeClose = [](DataSet& d) {
    if (d.state() == DataSetState::Edit || d.state() == DataSetState::Insert) d.post();
  };
  data.open();
  data.edit();
  // Makes the record unpostable, since Lat is required. The error from post passes through the
  // event and out of close, which must leave both the state and the cleared field as they were.
  data.fieldByName("Lat").clear();
  EXPECT_THROW(data.close(), DataSetError);
  EXPECT_EQ(data.state(), DataSetState::Edit);
  EXPECT_TRUE(data.fieldByName("Lat").isNull());
  data.fieldByName("Lat").setFloat(33);
  data.close();
  EXPECT_EQ(data.state(), DataSetState::Inactive);
  EXPECT_EQ(std::get<double>(table->read(0)[1]), 33);
}

// A destructor cannot let the failed post escape as an exception, so the message goes to
// onUnreportedCloseFailure. The list is declared outside the inner block because the callback
// writes to it while that block is being left.
TEST_F(DataSetTest, DestroyingWithAnUnpostableEditReportsIt) {
  std::vector<std::string> reported;
  {
    DataSet other("Other");
    other.addField({"Lat", FieldKind::Float, 0, true});
    other.setTableName("/tmp/x.db");
    other.setStorageOpener(openerOf(
        std::make_shared<MemoryStorage>(std::vector<ColumnInfo>{{"Lat", FieldKind::Float, 0}})));
    // Posting without looking at the state is enough here: the data set is in insert state when
    // the block ends, so the failure is the missing Lat and not the wrong state.
    other.beforeClose = [](DataSet& d) { d.post(); };
    other.onUnreportedCloseFailure = [&](std::string_view message) {
      reported.emplace_back(message);
    };
    other.open();
    other.edit();  // an insert: the table is empty
  }
  EXPECT_EQ(reported, (std::vector<std::string>{"Field 'Lat' must have a value"}));
}

TEST_F(DataSetTest, DisabledControlsHearNothingUntilEnabled) {
  addRow("a", 1);
  addRow("b", 2);
  data.open();
  std::vector<DataEvent> heard;
  const int id = data.subscribe([&](DataEvent event, const Field*) { heard.push_back(event); });
  // The calls nest: two disables need two enables. After the first enable the listener has still
  // heard nothing, and the second delivers one DataSetChanged in place of the separate events of
  // the edit and the assignment.
  data.disableControls();
  data.disableControls();
  data.edit();
  data.fieldByName("Lat").setFloat(5);
  data.enableControls();
  EXPECT_TRUE(heard.empty());
  data.enableControls();
  EXPECT_EQ(heard, std::vector<DataEvent>{DataEvent::DataSetChanged});
  // The edit begun while controls were disabled is still pending, so the field can be set without
  // another edit(). The three calls that follow give four events, whose order is part of what is
  // checked.
  heard.clear();
  data.fieldByName("Lat").setFloat(6);
  data.post();
  data.next();
  EXPECT_EQ(heard, (std::vector<DataEvent>{DataEvent::FieldChanged, DataEvent::StateChanged,
                                           DataEvent::DataSetChanged, DataEvent::RecordMoved}));
  data.unsubscribe(id);
  // This moves the cursor back to record 1, which would be heard as a further event; the count
  // staying at 4 shows that the listener is gone.
  data.prior();
  EXPECT_EQ(heard.size(), 4u);
}

}  // namespace
}  // namespace kavintor::platform
