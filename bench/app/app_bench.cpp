// SPDX-License-Identifier: Apache-2.0
// Cost of the program's start-up up to the first shown main window (the four windows created,
// the main one shown and exposed) against a bare Qt window shown the same way in the same run;
// and of opening a site table of 100,000 records and showing its first page in the grid.
//
// Runs on the offscreen platform. Each start-up round makes its own Qt application object, as a
// program does, so both start-up figures include it alike.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <filesystem>

#include "app/ProgramWindows.h"
#include "app/Startup.h"
#include "platform/paradox/Table.h"
#include "records/SiteTable.h"

namespace {

using namespace kavintor;

constexpr int kLargeTableRecords = 100000;

// Shows the window and handles events until it is on the screen and painted. (QTest's wait
// sleeps in steps of several milliseconds, which would swamp what is measured.)
bool showAndPaint(QWidget& window) {
  window.show();
  for (int round = 0;
       round < 10000 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++round)
    QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  return window.windowHandle()->isExposed();
}

int gArgc = 1;
char gProgramName[] = "app_bench";
char* gArgv[] = {gProgramName, nullptr};

void BareQtWindowShown(benchmark::State& run) {
  for (auto _ : run) {
    QApplication application(gArgc, gArgv);
    QWidget window;
    window.resize(544, 395);
    if (!showAndPaint(window)) run.SkipWithError("window never exposed");
  }
}
BENCHMARK(BareQtWindowShown)->Unit(benchmark::kMillisecond);

void MainWindowStartupShown(benchmark::State& run) {
  for (auto _ : run) {
    QApplication application(gArgc, gArgv);
    app::initialiseApplication(false);
    app::ProgramWindows windows;
    if (!showAndPaint(windows.mainWindow())) run.SkipWithError("window never exposed");
  }
}
BENCHMARK(MainWindowStartupShown)->Unit(benchmark::kMillisecond);

// A site table of 100,000 sites, written in one go through the engine.
std::string largeTable() {
  static const std::string path = [] {
    const auto file = std::filesystem::temp_directory_path() / "kavintor-app-bench-100000.db";
    std::filesystem::remove(file);
    records::createSiteTable(file.string());
    paradox::Table table = paradox::Table::open(file.string());
    std::vector<paradox::Record> records;
    records.reserve(kLargeTableRecords);
    for (int i = 0; i < kLargeTableRecords; ++i) {
      paradox::Record r = table.blankRecord();
      r[0] = "Site " + std::to_string(i + 1);
      r[1] = 40.0 + (i % 40);
      r[2] = std::string("N");
      r[3] = 74.0;
      r[4] = std::string("W");
      r[5] = 75.0;
      r[6] = paradox::dateFromCivil(2023, 7, 1 + i % 28);
      r[7] = paradox::Time{18 * 3600 * 1000};
      r[8] = true;
      records.push_back(std::move(r));
    }
    table.appendAll(records);
    return file.string();
  }();
  return path;
}

void OpenLargeTableAndShowFirstPage(benchmark::State& run) {
  const std::string path = largeTable();
  QApplication application(gArgc, gArgv);
  app::initialiseApplication(false);
  app::ProgramWindows windows;
  app::MainWindow& form = windows.mainWindow();
  if (!showAndPaint(form)) run.SkipWithError("window never exposed");
  for (auto _ : run) {
    form.openTable(path);  // closes the table opened by the previous round first
    form.grid->grab();     // paints the first page as the screen would
  }
  if (form.grid->gridModel().rowCount() != kLargeTableRecords) run.SkipWithError("table not shown");
  form.siteTable().dataSet.close();
}
BENCHMARK(OpenLargeTableAndShowFirstPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove(std::filesystem::temp_directory_path() / "kavintor-app-bench-100000.db");
  return 0;
}
