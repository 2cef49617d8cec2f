// SPDX-License-Identifier: Apache-2.0
// Cost of the program's start-up up to the first shown main window (the four windows created,
// the main one shown and exposed) against a bare Qt window shown the same way in the same run;
// and of opening a site table of 100,000 records and showing its first page in the grid; and the
// same for 10,000 sites with and without a scene each.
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
#include "records/SceneRows.h"
#include "records/SiteColumns.h"
#include "records/SiteScenes.h"
#include "records/SiteTable.h"
#include "shading/SceneJson.h"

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

// A site table of `count` sites, written in one go through the engine; with `scenes`, each site
// has a scene of five obstructions (two blocks, an outline, a tree and a far horizon), stored as
// the scene write stores them, and the table its link column.
std::string siteTable(const std::string& name, int count, bool scenes) {
  const auto file = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove(file);
  std::filesystem::remove(records::sceneTablePath(file.string()));
  records::createSiteTable(file.string());
  paradox::Table table = paradox::Table::open(file.string());
  if (scenes) table.appendField({records::kSceneLinkColumn, paradox::FieldType::Long, 0});
  std::vector<paradox::Record> records;
  records.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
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
    if (scenes) r[records::kSiteColumnCount] = i + 1;
    records.push_back(std::move(r));
  }
  table.appendAll(records);
  if (scenes) {
    const shading::Scene scene = shading::sceneFromJson(R"({"obstructions": [
      {"name": "Garage", "kind": "block", "footprint": [[3, -2], [9, -2], [9, 4], [3, 4]], "top": 3},
      {"name": "House opposite", "kind": "block", "footprint": [[15, -8], [25, -8], [25, 8], [15, 8]],
       "top": 7.5},
      {"name": "Fence", "kind": "outline", "corners": [[1, -5, 1.8], [1, 5, 1.8], [6, 5, 1.8]]},
      {"name": "Oak", "kind": "tree", "at": [12, -6], "crownCentre": 7, "crownRadius": 3.5,
       "transmission": {"leafOn": 0.2, "leafOff": 0.6}},
      {"name": "Hills", "kind": "horizon", "profile": [[0, 2], [45, 3], [90, 5], [135, 4],
       [180, 6], [225, 3], [270, 2], [315, 1]]}]})");
    paradox::Table sceneTable =
        paradox::Table::create(records::sceneTablePath(file.string()), records::sceneTableSchema(),
                               {1252, records::kSceneTableBlockSize});
    std::vector<paradox::Record> rows;
    for (int i = 0; i < count; ++i)
      for (auto& row : records::sceneRows(i + 1, scene)) rows.push_back(std::move(row));
    sceneTable.appendAll(rows);
  }
  return file.string();
}

std::string largeTable() {
  static const std::string path =
      siteTable("kavintor-app-bench-100000.db", kLargeTableRecords, false);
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

// Opening a table of 10,000 sites and showing its first page, without scenes and with a scene
// of five obstructions for every site (the link column, and the scene table checked at open).
constexpr int kSceneTableSites = 10000;

const std::string& sitesWithScenes() {
  static const std::string path = siteTable("kavintor-app-bench-scenes.db", kSceneTableSites, true);
  return path;
}

void OpenSitesAndShowFirstPage(benchmark::State& run, bool scenes) {
  static const std::string without =
      siteTable("kavintor-app-bench-plain.db", kSceneTableSites, false);
  const std::string path = scenes ? sitesWithScenes() : without;
  QApplication application(gArgc, gArgv);
  app::initialiseApplication(false);
  app::ProgramWindows windows;
  app::MainWindow& form = windows.mainWindow();
  if (!showAndPaint(form)) run.SkipWithError("window never exposed");
  for (auto _ : run) {
    form.openTable(path);
    form.grid->grab();
  }
  if (form.grid->gridModel().rowCount() != kSceneTableSites) run.SkipWithError("table not shown");
  if (form.grid->gridModel().columnCount() != records::kSiteColumnCount)
    run.SkipWithError("the grid shows the link column");
  form.siteTable().dataSet.close();
}
BENCHMARK_CAPTURE(OpenSitesAndShowFirstPage, WithoutScenes, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenSitesAndShowFirstPage, WithScenes, true)->Unit(benchmark::kMillisecond);

// Reading the scene of the last of 10,000 sites: the whole scene table is read to find its rows.
void ReadTheLastSitesScene(benchmark::State& run) {
  for (auto _ : run) {
    const auto scene = records::readSiteScene(sitesWithScenes(), kSceneTableSites - 1);
    if (scene.obstructions.size() != 5) run.SkipWithError("scene not read");
  }
}
BENCHMARK(ReadTheLastSitesScene)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const char* name : {"kavintor-app-bench-100000.db", "kavintor-app-bench-scenes.db",
                           "kavintor-app-bench-scenes-scene.db", "kavintor-app-bench-plain.db"})
    std::filesystem::remove(std::filesystem::temp_directory_path() / name);
  return 0;
}
