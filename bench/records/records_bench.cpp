// SPDX-License-Identifier: Apache-2.0
// Cost of the calculation on the site table's current record (edit state, display patterns,
// column reads through the field objects, the two writes with their range checks) against the
// bare computation on a plain record; of posting the results into a Paradox file; and of
// importing 10,000 CSV rows into a new table file (open, check every row, one write, close).
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "PlainSiteRecord.h"
#include "records/SiteCalculation.h"
#include "records/SiteImport.h"
#include "records/SiteTable.h"
#include "solar/Calendar.h"
#include "solar/SunPosition.h"

namespace {

using namespace kavintor;

// New York, 4 July 2023, 18:00 with daylight saving: every column the calculation reads is set.
records::PlainSiteRecord plainSite() {
  records::PlainSiteRecord site;
  site.set("Latitude", 40.7);
  site.set("N or S", std::string("N"));
  site.set("Longitude", 74.0);
  site.set("E or W", std::string("W"));
  site.set("Reference Long.", 75.0);
  site.set("Date", solar::encodeDate(2023, 7, 4));
  site.set("Time", 0.75);
  site.set("Daylight saving?", true);
  return site;
}

// A site table file in the temporary folder holding the same site as its only record.
class TableOnDisk {
 public:
  TableOnDisk() : path_(std::filesystem::temp_directory_path() / "kavintor-records-bench.db") {
    std::filesystem::remove(path_);
    records::createSiteTable(path_.string());
    table.openFile(path_.string());
    table.dataSet.append();
    table.dataSet.fieldByName("Latitude").setFloat(40.7);
    table.dataSet.fieldByName("N or S").setText("N");
    table.dataSet.fieldByName("Longitude").setFloat(74);
    table.dataSet.fieldByName("E or W").setText("W");
    table.dataSet.fieldByName("Reference Long.").setFloat(75);
    table.dataSet.fieldByName("Date").setText("2023-07-04");
    table.dataSet.fieldByName("Time").setText("18:00");
    table.dataSet.fieldByName("Daylight saving?").setBoolean(true);
    table.dataSet.post();
  }
  ~TableOnDisk() {
    table.dataSet.cancel();
    table.dataSet.close();
    std::filesystem::remove(path_);
  }
  records::SiteTable table;

 private:
  std::filesystem::path path_;
};

void BareComputation(benchmark::State& run) {
  const solar::Site site = plainSite();
  solar::SolarState state;
  for (auto _ : run) {
    const solar::SunResult result = solar::calculateSunPosition(site.place, site.clock, state);
    benchmark::DoNotOptimize(result.azimuthAngle);
  }
}
BENCHMARK(BareComputation);

void CalculationOnCurrentRecord(benchmark::State& run) {
  TableOnDisk disk;
  solar::SolarState state;
  for (auto _ : run) {
    state =
        records::calculateCurrentRecord(disk.table.dataSet, solar::SunModel::Classic, state).state;
    benchmark::DoNotOptimize(state.AzimuthDeg);
  }
}
BENCHMARK(CalculationOnCurrentRecord);

void CalculationPostedToTheFile(benchmark::State& run) {
  TableOnDisk disk;
  solar::SolarState state;
  for (auto _ : run) {
    state =
        records::calculateCurrentRecord(disk.table.dataSet, solar::SunModel::Classic, state).state;
    disk.table.dataSet.post();
  }
}
BENCHMARK(CalculationPostedToTheFile);

// Rows with the place, clock, wall and two corners set, as a survey's spreadsheet holds them.
std::string surveyCsv(int rows) {
  std::string csv =
      "Address,Latitude,N or S,Longitude,E or W,Reference Long.,Date,Time,Wall Bearing,"
      "Mag. Variation,E or W Var.,X1,Y1,Z1,X2,Y2,Z2\n";
  for (int n = 0; n < rows; ++n)
    csv += "Site " + std::to_string(n) + "," + std::to_string(10 + n % 70) + ".5,S," +
           std::to_string(100 + n % 80) + ",E,150,2023-06-" + std::to_string(1 + n % 28) +
           ",12:" + std::to_string(10 + n % 50) + "," + std::to_string(n % 360) +
           ",12.5,E,5,-4,0,5,4,3\n";
  return csv;
}

void ImportTenThousandRows(benchmark::State& run) {
  const std::string csv = surveyCsv(10000);
  const auto path = std::filesystem::temp_directory_path() / "kavintor-import-bench.db";
  for (auto _ : run) {
    run.PauseTiming();
    std::filesystem::remove(path);
    records::createSiteTable(path.string());
    std::istringstream in(csv);
    run.ResumeTiming();
    records::SiteTable table;
    table.openFile(path.string());
    benchmark::DoNotOptimize(records::importSites(table.dataSet, in, "survey.csv"));
    table.dataSet.close();
  }
  std::filesystem::remove(path);
}
BENCHMARK(ImportTenThousandRows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
