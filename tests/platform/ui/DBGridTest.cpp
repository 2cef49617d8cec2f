// SPDX-License-Identifier: Apache-2.0
// The data-aware grid's model and the navigator over a data set in memory.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <functional>

#include "RecordingMessages.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryStorage.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/DBText.h"

namespace kavintor::platform {
namespace {

// A memory table that counts the records read from it.
class CountingStorage : public MemoryStorage {
 public:
  using MemoryStorage::MemoryStorage;
  // The table reaches this override through its storage, so one fetched record raises the counter
  // by one before the base class supplies the values.
  RecordValues read(int position) const override {
    ++reads;
    return MemoryStorage::read(position);
  }
  // It is mutable because read is const, yet has to count. Tests set it back to 0 to measure a
  // single step.
  mutable int reads = 0;
};

// Members are destroyed in reverse order, so source goes before the table whose address it holds.
// Grids, models and navigators are locals of the tests and so end before the fixture. The storage
// pointer owns nothing and is null until the opener has run.
class GridTest : public ::testing::Test {
 protected:
  // A data set of `count` records: "Name" (text) and "Value" (float, range 0 to 100).
  void openWith(int count) {
    table.addField({"Name", FieldKind::Text, 20});
    FieldDefinition value{"Value", FieldKind::Float};
    value.maxValue = 100;
    value.alignment = Alignment::Right;
    table.addField(value);
    // The opener outlives this statement inside the table, so count is captured by value; a
    // reference would point at a parameter that is gone once openWith returns.
    table.setStorageOpener([this, count](const std::string&) {
      auto memory = std::make_unique<CountingStorage>(
          std::vector<ColumnInfo>{{"Name", FieldKind::Text, 20}, {"Value", FieldKind::Float, 0}});
      // Record numbers, names and values agree: with a count of 3 the records are r1 with 1, r2
      // with 2 and r3 with 3. Row i of the grid therefore shows the number i + 1.
      for (int i = 0; i < count; ++i)
        memory->insert(i, {std::string("r") + std::to_string(i + 1), double(i + 1)});
      // The raw pointer has to be taken before the return hands ownership over. It is valid only
      // while that storage lives, and a further run of the opener points it at the newer one.
      storage = memory.get();
      return memory;
    });
    // Fields and opener must be in place before open, which gets its records from the opener.
    table.setTableName("memory");
    table.open();
  }

  // An invalid QVariant converts to an empty string, so "" can mean a blank cell or no data at
  // all.
  QString text(DBGridModel& model, int row, int column) {
    return model.data(model.index(row, column)).toString();
  }

  testing_support::RecordingMessages messages;
  DataSet table{"Table"};
  DataSource source{&table};
  CountingStorage* storage = nullptr;
};

TEST_F(GridTest, ALargeTableReadsOnlyTheRowsTheViewShows) {
  openWith(100000);
  // Reads made while opening are dropped here; what follows counts building, showing and painting
  // the grid.
  storage->reads = 0;
  DBGrid grid(source);
  grid.resize(500, 200);
  grid.show();
  grid.grab();  // paints the view as the screen would
  // The lower bound matters as much as the upper one: a grid that painted nothing would pass a
  // check for fewer than 50 reads.
  EXPECT_GT(storage->reads, 0);
  EXPECT_LT(storage->reads, 50);
  EXPECT_EQ(grid.gridModel().rowCount(), 100000);
  table.last();
  // Cleared after the move, so that only painting around the last row is counted. Reading the way
  // down through 100000 records would break the bound.
  storage->reads = 0;
  grid.grab();  // paints the view as the screen would
  EXPECT_GT(storage->reads, 0);
  EXPECT_LT(storage->reads, 50);
  EXPECT_EQ(grid.currentIndex().row(), 99999);
  // Rows count from 0 and records from 1, so row 99998 holds record 99999.
  EXPECT_EQ(text(grid.gridModel(), 99998, 0), "r99999");
}

TEST_F(GridTest, RowsFollowTheCurrentRecordAnInsertAndADisplayFormat) {
  openWith(3);
  DBGridModel model(source);
  table.moveTo(2);
  // Record 2 stands in row 1. The row header marks it with a triangle, and the same header turns
  // to an asterisk once a new record stands there.
  EXPECT_EQ(model.currentRow(), 1);
  EXPECT_EQ(model.headerData(1, Qt::Vertical).toString(), QString::fromUtf8("\u25B6"));
  table.insert();  // a new record stands at row 1; the stored ones below move down
  EXPECT_EQ(model.rowCount(), 4);
  EXPECT_EQ(model.headerData(1, Qt::Vertical).toString(), "*");
  EXPECT_EQ(text(model, 0, 0), "r1");
  EXPECT_EQ(text(model, 1, 0), "");
  EXPECT_EQ(text(model, 2, 0), "r2");
  EXPECT_EQ(text(model, 3, 0), "r3");
  model.moveToRow(3);  // leaving the blank record drops it: row 3 was r3, now at row 2
  EXPECT_EQ(model.rowCount(), 3);
  // Of the four rows r1, blank, r2, r3 the blank one goes, which leaves r3 in row 2 as record 3.
  EXPECT_EQ(table.recNo(), 3);
  // The format is set on the field after the model was built, and the model must still use it: 1
  // becomes "1.00".
  table.fields()[1]->setDisplayFormat("0.00");
  EXPECT_EQ(text(model, 0, 1), "1.00");
  EXPECT_EQ(text(model, 2, 1), "3.00");
  EXPECT_EQ(model.data(model.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>(),
            Qt::AlignRight | Qt::AlignVCenter);
}

TEST_F(GridTest, TypedValuesGoThroughTheFieldAndARefusedOneKeepsTheOldValue) {
  openWith(2);
  DBGridModel model(source);
  EXPECT_FALSE(model.flags(model.index(1, 1)) & Qt::ItemIsEditable);  // only the current record
  // The field's maximum is 100, so 101 is refused: setData returns false, the recorder holds one
  // message and the cell still reads 1.
  EXPECT_FALSE(model.setData(model.index(0, 1), "101"));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "101 is not a valid value for field 'Value'. The allowed range is 0 to 100.");
  EXPECT_EQ(text(model, 0, 1), "1");
  // An accepted value moves the data set to Edit and shows at once, before any post; the other
  // record keeps its 2.
  EXPECT_TRUE(model.setData(model.index(0, 1), "42"));
  EXPECT_EQ(table.state(), DataSetState::Edit);
  EXPECT_EQ(text(model, 0, 1), "42");
  EXPECT_EQ(text(model, 1, 1), "2");
}

TEST_F(GridTest, AnEmptyTableShowsOneBlankRowThatTypingTurnsIntoANewRecord) {
  openWith(0);
  DBGridModel model(source);
  // The table holds no record, yet the model gives one row to type into. Typing starts an insert
  // in that same row, so the count stays 1 and does not become 2.
  EXPECT_EQ(model.rowCount(), 1);
  EXPECT_TRUE(model.setData(model.index(0, 0), "first"));
  EXPECT_EQ(table.state(), DataSetState::Insert);
  EXPECT_EQ(model.rowCount(), 1);
  table.post();
  EXPECT_EQ(text(model, 0, 0), "first");
}

// A cell's editor stays inside its cell however long the text typed into it: it never covers
// the cell beside it.
TEST_F(GridTest, ACellEditorStaysInsideItsCell) {
  openWith(2);
  DBGrid grid(source);
  grid.resize(500, 200);
  grid.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
  const QModelIndex name = grid.gridModel().index(0, 0);
  grid.setCurrentIndex(name);
  grid.edit(name);
  // The open editor is found through the keyboard focus, hence the wait for the window above. The
  // cast gives null for anything but a line edit, and the check stops the test before it is used.
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  // One key goes first, so that the switch to editing is handled while the editor is open; the
  // long text then comes after that update.
  QTest::keyClicks(editor, "a");
  QCoreApplication::processEvents();  // the record is being edited: the row's marker changes
  QTest::keyClicks(editor, " name far longer than its column is wide");
  QCoreApplication::processEvents();
  // Both rectangles are in the coordinates of the view's viewport, so their edges compare
  // directly.
  const QRect cell = grid.visualRect(name);
  EXPECT_LE(editor->geometry().right(), cell.right());
  EXPECT_GE(editor->geometry().left(), cell.left());
}

TEST_F(GridTest, DataAwareTextFollowsTheCurrentRecord) {
  openWith(2);
  // The field was defined as "Value" and is asked for as "value", so this lookup must ignore case.
  DBText label(source, "value");
  EXPECT_EQ(label.text(), "1");
  table.next();
  EXPECT_EQ(label.text(), "2");
  table.close();
  EXPECT_EQ(label.text(), "");
}

using ButtonStates = std::array<bool, kNavigateButtonCount>;

// Slot i holds the button whose enum value is i, so the expected arrays below must keep the order
// of the enum.
ButtonStates statesOf(const DBNavigator& navigator) {
  ButtonStates states{};
  for (int i = 0; i < kNavigateButtonCount; ++i)
    states[size_t(i)] = navigator.button(NavigateButton(i))->isEnabled();
  return states;
}

TEST_F(GridTest, NavigatorButtonsFollowTheRecordAndTheState) {
  openWith(3);
  DBNavigator navigator(source);
  //                          first  prior  next   last   insert delete edit   post   cancel refresh
  const ButtonStates atFirst{false, false, true, true, true, true, true, false, false, true};
  const ButtonStates inMiddle{true, true, true, true, true, true, true, false, false, true};
  const ButtonStates atLast{true, true, false, false, true, true, true, false, false, true};
  // Taken on the last record, so Next and Last are off as well. Compared with browsing there, Edit
  // and Refresh go off while Post and Cancel come on.
  const ButtonStates editing{true, true, false, false, true, true, false, true, true, false};
  EXPECT_EQ(statesOf(navigator), atFirst);
  navigator.click(NavigateButton::Next);
  EXPECT_EQ(statesOf(navigator), inMiddle);
  navigator.click(NavigateButton::Last);
  EXPECT_EQ(statesOf(navigator), atLast);
  navigator.click(NavigateButton::Edit);
  EXPECT_EQ(statesOf(navigator), editing);
  // Cancel ends the edit first, so Prior starts from browsing on record 3 and lands on 2.
  navigator.click(NavigateButton::Cancel);
  navigator.click(NavigateButton::Prior);
  EXPECT_EQ(table.recNo(), 2);
  table.close();
  // Empty braces set every slot to false: a closed data set leaves no button enabled.
  EXPECT_EQ(statesOf(navigator), ButtonStates{});
  EXPECT_EQ(navigator.button(NavigateButton::Refresh)->toolTip(), "Refresh data");
  EXPECT_EQ(navigator.button(NavigateButton::First)->toolTip(), "First record");
}

// Moves made by the program or another control, not by the navigator's own buttons.
TEST_F(GridTest, NavigatorButtonsFollowMovesMadeElsewhere) {
  openWith(3);
  DBNavigator navigator(source);
  using Moves = std::array<bool, 4>;  // first, prior, next, last
  // The buttons are read anew at each call, so the result shows the state after the latest move.
  const auto moves = [&navigator] {
    return Moves{navigator.button(NavigateButton::First)->isEnabled(),
                 navigator.button(NavigateButton::Prior)->isEnabled(),
                 navigator.button(NavigateButton::Next)->isEnabled(),
                 navigator.button(NavigateButton::Last)->isEnabled()};
  };
  const Moves atFirst{false, false, true, true}, inMiddle{true, true, true, true},
      atLast{true, true, false, false};
  // The cases share one table and each starts where the one before ended: from record 1 to 2, 3,
  // 1, 3, 2 and 1. Reordering them or leaving one out changes what the later ones should expect.
  const struct {
    const char* move;
    std::function<void()> run;
    Moves expected;
  } cases[] = {
      {"next from the first", [&] { table.next(); }, inMiddle},
      {"last", [&] { table.last(); }, atLast},
      {"to the first from the last", [&] { table.moveTo(1); }, atFirst},
      {"to the last from the first", [&] { table.moveTo(3); }, atLast},
      {"prior from the last", [&] { table.prior(); }, inMiddle},
      {"first", [&] { table.first(); }, atFirst},
  };
  for (const auto& c : cases) {
    c.run();
    EXPECT_EQ(moves(), c.expected) << c.move;
  }
}

TEST_F(GridTest, DeleteAsksFirstAndAPostThatFailsShowsItsMessage) {
  openWith(2);
  DBNavigator navigator(source);
  // This is the reply the recorder gives to a question. With false the question is still asked
  // once, but both records stay.
  messages.answer = false;
  navigator.click(NavigateButton::Delete);
  ASSERT_EQ(messages.asked.size(), 1u);
  EXPECT_EQ(messages.asked[0].text, "Delete record?");
  EXPECT_EQ(table.recordCount(), 2);
  messages.answer = true;
  navigator.click(NavigateButton::Delete);
  EXPECT_EQ(table.recordCount(), 1);
  EXPECT_TRUE(messages.shown.empty());
  navigator.click(NavigateButton::Post);  // disabled in browse, but a click that got through
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Dataset not in edit or insert mode.");
}

TEST_F(GridTest, RefreshStaysOnTheSameRecord) {
  openWith(3);
  DBNavigator navigator(source);
  table.moveTo(3);
  // Run on record 3 rather than 1, so that a refresh falling back to the first record would show.
  navigator.click(NavigateButton::Refresh);
  EXPECT_EQ(table.state(), DataSetState::Browse);
  EXPECT_EQ(table.recNo(), 3);
}

}  // namespace
}  // namespace kavintor::platform
