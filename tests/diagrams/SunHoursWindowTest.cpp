// SPDX-License-Identifier: Apache-2.0
// The Sun Hours window over a site table opened on a copy of the example table: the numbers of
// the current record (the same as kavintor-cli hours gives), following the record, the check
// and outline lists, Copy, Save Numbers, Save Plot, Print and the Site menu's item.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "PdfPrinting.h"
#include "RecordingHelp.h"
#include "RecordingMessages.h"
#include "diagrams/SunHoursWindow.h"
#include "platform/ui/HelpService.h"
#include "records/SiteReading.h"
#include "records/SiteTable.h"
#include "shading/SunModel.h"

namespace kavintor::diagrams {
namespace {

namespace fs = std::filesystem;

// Save dialogs that answer with the paths the test queues; print dialogs print to a PDF file.
class SaveAndPrintDialogs : public testing_support::PdfPrintDialogs {
 public:
  std::optional<std::string> saveFile(QWidget*,
                                      const platform::FileDialogOptions& options) override {
    saveTitles.push_back(options.title);
    if (saveAnswers.empty()) return std::nullopt;
    auto answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
  }
  std::deque<std::string> saveAnswers;
  std::vector<std::string> saveTitles;
};

// Waits until the window shows the numbers (or the problem) of the last request: the numbers are
// worked out off the window's thread.
void settle(const SunHoursWindow& window) {
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.busy(); }, 20000)) << "still working";
}

void openAndSettle(SunHoursWindow& window) {
  window.open();
  settle(window);
}

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SunHoursWindowTest : public ::testing::Test {
 protected:
  SunHoursWindowTest() {
    folder = fs::temp_directory_path() /
             ("kavintor-sunhours-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(fs::path(KAVINTOR_SOURCE_DIR) / "examples" / "Examples.db",
                  folder / "Examples.db");
    table.openFile((folder / "Examples.db").string());
  }
  ~SunHoursWindowTest() override {
    table.dataSet.close();
    fs::remove_all(folder);
  }

  fs::path folder;
  testing_support::RecordingMessages messages;
  SaveAndPrintDialogs dialogs;
  records::SiteTable table;
};

TEST_F(SunHoursWindowTest, ShowsTheCurrentRecordsDayCheckAndYear) {
  SunHoursWindow window(table.dataSet, records::readUsableSite);
  openAndSettle(window);
  ASSERT_TRUE(window.report()) << window.resultLabel->text().toStdString();
  EXPECT_EQ(window.windowTitle(), "Sun Hours");
  EXPECT_EQ(window.placeLabel->text(), "Sun Hours: Opera House forecourt, Sydney");
  // The first built-in check is chosen; Sydney's winter solstice is 21 June.
  EXPECT_EQ(window.checkList->currentText(), "2 h between 09:00 and 15:00 at the winter solstice");
  EXPECT_TRUE(window.resultLabel->text().contains(
      "This point gets 3 h 49 min of sun between 09:00 and 15:00 on 21 June: meets 2 h"))
      << window.resultLabel->text().toStdString();
  EXPECT_TRUE(window.resultLabel->styleSheet().contains("#006400"));  // met: green
  EXPECT_TRUE(window.resultLabel->text().contains("confirm the current wording of the rule"));
  EXPECT_TRUE(window.dayLabel->text().contains("11:10:17 to 15:03:12"))
      << window.dayLabel->text().toStdString();
  EXPECT_TRUE(window.dayLabel->text().contains("Whole day: 3 h 52 min (without the obstruction"));
  // The longest stretch within the window, apart from the whole day's.
  EXPECT_TRUE(
      window.dayLabel->text().contains("Longest stretch from 09:00 to 15:00: 3 h 49 min\n"
                                       "Longest stretch of the day: 3 h 52 min"))
      << window.dayLabel->text().toStdString();
  // The plot is drawn for the room it has; the report prints it at its own size.
  ASSERT_FALSE(window.plotLabel->pixmap().isNull());
  EXPECT_EQ(window.plotLabel->pixmap().size(), window.plotLabel->size());
  EXPECT_EQ(window.plotLabel->pixmap().toImage(),
            drawYearPlot(window.report()->year, window.report()->marks, window.plotLabel->size())
                .convertToFormat(window.plotLabel->pixmap().toImage().format()));
  EXPECT_EQ(window.report()->plot.size(), QSize(kYearPlotWidthPx, kYearPlotHeightPx));
}

TEST_F(SunHoursWindowTest, FollowsTheRecordAndTheChosenCheckAndOutline) {
  SunHoursWindow window(table.dataSet, records::readUsableSite);
  openAndSettle(window);
  table.dataSet.moveTo(3);  // Greenwich: the sun twice, either side of the low block
  settle(window);
  EXPECT_EQ(window.placeLabel->text(), "Sun Hours: Royal Observatory, Greenwich");
  EXPECT_TRUE(window.dayLabel->text().contains("09:09:55 to 10:33:17\n    15:27:09 to 16:45:52"))
      << window.dayLabel->text().toStdString();

  // Raised off the ground, the block becomes an awning: edits show at once, and as a closed
  // outline the low winter sun of the check reaches under it.
  const QString onTheGround = window.dayLabel->text();
  table.dataSet.edit();
  for (const char* z : {"Z1", "Z2"}) table.dataSet.fieldByName(z).setFloat(1.0);
  settle(window);
  const QString below = window.dayLabel->text();
  EXPECT_EQ(below, onTheGround);  // below the outline, a raised lower edge changes nothing
  window.outlineList->setCurrentIndex(1);
  settle(window);
  EXPECT_NE(window.dayLabel->text(), below);
  EXPECT_TRUE(window.report()->obstruction.join('\n').contains("Outline: closed outline"));
  table.dataSet.cancel();

  window.checkList->setCurrentIndex(
      window.checkList->findText("3 h between 09:00 and 15:00 at the winter solstice"));
  settle(window);
  EXPECT_TRUE(window.resultLabel->text().contains(": does not meet 3 h"))
      << window.resultLabel->text().toStdString();
  EXPECT_TRUE(window.resultLabel->styleSheet().contains("#b00000"));  // not met: red

  window.checkList->setCurrentIndex(0);
  settle(window);
  EXPECT_EQ(window.resultLabel->text(), "No check asked.");
  EXPECT_TRUE(window.resultLabel->styleSheet().isEmpty());
  EXPECT_EQ(window.numbersCsv().find("Check,"), std::string::npos);

  // Hidden, it leaves the record alone; shown again, it catches up.
  window.hide();
  table.dataSet.moveTo(1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(window.busy());
  EXPECT_EQ(window.placeLabel->text(), "Sun Hours: Royal Observatory, Greenwich");
  openAndSettle(window);
  EXPECT_EQ(window.placeLabel->text(), "Sun Hours: Opera House forecourt, Sydney");
}

TEST_F(SunHoursWindowTest, WorksWithTheSunModelChosenAtEachRefresh) {
  solar::SunModel chosen = solar::SunModel::Classic;
  SunHoursWindow window(table.dataSet, records::readUsableSite, nullptr,
                        [&chosen] { return chosen; });
  openAndSettle(window);
  ASSERT_TRUE(window.report()) << window.resultLabel->text().toStdString();
  EXPECT_TRUE(window.dayLabel->text().contains("(classic model)"));
  const QString classic = window.dayLabel->text();

  chosen = solar::SunModel::Precise;
  window.refresh();
  settle(window);
  ASSERT_TRUE(window.report()) << window.resultLabel->text().toStdString();
  EXPECT_TRUE(window.dayLabel->text().contains("(precise model)"))
      << window.dayLabel->text().toStdString();
  EXPECT_NE(window.dayLabel->text().section('\n', 1),
            classic.section('\n', 1));  // the intervals move by some seconds
}

TEST_F(SunHoursWindowTest, AClosedTableLeavesNothingToCopySaveOrPrint) {
  SunHoursWindow window(table.dataSet, records::readUsableSite);
  openAndSettle(window);
  table.dataSet.close();
  settle(window);
  EXPECT_FALSE(window.report());
  EXPECT_EQ(window.resultLabel->text(), "There is no record to work out");
  EXPECT_FALSE(window.copyButton->isEnabled());
  EXPECT_FALSE(window.printButton->isEnabled());
}

// A record that cannot be worked out is the user's to mend, and the window says why; a fault of
// the program is not: it goes to the error box as one, never shown as an ordinary message.
TEST_F(SunHoursWindowTest, AFaultIsAnInternalErrorNotTheWindowsMessage) {
  SunHoursWindow window(table.dataSet,
                        [](const platform::DataSet&, solar::SunModel) -> solar::Site {
                          throw std::logic_error("map::at");
                        });
  openAndSettle(window);
  EXPECT_FALSE(window.report());
  EXPECT_FALSE(window.resultLabel->text().contains("map::at"));
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back().text, "Internal error: map::at (std::logic_error)");
}

// One request per change: opening reads the record once and works it out once, off the window's
// thread; an edit posted (the table tells of it more than once) reads it once more, and a record
// that comes back unchanged is not worked out again.
TEST_F(SunHoursWindowTest, ReadsAndWorksOutOncePerChangeOffTheWindowsThread) {
  int reads = 0;
  std::atomic<int> computed = 0;
  std::atomic<bool> offThread = true;
  const auto windowThread = std::this_thread::get_id();
  SunHoursWindow window(
      table.dataSet,
      [&](const platform::DataSet& t, solar::SunModel model) {
        ++reads;
        return records::readUsableSite(t, model);
      },
      nullptr, {},
      [&](const solar::Site& record, solar::SunModel model,
          const shading::SunHoursRequest& request) {
        ++computed;
        if (std::this_thread::get_id() == windowThread) offThread = false;
        return shading::sunHoursFor(record, *shading::makeSunModel(record, model), request, true);
      });
  openAndSettle(window);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(computed, 1);
  table.dataSet.edit();
  table.dataSet.fieldByName("Address").setText("Opera House steps, Sydney");
  table.dataSet.post();
  settle(window);
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(computed, 2);
  EXPECT_EQ(window.placeLabel->text(), "Sun Hours: Opera House steps, Sydney");
  table.dataSet.moveTo(2);
  settle(window);
  table.dataSet.moveTo(1);
  settle(window);
  EXPECT_EQ(computed, 4);
  window.refresh();  // the same record, model and choices: nothing to work out
  settle(window);
  EXPECT_EQ(computed, 4);
  EXPECT_TRUE(offThread);
}

// While a year is worked out the window goes on answering; requests made meanwhile replace one
// another, and only the last is worked out and shown.
TEST_F(SunHoursWindowTest, NeverWaitsForTheYearAndTheLastRequestWins) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::vector<std::string> worked;
  std::mutex guard;
  SunHoursWindow window(table.dataSet, records::readUsableSite, nullptr, {},
                        [&](const solar::Site& record, solar::SunModel model,
                            const shading::SunHoursRequest& request) {
                          released.wait();
                          const std::lock_guard<std::mutex> lock(guard);
                          worked.push_back(record.address);
                          return shading::sunHoursFor(record, *shading::makeSunModel(record, model),
                                                      request, true);
                        });
  window.open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.resultLabel->text().startsWith("Working"); }));
  EXPECT_TRUE(window.busy());
  EXPECT_FALSE(window.copyButton->isEnabled());
  table.dataSet.moveTo(3);
  QTest::qWait(50);
  table.dataSet.moveTo(2);
  QTest::qWait(50);
  EXPECT_TRUE(window.busy());  // the first request is still being worked out
  EXPECT_EQ(window.placeLabel->text(),
            "Sun Hours: " + QString::fromStdString(table.currentSite().address));
  release.set_value();
  settle(window);
  ASSERT_TRUE(window.report());
  EXPECT_EQ(window.report()->title,
            "Sun Hours: " + QString::fromStdString(table.currentSite().address));
  const std::lock_guard<std::mutex> lock(guard);
  EXPECT_EQ(worked, (std::vector<std::string>{"Opera House forecourt, Sydney",
                                              table.currentSite().address}));
}

// A record with two intervals takes a line from the plot; the window keeps its size and place,
// and the plot is drawn for the room it has.
TEST_F(SunHoursWindowTest, KeepsItsSizeAsTheTextsChangeAndThePlotFollowsTheWindow) {
  SunHoursWindow window(table.dataSet, records::readUsableSite);
  openAndSettle(window);
  const QRect opened = window.geometry();
  table.dataSet.moveTo(3);  // Greenwich: the sun twice
  settle(window);
  ASSERT_TRUE(window.dayLabel->text().contains("15:27:09 to 16:45:52"))
      << window.dayLabel->text().toStdString();
  EXPECT_EQ(window.geometry(), opened);

  window.resize(window.width() + 200, window.height() + 100);
  QCoreApplication::processEvents();
  const QSize plot = window.plotLabel->pixmap().size();
  EXPECT_GE(plot.width(), kYearPlotWidthPx + 150) << plot.width();
  EXPECT_GE(plot.height(), kYearPlotHeightPx + 50) << plot.height();
  EXPECT_EQ(plot, window.plotLabel->size());
}

// The numbers name the site and the model they belong to, the year's too; a saved plot names the
// site.
TEST_F(SunHoursWindowTest, NumbersAndPlotSayWhoseTheyAre) {
  SunHoursWindow window(table.dataSet, records::readUsableSite);
  openAndSettle(window);
  EXPECT_EQ(window.numbersCsv().rfind("Site,\"Opera House forecourt, Sydney\"\nModel,classic\n", 0),
            0u)
      << window.numbersCsv();
  dialogs.saveAnswers = {(folder / "year.csv").string(), (folder / "year.svg").string()};
  window.saveYearNumbers();
  const std::string year = slurp(folder / "year.csv");
  EXPECT_EQ(year, window.yearCsv());
  EXPECT_EQ(year.rfind("Site,\"Opera House forecourt, Sydney\"\nModel,classic\nYear,2023\n"
                       "Date,Hours,PossibleHours\n2023-01-01,",
                       0),
            0u)
      << year.substr(0, 200);
  EXPECT_NE(year.find("\n2023-12-31,"), std::string::npos);
  EXPECT_NE(year.find("\nMonth,Hours,PossibleHours,PercentLost\n1,"), std::string::npos);
  EXPECT_EQ(dialogs.saveTitles[0], "Save Year Numbers");
  window.savePlot();
  EXPECT_NE(slurp(folder / "year.svg").find("Opera House forecourt, Sydney"), std::string::npos);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SunHoursWindowTest, CopyAndSaveNumbersGiveTheSameCsv) {
  SunHoursWindow window(table.dataSet, records::readUsableSite);
  openAndSettle(window);
  window.copyNumbers();
  const std::string csv = window.numbersCsv();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), csv);
  EXPECT_NE(csv.find("\nDate,2023-06-21\nFrom,09:00\nTo,15:00\nStart,End\n11:10:17,15:03:12\n"),
            std::string::npos)
      << csv;
  for (const char* row : {"\nHours,3.881986\n", "\nWindowHours,3.828605\n",
                          "\nPossibleWindowHours,6.000000\n", "\nPass,true\n"})
    EXPECT_NE(csv.find(row), std::string::npos) << row << csv;

  dialogs.saveAnswers = {(folder / "numbers.csv").string()};
  window.saveNumbers();
  EXPECT_EQ(slurp(folder / "numbers.csv"), csv);
  EXPECT_EQ(dialogs.saveTitles, std::vector<std::string>{"Save Numbers"});
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SunHoursWindowTest, SavePlotWritesTheKindItsNameAsksForAndRefusesOthers) {
  SunHoursWindow window(table.dataSet, records::readUsableSite);
  openAndSettle(window);
  dialogs.saveAnswers = {(folder / "year.png").string(), (folder / "year.svg").string(),
                         (folder / "year.gif").string(), (folder / "absent" / "year.pdf").string()};
  window.savePlot();
  window.savePlot();
  EXPECT_EQ(QImage(QString::fromStdString((folder / "year.png").string())).size(),
            QSize(kYearPlotWidthPx, kYearPlotHeightPx));
  EXPECT_NE(slurp(folder / "year.svg").find("<svg"), std::string::npos);
  EXPECT_TRUE(messages.shown.empty());

  window.savePlot();  // .gif
  window.savePlot();  // a folder that is not there
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_NE(messages.shown[1].text.find("Cannot write"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder / "year.gif"));
}

// Saving goes through the program's output file: a link planted at the chosen name is replaced
// by the new file, and the file it pointed to stays as it was.
TEST_F(SunHoursWindowTest, SavingReplacesALinkAtTheNameAndNeverWritesThroughIt) {
  SunHoursWindow window(table.dataSet, records::readUsableSite);
  openAndSettle(window);
  const fs::path victim = folder / "victim.txt";
  std::ofstream(victim) << "precious";
  for (const char* name : {"numbers.csv", "year.png"}) {
    SCOPED_TRACE(name);
    fs::create_symlink(victim, folder / name);
    dialogs.saveAnswers = {(folder / name).string()};
    if (std::string(name) == "numbers.csv")
      window.saveNumbers();
    else
      window.savePlot();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(fs::is_symlink(folder / name));
    EXPECT_GT(fs::file_size(folder / name), 0u);
    EXPECT_EQ(slurp(victim), "precious");
  }
}

TEST_F(SunHoursWindowTest, PrintPutsTheReportOnOnePage) {
  SunHoursWindow window(table.dataSet, records::readUsableSite);
  openAndSettle(window);
  dialogs.pdfFile = QString::fromStdString((folder / "printed.pdf").string());
  dialogs.dpi = 150;
  window.print();  // cancelled: nothing printed
  EXPECT_FALSE(fs::exists(folder / "printed.pdf"));
  dialogs.answers = {true};
  window.print();
  ASSERT_EQ(testing_support::pdfPageCount(dialogs.pdfFile), 1);
  const QString text = testing_support::runTool("pdftotext", {dialogs.pdfFile, "-"});
  for (const char* phrase :
       {"Sun Hours: Opera House forecourt, Sydney", "Check: 2 h between 09:00 and 15:00",
        "meets 2 h", "11:10:17 to 15:03:12", "Corner points X, Y, Z", "Hours of sun in 2023",
        "lost to the obstruction"})
    EXPECT_TRUE(text.contains(phrase)) << phrase << "\n" << text.toStdString();
  // The year plot is painted at the printer's resolution, its words text, not a picture.
  EXPECT_TRUE(testing_support::pdfImages(dialogs.pdfFile).empty());
  EXPECT_TRUE(messages.shown.empty());
}

using testing_support::RecordingHelp;

TEST_F(SunHoursWindowTest, HelpOpensTheSunHoursTopicAndCloseHides) {
  RecordingHelp help;
  SunHoursWindow window(table.dataSet, records::readUsableSite);
  openAndSettle(window);
  window.helpButton->click();
  EXPECT_EQ(help.contexts, std::vector<int>{118});
  window.closeButton->click();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(SunHoursWindowTest, TheSiteMenuItemOpensOneWindowForTheTable) {
  QWidget owner;
  QMenu site;
  QAction* item = addSunHoursMenuItem(site, owner, table.dataSet, records::readUsableSite);
  EXPECT_EQ(item->text(), "Sun &Hours");
  item->trigger();
  item->trigger();
  const auto windows = owner.findChildren<SunHoursWindow*>();
  ASSERT_EQ(windows.size(), 1);
  EXPECT_TRUE(windows[0]->isVisible());
  settle(*windows[0]);
  EXPECT_EQ(windows[0]->placeLabel->text(), "Sun Hours: Opera House forecourt, Sydney");
}

}  // namespace
}  // namespace kavintor::diagrams
