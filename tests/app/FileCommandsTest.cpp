// SPDX-License-Identifier: Apache-2.0
// File, Open / Save / New on the main window, through the menu with the dialogs answered.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "MainWindowFixture.h"
#include "UnwritableFolder.h"
#include "platform/paradox/detail/Header.h"

namespace kavintor::app::testing {
namespace {

using platform::DataSetState;

using FileCommandsTest = MainWindowTest;

// A message box takes the focus, as a modal box does, and a grid's cell editor that loses it
// hands over the text it holds.
class FocusTakingMessages : public testing_support::RecordingMessages {
 public:
  // The grid is borrowed, so it must outlive this object.
  explicit FocusTakingMessages(platform::DBGrid& grid) : grid_(grid) {}
  void show(std::string_view caption, std::string_view text, platform::MessageIcon icon) override {
    // indexWidget returns null when the current cell has no open editor, and then the message is
    // only recorded. commitData is a protected slot of the view, so it is invoked by name. It runs
    // before the recording, so a message raised by the commit itself would stand ahead of this
    // one.
    if (QWidget* editor = grid_.indexWidget(grid_.currentIndex()))
      QMetaObject::invokeMethod(&grid_, "commitData", Q_ARG(QWidget*, editor));
    RecordingMessages::show(caption, text, icon);
  }

 private:
  platform::DBGrid& grid_;
};

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened gives an empty
// string.
std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(FileCommandsTest, OpenUsesTheDataFileFilterTakesReadOnlyFilesAndRemembersTheChoice) {
  const std::string file = siteTable("sites.db", {kSydney});
  chooseOpen(file);
  // The second opening shows what the first left behind: its dialog starts from the file chosen
  // before, where the first started from none.
  chooseOpen(file);
  ASSERT_EQ(dialogs.openOptions.size(), 2u);
  EXPECT_EQ(dialogs.openOptions[0].filterName, "Kavintor data files");
  EXPECT_EQ(dialogs.openOptions[0].filterPattern, "*.db");
  EXPECT_FALSE(dialogs.openOptions[0].refuseReadOnly);  // such a table opens for reading
  EXPECT_EQ(dialogs.openOptions[0].initialFile, "");
  EXPECT_EQ(dialogs.openOptions[1].initialFile, file);
  EXPECT_EQ(form().siteTable().dataSet.tableName(), file);
  EXPECT_EQ(form().siteTable().dataSet.databaseName(), "DATA");
}

TEST_F(FileCommandsTest, ACancelledOpenChangesNothing) {
  const std::string file = siteTable("sites.db", {kSydney});
  chooseOpen(file);
  form().openItem->trigger();  // nothing queued: cancelled
  EXPECT_EQ(form().siteTable().dataSet.tableName(), file);
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Browse);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FileCommandsTest, AFileThatCannotBeOpenedShowsItsInputOutputErrorAndKeepsTheTableOpen) {
  const std::string current = siteTable("sites.db", {kSydney});
  chooseOpen(current);
  // A folder whose name matches the *.db filter, to show that the name alone does not make it a
  // table.
  std::filesystem::create_directory(path("folder.db"));

  struct Case {
    std::string name;
    std::string file;
    std::string message;
  };
  // The last path treats the open table's own file as a folder. The three cases have different
  // messages, so one general failure text would not pass.
  const std::vector<Case> cases = {
      {"missing", path("missing.db"), "File not found."},
      {"folder", path("folder.db"), "File access denied."},
      {"under a file", current + "/x.db", "Invalid filename."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Recorded messages pile up, so they are cleared for the exact comparison with a single text
    // below.
    messages.shown.clear();
    chooseOpen(c.file);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(form().siteTable().dataSet.tableName(), current);
    EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Browse);
    EXPECT_EQ(cell(0, "Address"), kSydney.address.c_str());
  }
}

// Another program holding the table exclusively is waited for, as the command line waits; when
// it lets go in time the table opens, and when it does not the table is named and the table
// open before stays open.
TEST_F(FileCommandsTest, ALockedTableIsWaitedForAndNamedWhenTheWaitEnds) {
  const std::string current = siteTable("sites.db", {kSydney});
  chooseOpen(current);
  const std::string locked = siteTable("locked.db", {kGreenwich});
  // A flock lock belongs to the open file description, so this separate open conflicts with the
  // program's own even within one process, and stands in for another program.
  const int holder = ::open(locked.c_str(), O_RDWR);
  ASSERT_GE(holder, 0);
  // LOCK_NB makes a failed setup end the test at once instead of blocking it.
  ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);

  // The holder keeps its lock throughout this call, so the wait has to run out.
  chooseOpen(locked);
  EXPECT_EQ(shownTexts(),
            std::vector<std::string>{"The table " + locked + " is locked by another program."});
  EXPECT_EQ(form().siteTable().dataSet.tableName(), current);
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Browse);
  EXPECT_EQ(cell(0, "Address"), kSydney.address.c_str());

  messages.shown.clear();
  // chooseOpen blocks this thread while it waits, so the lock must be released from another.
  // Closing the only descriptor releases it, and 300 ms leaves time for the opening to meet the
  // lock first.
  std::thread letGo([holder] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::close(holder);
  });
  chooseOpen(locked);
  // Joined before the checks that follow, since destroying a thread that is still joinable ends
  // the process.
  letGo.join();
  EXPECT_TRUE(shownTexts().empty());
  EXPECT_EQ(form().siteTable().dataSet.tableName(), locked);
  EXPECT_EQ(cell(0, "Address"), kGreenwich.address.c_str());
}

// A table the user may not write opens for reading: the title says so, and a change is refused
// as it starts (the first key typed, the navigator's delete before its question) naming the file
// and the reason. A calculation's angles show but go with the table; the file is never written.
TEST_F(FileCommandsTest, AReadOnlyTableOpensForReadingAndRefusesChangesAsTheyStart) {
  testing_support::UnwritableFolder unwritable;
  UNWRITABLE_OR_SKIP(unwritable);
  const std::string file = unwritable.path("sites.db");
  std::filesystem::copy_file(siteTable("sites.db", {kSydney}), file);
  // Sealing comes after the copy, which needs a folder that can still be written. The reason it
  // returns becomes part of the refusal expected below.
  const std::string reason = unwritable.seal();
  UNWRITABLE_OR_SKIP(unwritable);
  // Taken before the table is first opened, so the comparison at the end covers the opening, the
  // refused changes and the calculation.
  const std::string bytes = fileBytes(file);
  const std::string refusal = "Cannot change the table " + file +
                              ". Table is read-only: the file cannot be written (" + reason + ")";

  openTableArgument(form(), {"kavintor", QString::fromStdString(file)});
  EXPECT_TRUE(shownTexts().empty());
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Browse);
  EXPECT_EQ(form().windowTitle(), "sites.db (read-only) - Kavintor");
  EXPECT_EQ(cell(0, "Address"), kSydney.address.c_str());

  {
    platform::DBGrid& grid = *form().grid;
    // While this object lives the refusal arrives in boxes rather than in messages; the enclosing
    // block ends its life before the later checks read messages again.
    FocusTakingMessages boxes(grid);
    const QModelIndex address = grid.gridModel().index(0, 0);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(address).center());
    QTest::keyClicks(&grid, "X");
    // Exactly one: the box makes the editor hand over its text while the refusal is showing, and
    // that must not raise a second refusal.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, refusal);
    EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Browse);
    EXPECT_EQ(grid.indexWidget(grid.currentIndex()), nullptr);  // the key went with its editor
    EXPECT_EQ(cell(0, "Address"), kSydney.address.c_str());
  }

  messages.shown.clear();
  form().navigator->button(platform::NavigateButton::Delete)->click();
  EXPECT_EQ(shownTexts(), std::vector<std::string>{refusal});
  EXPECT_TRUE(messages.asked.empty());

  messages.shown.clear();
  form().calculateButton->click();
  EXPECT_TRUE(shownTexts().empty());
  // The calculation gives the record its angle although the file cannot be written, and no message
  // appears.
  EXPECT_FALSE(form().siteTable().elevationAngle.isNull());
  // Leaving the table with calculated angles still unsaved must neither try to write them nor
  // report an error.
  chooseOpen(siteTable("other.db", {kGreenwich}));
  EXPECT_TRUE(shownTexts().empty());
  EXPECT_EQ(form().windowTitle(), "other.db - Kavintor");
  EXPECT_EQ(fileBytes(file), bytes);
}

TEST_F(FileCommandsTest, AFileThatIsNotASiteTableLeavesTheTableClosed) {
  chooseOpen(siteTable("sites.db", {kSydney}));
  std::ofstream(path("notes.db")) << "not a table";
  chooseOpen(path("notes.db"));
  ASSERT_EQ(messages.shown.size(), 1u);
  // Unlike a missing file, which leaves the earlier table open, a file that is there but is no
  // table ends with nothing open.
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Inactive);
  EXPECT_EQ(form().grid->gridModel().rowCount(), 0);
}

TEST_F(FileCommandsTest, SwitchingFilesWritesAPendingEditFirst) {
  const std::string first = siteTable("first.db", {kSydney, kGreenwich});
  const std::string second = siteTable("second.db", {kGreenwich});
  chooseOpen(first);
  form().show();
  // The wait returns false at its time limit, and the assertion then stops the test before it
  // types into a window that is not on screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  typeIntoCell(1, "Address", "Flamsteed House");
  // Guards the premise: with no edit pending, the switch below would have nothing to write and the
  // test would prove nothing.
  ASSERT_EQ(form().siteTable().dataSet.state(), DataSetState::Edit);
  chooseOpen(second);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(form().siteTable().dataSet.tableName(), second);
  EXPECT_EQ(cell(0, "Address"), kGreenwich.address.c_str());
  // Read back from the first file after the switch. Only the second record has changed, so the
  // edit went to the row it was typed in.
  EXPECT_EQ(storedAddresses(first), (std::vector<std::string>{kSydney.address, "Flamsteed House"}));
}

TEST_F(FileCommandsTest, AnEditThatCannotBePostedKeepsThePreviousFileOpenAndTheEdit) {
  const std::string first = siteTable("first.db", {kSydney});
  chooseOpen(first);
  form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  // Emptying a required field makes the post fail, and the post has to succeed before another file
  // may be opened.
  typeIntoCell(0, "Date", "");
  chooseOpen(siteTable("second.db", {kGreenwich}));
  EXPECT_EQ(shownTexts(), std::vector<std::string>{"Field 'Date' must have a value."});
  EXPECT_EQ(form().siteTable().dataSet.tableName(), first);
  // Still in Edit, so the user can mend the record instead of losing it.
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Edit);
}

TEST_F(FileCommandsTest, SaveWritesThePendingRecordAndDoesNothingOtherwise) {
  form().saveItem->trigger();  // closed
  const std::string file = siteTable("sites.db", {kSydney});
  chooseOpen(file);
  form().saveItem->trigger();  // browse
  EXPECT_TRUE(messages.shown.empty());
  // The record is changed through the data set rather than typed into the grid, so the save is
  // tested without a cell editor.
  form().siteTable().dataSet.edit();
  form().siteTable().dataSet.fieldByName("Address").setText("Farm Cove");
  form().saveItem->trigger();
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Browse);
  EXPECT_EQ(storedAddresses(file), std::vector<std::string>{"Farm Cove"});
}

TEST_F(FileCommandsTest, NewCreatesAnEmptySiteTableAndOpensIt) {
  const std::string first = siteTable("first.db", {kSydney});
  chooseOpen(first);
  // Leaves an edit pending when New is chosen; the first file is read at the end of this part to
  // show that it was written.
  form().siteTable().dataSet.edit();
  form().siteTable().dataSet.fieldByName("Address").setText("Farm Cove");
  dialogs.saveAnswers.push_back(path("fresh.db"));
  form().newItem->trigger();
  // The streamed text is evaluated only when the assertion fails, and then the list has a first
  // element, so at(0) does not throw on success.
  ASSERT_TRUE(messages.shown.empty()) << messages.shown.at(0).text;
  ASSERT_EQ(dialogs.saveOptions.size(), 1u);
  EXPECT_EQ(dialogs.saveOptions[0].filterPattern, "*.db");
  EXPECT_EQ(dialogs.saveOptions[0].defaultSuffix, "db");
  EXPECT_EQ(form().siteTable().dataSet.tableName(), path("fresh.db"));
  EXPECT_TRUE(form().siteTable().dataSet.isEmpty());
  EXPECT_EQ(form().grid->gridModel().rowCount(), 1);  // one blank row to type into
  EXPECT_EQ(storedAddresses(first), std::vector<std::string>{"Farm Cove"});

  // Typing into the blank row of the new table starts its first record.
  form().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  typeIntoCell(0, "Address", "Kirribilli");
  // The typed text has only begun a record; Insert means that it is not posted yet.
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Insert);
}

TEST_F(FileCommandsTest, NewNeverOverwritesAnExistingFile) {
  const std::string first = siteTable("first.db", {kSydney});
  chooseOpen(first);
  // Answers with a file that exists although the dialog is asked for new files only, so that the
  // creation itself has to refuse it.
  dialogs.saveAnswers.push_back(first);
  form().newItem->trigger();
  EXPECT_TRUE(dialogs.saveOptions.at(0).newFileOnly);  // the dialog does not offer to replace it
  EXPECT_EQ(shownTexts(),
            std::vector<std::string>{"Cannot create " + first + ": the file already exists."});
  EXPECT_EQ(form().siteTable().dataSet.tableName(), first);
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Browse);
  // The records are read back too, since an emptied file could still carry the right name.
  EXPECT_EQ(storedAddresses(first), std::vector<std::string>{kSydney.address});
}

TEST_F(FileCommandsTest, TheTableNamedOnTheCommandLineOpensAtStart) {
  const std::string file = siteTable("sites.db", {kSydney});
  // The first argument is the program's name and the second the table.
  openTableArgument(form(), {"kavintor", QString::fromStdString(file)});
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Browse);
  EXPECT_EQ(form().siteTable().dataSet.tableName(), file);
  openTableArgument(form(), {"kavintor", QString::fromStdString(path("missing.db"))});
  EXPECT_EQ(shownTexts(), std::vector<std::string>{"File not found."});
}

TEST_F(FileCommandsTest, AStartOnAFileThatCannotBeReadShowsWhyAndLeavesTheTableClosed) {
  const std::string sites = siteTable("sites.db", {kSydney, kGreenwich});
  // Taken from the intact table; the cases below damage copies, so the source stays good for the
  // next one.
  const auto size = std::filesystem::file_size(sites);
  struct Case {
    std::string name;
    // A function rather than a path, so that a case's file is made only when the loop reaches it.
    // The lambdas capture locals by reference and must run inside this test.
    std::function<std::string()> file;
  };
  std::vector<Case> cases = {
      {"not a table",
       [&] {
         std::ofstream(path("notes.db")) << "not a table";
         return path("notes.db");
       }},
      {"encrypted",
       [&] {  // opens, but no record can be read
         std::filesystem::copy_file(sites, path("secret.db"));
         // Opening for both reading and writing keeps the existing contents; output alone would
         // empty the file. The stream closes as the lambda returns, so the changed bytes are
         // written before the table is opened.
         std::fstream file(path("secret.db"), std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(paradox::detail::offsets::kEncryption2);
         file.write("\x12\x34\x56\x78", 4);
         return path("secret.db");
       }},
      {"records cut off",
       [&] {
         std::filesystem::copy_file(sites, path("cut.db"));
         // Shortens the copy from its end, so the file begins like a sound table but lacks its
         // last 1024 bytes.
         std::filesystem::resize_file(path("cut.db"), size - 1024);
         return path("cut.db");
       }},
  };
  if (::geteuid() != 0) {  // the superuser reads anything
    cases.push_back({"unreadable", [&] {
                       std::filesystem::copy_file(sites, path("unreadable.db"));
                       std::filesystem::permissions(path("unreadable.db"),
                                                    std::filesystem::perms::none);
                       return path("unreadable.db");
                     }});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The old windows are destroyed before new ones are built; a plain assignment would construct
    // the new set while the old one still existed. Fresh windows make each case a true start, with
    // no table left from the case before.
    windows.reset();
    windows = std::make_unique<ProgramWindows>();
    messages.shown.clear();
    form().show();
    openTableArgument(form(), {"kavintor", QString::fromStdString(c.file())});
    // One message, not several: the window, its grid and its navigator must not each report the
    // same failure.
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Inactive);
    // No rows at all, whereas an open table without records shows one blank row.
    EXPECT_EQ(form().grid->gridModel().rowCount(), 0);
    EXPECT_EQ(form().windowTitle(), "Kavintor");
    EXPECT_FALSE(form().navigator->button(platform::NavigateButton::Next)->isEnabled());
  }
}

}  // namespace
}  // namespace kavintor::app::testing
