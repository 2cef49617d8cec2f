// SPDX-License-Identifier: Apache-2.0
// Text typed into a grid cell belongs to the record from the first keystroke, before Enter or
// Tab: the commands that post write it, the site commands use it, a refused one stops them.
#include <QLineEdit>

#include "MainWindowFixture.h"
#include "platform/ui/DBGridModel.h"

namespace kavintor::app::testing {
namespace {

using platform::DataSetState;
using platform::NavigateButton;

// Types into grid cells of a shown main window without leaving the cell, runs a command, and
// compares three places: the cell editor, the record being edited and the table file. The file is
// read through a separate table, so an edit not yet posted does not show there. The tests cover
// cancelling the text, posting it, having it refused, and using it while the record stays in Edit
// state. The window must be exposed before typing, because the editor is found through the
// keyboard focus.
class TypedTextTest : public MainWindowTest {
 protected:
  // The latitudes stored in a table file, read by a table of its own.
  std::vector<double> storedLatitudes(const std::string& file) {
    records::SiteTable table;
    table.openFile(file);
    std::vector<double> latitudes;
    for (table.dataSet.first(); !table.dataSet.eof(); table.dataSet.next())
      latitudes.push_back(table.dataSet.fieldByName("Latitude").asFloat());
    return latitudes;
  }

  void openShown(const std::string& file) {
    chooseOpen(file);
    form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
  }

  QString cellEditorText() {
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return editor && form().grid->isAncestorOf(editor) ? editor->text()
                                                       : QString("(no cell editor)");
  }
};

TEST_F(TypedTextTest, TheFirstKeystrokePutsTheRecordIntoEditState) {
  openShown(siteTable("sites.db", {kSydney, kGreenwich}));
  platform::DBNavigator& navigator = *form().navigator;
  // Row 1 is kGreenwich, still unedited, so Post must start disabled for its change after the
  // keystroke to mean anything.
  ASSERT_FALSE(navigator.button(NavigateButton::Post)->isEnabled());
  typeWithoutEnter(1, "Latitude", "4");
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Edit);
  EXPECT_EQ(form().grid->gridModel().headerData(1, Qt::Vertical).toString(), "I");
  EXPECT_TRUE(navigator.button(NavigateButton::Post)->isEnabled());
  EXPECT_TRUE(navigator.button(NavigateButton::Cancel)->isEnabled());
  EXPECT_FALSE(navigator.button(NavigateButton::Edit)->isEnabled());
  // The second key goes to whatever holds the focus, so 42 appears only if the editor survived the
  // change to Edit state.
  QTest::keyClicks(QApplication::focusWidget(), "2");
  EXPECT_EQ(cellEditorText(), "42");  // the row's refresh leaves typed text alone

  // Cancel drops the typed text with the edit.
  navigator.button(NavigateButton::Cancel)->click();
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Browse);
  EXPECT_EQ(cell(1, "Latitude"), "51.4769");
  // Closing is itself a command that posts, so a 42 that outlived Cancel would reach the file
  // here.
  form().close();
  EXPECT_EQ(storedLatitudes(path("sites.db")),
            (std::vector<double>{kSydney.latitude, kGreenwich.latitude}));
}

TEST_F(TypedTextTest, EveryCommandThatPostsWritesTheTextStillInTheCell) {
  // Made once, outside the loop: it only gives File, Open another table to move to, and the check
  // below still reads sites.db.
  const std::string other = siteTable("other.db", {kSydney});
  const struct {
    const char* command;
    std::function<void()> run;
  } commands[] = {
      {"title-bar close", [this] { form().close(); }},
      {"File, Exit", [this] { form().exitItem->trigger(); }},
      {"File, Save", [this] { form().saveItem->trigger(); }},
      {"File, Open", [this, other] { chooseOpen(other); }},
      {"navigator Post", [this] { form().navigator->button(NavigateButton::Post)->click(); }},
      {"navigator Prior", [this] { form().navigator->button(NavigateButton::Prior)->click(); }},
  };
  for (const auto& c : commands) {
    SCOPED_TRACE(c.command);
    // Reset comes first so that the old windows are gone before the new ones are built; assignment
    // alone would build the new ones while the old still existed.
    windows.reset();  // a fresh program for each command
    windows = std::make_unique<ProgramWindows>();
    const std::string file = siteTable("sites.db", {kSydney, kGreenwich});
    openShown(file);
    typeWithoutEnter(1, "Latitude", "42");
    c.run();
    // The text after << is evaluated only when the check fails, so at(0) is not reached on an
    // empty list.
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.at(0).text;
    // Only the second record may change: the 42 typed in row 1 replaces kGreenwich's latitude, and
    // kSydney's stays.
    EXPECT_EQ(storedLatitudes(file), (std::vector<double>{kSydney.latitude, 42}));
    // Each round makes sites.db again under the same name, and must not start from the 42 written
    // by this one.
    std::filesystem::remove(file);
  }
}

// The text is typed once for all three commands, so each refusal must leave the editor and the
// Edit state fit for the next.
TEST_F(TypedTextTest, ARefusedTextStopsTheCommandWithItsMessageAndStaysInTheCell) {
  const std::string file = siteTable("sites.db", {kSydney});
  openShown(file);
  typeWithoutEnter(0, "Latitude", "north");
  bool ended = false;
  QObject::connect(&form(), &MainWindow::closed, [&] { ended = true; });
  const std::function<void()> commands[] = {
      [&] { form().saveItem->trigger(); },
      [&] { form().close(); },
      [&] { form().navigator->button(NavigateButton::Post)->click(); },
  };
  for (const auto& command : commands) {
    // Cleared each time, so the comparison below demands exactly one message from each command.
    messages.shown.clear();
    command();
    EXPECT_EQ(shownTexts(),
              std::vector<std::string>{
                  "'north' is not a valid floating point value for field 'Latitude'"});
    EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Edit);
    EXPECT_EQ(cellEditorText(), "north");
  }
  // The close among the commands must have been refused too, or the signal would have set this.
  EXPECT_FALSE(ended);
  EXPECT_EQ(storedLatitudes(file), std::vector<double>{kSydney.latitude});
}

TEST_F(TypedTextTest, PrintAndCalculateUseTheTypedTextWithoutPostingIt) {
  const std::string file = siteTable("sites.db", {kGreenwich});
  openShown(file);
  typeWithoutEnter(0, "Latitude", "42");
  form().printItem->trigger();  // the print dialog, cancelled, comes after the text is taken
  EXPECT_EQ(form().siteTable().dataSet.fieldByName("Latitude").asFloat(), 42);
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Edit);
  // Typed again so that the calculation, like the printing, starts with text still in the cell.
  typeWithoutEnter(0, "Latitude", "42");
  form().calculateItem->trigger();  // from the menu: the cell keeps the focus
  ASSERT_TRUE(messages.shown.empty()) << messages.shown.at(0).text;
  EXPECT_EQ(form().siteTable().dataSet.fieldByName("Latitude").asFloat(), 42);
  EXPECT_EQ(cell(0, "Latitude"), "42");
  EXPECT_EQ(form().siteTable().dataSet.state(), DataSetState::Edit);
  // Neither command posted: the file keeps kGreenwich's latitude while the record holds 42.
  EXPECT_EQ(storedLatitudes(file), std::vector<double>{kGreenwich.latitude});
  // The same record calculated with the latitude entered the ordinary way.
  const QString elevation = cell(0, "Elevation angle");
  // Two blank cells would also compare equal at the end, so the first result must hold something.
  EXPECT_FALSE(elevation.isEmpty());
  // Drops the typed latitude and the calculated angles, so the second calculation starts from the
  // stored record.
  form().siteTable().dataSet.cancel();
  typeIntoCell(0, "Latitude", "42");
  form().calculateButton->click();
  EXPECT_EQ(cell(0, "Elevation angle"), elevation);
}

}  // namespace
}  // namespace kavintor::app::testing
