// SPDX-License-Identifier: Apache-2.0
// The Shadow diagrams window over a copy of the example table: the sheets of the current record
// with the chosen dates, times and paper, paging through them, Save in each kind and Print, a
// choice it cannot read, and the Site menu's item.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QMenu>
#include <deque>
#include <filesystem>

#include "PdfPrinting.h"
#include "RecordingMessages.h"
#include "diagrams/ShadowDiagramsWindow.h"
#include "records/SiteReading.h"
#include "records/SiteScenes.h"
#include "records/SiteTable.h"

namespace kavintor::diagrams {
namespace {

namespace fs = std::filesystem;

// Stands in for the user at the save dialog: each call takes the next path from the queue, and an
// empty queue answers that no file was chosen.
class SaveAndPrintDialogs : public testing_support::PdfPrintDialogs {
 public:
  std::optional<std::string> saveFile(QWidget*, const platform::FileDialogOptions&) override {
    if (saveAnswers.empty()) return std::nullopt;
    // Copied, not referenced, because pop_front destroys the element.
    auto answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }
  std::deque<std::string> saveAnswers;
};

class ShadowDiagramsWindowTest : public ::testing::Test {
 protected:
  ShadowDiagramsWindowTest() {
    // The process id and test name keep tests that run at the same time in folders of their own.
    folder = fs::temp_directory_path() /
             ("kavintor-shadowdiagrams-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run under the same name would make copy_file fail on the
    // existing table.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Tests write scenes into the table, so they work on a copy and leave the example as it is.
    fs::copy_file(fs::path(KAVINTOR_SOURCE_DIR) / "examples" / "Examples.db",
                  folder / "Examples.db");
    table.openFile((folder / "Examples.db").string());
  }
  ~ShadowDiagramsWindowTest() override {
    // The table member outlives this body, so the data set has to be closed here, before its file
    // is deleted.
    table.dataSet.close();
    fs::remove_all(folder);
  }

  fs::path folder;
  testing_support::RecordingMessages messages;
  SaveAndPrintDialogs dialogs;
  records::SiteTable table;
};

// The empty last argument hands the window no scene reader, so it works from the record alone.
TEST_F(ShadowDiagramsWindowTest, PagesThroughTheSheetsOfTheChosenDatesAndTimes) {
  ShadowDiagramsWindow window(table.dataSet, records::readUsableSite, {});
  window.datesEdit->setText("winter solstice, 21 March");
  window.timesEdit->setText("09:00, 12:00, 15:00");
  window.open();
  ASSERT_TRUE(window.sheets()) << window.messageLabel->text().toStdString();
  // Three plans and a summary for each of the two dates.
  ASSERT_EQ(window.sheets()->pages.size(), 8u);
  EXPECT_EQ(window.pageLabel->text(), "Sheet 1 of 8");
  EXPECT_FALSE(window.previousButton->isEnabled());
  EXPECT_FALSE(window.previewLabel->pixmap().isNull());
  // page() counts from 0 and the label from 1: seven clicks from page 0 reach page 7, shown as
  // Sheet 8, and one back gives page 6.
  for (int k = 0; k < 7; ++k) window.nextButton->click();
  EXPECT_EQ(window.pageLabel->text(), "Sheet 8 of 8");
  EXPECT_FALSE(window.nextButton->isEnabled());
  window.previousButton->click();
  EXPECT_EQ(window.page(), 6u);
  // A new choice draws again and keeps the page where it can.
  window.paperList->setCurrentIndex(1);
  // Picking from a list draws at once, without the Draw button. The page can stay at 6 because the
  // new paper still gives enough sheets.
  EXPECT_EQ(window.sheets()->layout.paper, Paper::A3);
  EXPECT_EQ(window.page(), 6u);
  window.scaleList->setCurrentIndex(window.scaleList->findText("1:500"));
  EXPECT_EQ(window.sheets()->layout.scale, 500);
}

TEST_F(ShadowDiagramsWindowTest, DrawsTheCurrentRecordsSceneFromItsTable) {
  shading::Scene scene;
  scene.obstructions.push_back({"Extension", shading::ObstructionStatus::Proposed,
                                shading::BlockShape{{{8, 10}, {14, 10}, {14, 20}, {8, 20}}, 0, 7}});
  scene.areas.push_back({"Garden", {{1, 10}, {6, 10}, {6, 20}, {1, 20}}, 0, 0.5});
  const std::string path = (folder / "Examples.db").string();
  // The data set is closed while the scene is written to the file by path, and opened again
  // afterwards so that the window reads the table with the scene in it.
  table.dataSet.close();
  records::writeSiteScene(path, 0, scene);
  table.openFile(path);
  ShadowDiagramsWindow window(table.dataSet, records::readUsableSite, records::readCurrentScene);
  window.open();
  ASSERT_TRUE(window.sheets()) << window.messageLabel->text().toStdString();
  // The record's outline, then the scene's extension.
  ASSERT_EQ(window.sheets()->obstructions.size(), 2u);
  EXPECT_EQ(window.sheets()->obstructions[1].name, "Extension");
  // at() throws when the study has no moments, which fails the test instead of reading past the
  // end.
  ASSERT_EQ(window.sheets()->study.moments.at(0).areas.size(), 1u);
  EXPECT_EQ(window.sheets()->study.moments[0].areas[0].name, "Garden");
  // Another record has no scene: its outline alone.
  table.dataSet.next();
  // Drawing reads the scene anew for the record that is now current; a scene kept from the first
  // record would leave the count at 2.
  window.draw();
  ASSERT_TRUE(window.sheets());
  EXPECT_EQ(window.sheets()->obstructions.size(), 1u);
}

TEST_F(ShadowDiagramsWindowTest, AChoiceItCannotReadIsShownAndNothingIsOffered) {
  ShadowDiagramsWindow window(table.dataSet, records::readUsableSite, {});
  // Drawn once with readable times first, so the checks below prove that a failed choice takes
  // away the sheets already there.
  window.open();
  ASSERT_TRUE(window.sheets());
  window.timesEdit->setText("09:00, 9 am");
  window.drawButton->click();
  EXPECT_FALSE(window.sheets());
  // The list is split at the commas and the entry quoted without its leading space; the readable
  // 09:00 is not mentioned.
  EXPECT_EQ(window.messageLabel->text(), "'9 am' is not a clock time HH:MM (00:00 to 24:00)");
  EXPECT_FALSE(window.printButton->isEnabled());
  EXPECT_FALSE(window.saveButton->isEnabled());
  EXPECT_FALSE(window.nextButton->isEnabled());
}

TEST_F(ShadowDiagramsWindowTest, SavesEachKindByItsEndingAndPrintsEverySheet) {
  ShadowDiagramsWindow window(table.dataSet, records::readUsableSite, {});
  // Two times on the one default date give two plans and a summary, the 3 sheets counted below.
  window.timesEdit->setText("10:00, 14:00");
  window.open();
  ASSERT_TRUE(window.sheets());
  // A PDF takes all the sheets in one file, while SVG and PNG get a file for each sheet, numbered
  // from 1 before the ending. The CSV is a single file under the chosen name.
  for (const char* name : {"set.pdf", "set.svg", "set.png", "set.csv"}) {
    dialogs.saveAnswers.push_back((folder / name).string());
    window.saveButton->click();
  }
  EXPECT_EQ(testing_support::pdfPageCount(QString::fromStdString((folder / "set.pdf").string())),
            3);
  for (const char* name : {"set-1.svg", "set-3.svg", "set-1.png", "set-3.png", "set.csv"})
    EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_FALSE(fs::exists(folder / "set-4.svg"));

  dialogs.pdfFile = QString::fromStdString((folder / "printed.pdf").string());
  dialogs.answers.push_back(true);
  window.printButton->click();
  const QString printed = dialogs.pdfFile;
  EXPECT_EQ(testing_support::pdfPageCount(printed), 3);
  // No paper was chosen, so this also fixes A4 as the window's starting paper.
  EXPECT_TRUE(testing_support::runTool("pdfinfo", {printed}).contains("(A4)"));
  EXPECT_TRUE(messages.shown.empty());
}

// The window is created as a child of the owner, which is how findChildren can count it. The
// second trigger has to reuse the first window, or the count would be 2.
TEST_F(ShadowDiagramsWindowTest, SiteMenuItemOpensOneWindow) {
  QWidget owner;
  QMenu menu;
  QAction* item =
      addShadowDiagramsMenuItem(menu, owner, table.dataSet, records::readUsableSite, {});
  EXPECT_EQ(item->text(), "Shado&w diagrams...");
  item->trigger();
  item->trigger();
  const auto windows = owner.findChildren<ShadowDiagramsWindow*>();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_TRUE(windows[0]->isVisible());
  // The menu item also draws: the sheets are there without a click on Draw.
  EXPECT_TRUE(windows[0]->sheets());
}

}  // namespace
}  // namespace kavintor::diagrams
