// SPDX-License-Identifier: Apache-2.0
// What the main window's tests share: recorded messages, dialogs answered by the test, site
// table files in a fresh folder, and the program's four windows created as start-up does.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "PlainSiteRecord.h"
#include "RecordingMessages.h"
#include "app/ProgramWindows.h"
#include "app/Startup.h"
#include "platform/ui/Dialogs.h"
#include "records/SiteTable.h"

namespace kavintor::app::testing {

// Dialogs that give the answers queued by the test (nothing queued: cancelled).
class FakeDialogs : public platform::Dialogs {
 public:
  FakeDialogs() : previous_(platform::installDialogs(this)) {}
  ~FakeDialogs() override { platform::installDialogs(previous_); }

  std::optional<std::string> openFile(QWidget*,
                                      const platform::FileDialogOptions& options) override {
    openOptions.push_back(options);
    return next(openAnswers);
  }
  std::optional<std::string> saveFile(QWidget*,
                                      const platform::FileDialogOptions& options) override {
    saveOptions.push_back(options);
    return next(saveAnswers);
  }
  bool print(QWidget*, QPrinter&) override { return false; }

  std::deque<std::optional<std::string>> openAnswers;
  std::deque<std::optional<std::string>> saveAnswers;
  std::vector<platform::FileDialogOptions> openOptions;
  std::vector<platform::FileDialogOptions> saveOptions;

 private:
  static std::optional<std::string> next(std::deque<std::optional<std::string>>& answers) {
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
  platform::Dialogs* previous_;
};

// A site for a test table: the columns a valid record needs and the ones the tests read.
struct Site {
  std::string address;
  double latitude;
  const char* ns;
  double longitude;
  const char* ew;
  double referenceLong;
  const char* date;
  const char* time;
  bool daylightSaving;
};

inline const Site kSydney{
    "Opera House forecourt, Sydney", 33.8568, "S", 151.2153, "E", 150, "2023-12-22", "9:00", true};
inline const Site kGreenwich{
    "Royal Observatory, Greenwich", 51.4769, "N", 0.0005, "W", 0, "2026-06-21", "12:00", true};

class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() /
             ("kavintor-app-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" +
              info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    initialiseApplication(false);
    // The program's settings (the sun's model) live in the test's folder, not the user's.
    ::setenv("XDG_CONFIG_HOME", (folder / "settings").c_str(), 1);
    windows = std::make_unique<ProgramWindows>();
  }
  ~MainWindowTest() override {
    // A test may leave an edit that cannot be posted; the windows then go without it.
    if (form().siteTable().dataSet.active()) {
      try {
        form().siteTable().dataSet.cancel();
      } catch (...) {
      }
    }
    windows.reset();
    std::filesystem::remove_all(folder);
  }

  MainWindow& form() { return windows->mainWindow(); }
  std::string path(const std::string& name) const { return (folder / name).string(); }

  // A site table file holding `sites`, written through a table of its own.
  std::string siteTable(const std::string& name, const std::vector<Site>& sites) {
    records::createSiteTable(path(name));
    records::SiteTable table;
    table.openFile(path(name));
    for (const Site& s : sites) {
      table.dataSet.append();
      table.dataSet.fieldByName("Address").setText(s.address);
      table.dataSet.fieldByName("Latitude").setFloat(s.latitude);
      table.dataSet.fieldByName("N or S").setText(s.ns);
      table.dataSet.fieldByName("Longitude").setFloat(s.longitude);
      table.dataSet.fieldByName("E or W").setText(s.ew);
      table.dataSet.fieldByName("Reference Long.").setFloat(s.referenceLong);
      table.dataSet.fieldByName("Date").setText(s.date);
      table.dataSet.fieldByName("Time").setText(s.time);
      table.dataSet.fieldByName("Daylight saving?").setBoolean(s.daylightSaving);
      table.dataSet.post();
    }
    table.dataSet.close();
    return path(name);
  }

  // The addresses stored in a table file, read by a table of its own.
  std::vector<std::string> storedAddresses(const std::string& file) {
    records::SiteTable table;
    table.openFile(file);
    std::vector<std::string> addresses;
    for (table.dataSet.first(); !table.dataSet.eof(); table.dataSet.next())
      addresses.push_back(table.dataSet.fieldByName("Address").asText());
    return addresses;
  }

  // File, Open through the menu with the dialog answering `file`.
  void chooseOpen(const std::string& file) {
    dialogs.openAnswers.push_back(file);
    form().openItem->trigger();
  }

  // The grid's text of a cell, by row and column name.
  QString cell(int row, std::string_view column) {
    auto& model = form().grid->gridModel();
    return model.data(model.index(row, form().siteTable().dataSet.fieldByName(column).index()))
        .toString();
  }

  // Types `text` into a cell of the grid as a person would: click the cell, type (or paste a
  // long text), press Enter.
  void typeIntoCell(int row, std::string_view column, const QString& text) {
    platform::DBGrid& grid = *form().grid;
    const QModelIndex index =
        grid.gridModel().index(row, form().siteTable().dataSet.fieldByName(column).index());
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    grid.edit(index);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (text.isEmpty()) QTest::keyClick(editor, Qt::Key_Delete);
    // A long text is pasted, as a person would; typed key by key it would take minutes.
    else if (line && text.size() > 100)
      line->insert(text);
    else
      QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the editor hands its text over queued
  }

  // Types `text` over a cell's value as a person would, without Enter or Tab: click the cell,
  // then type, the first key into the grid itself. The cell's editor keeps the text.
  void typeWithoutEnter(int row, std::string_view column, const QString& text) {
    platform::DBGrid& grid = *form().grid;
    const QModelIndex index =
        grid.gridModel().index(row, form().siteTable().dataSet.fieldByName(column).index());
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    QTest::keyClicks(&grid, text.left(1));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, &grid);
    ASSERT_TRUE(grid.isAncestorOf(editor));
    QTest::keyClicks(editor, text.mid(1));
  }

  // The current record's site as plain values, to be worked out apart from the table.
  records::PlainSiteRecord plainSite(const Site& s) {
    records::PlainSiteRecord site;
    site.set("Latitude", s.latitude);
    site.set("N or S", std::string(s.ns));
    site.set("Longitude", s.longitude);
    site.set("E or W", std::string(s.ew));
    site.set("Reference Long.", s.referenceLong);
    site.set("Date", form().siteTable().dataSet.fieldByName("Date").asDateTime());
    site.set("Time", form().siteTable().dataSet.fieldByName("Time").asDateTime());
    site.set("Daylight saving?", s.daylightSaving);
    return site;
  }

  std::vector<std::string> shownTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages.shown) texts.push_back(m.text);
    return texts;
  }

  std::filesystem::path folder;
  testing_support::RecordingMessages messages;
  FakeDialogs dialogs;
  std::unique_ptr<ProgramWindows> windows;
};

}  // namespace kavintor::app::testing
