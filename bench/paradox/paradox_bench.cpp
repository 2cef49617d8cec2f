// SPDX-License-Identifier: Apache-2.0
// The engine on a 100,000-record site table: open, read every record (under one hold, and each
// read on its own), update one, append 10,000 one write at a time; and the same work through
// pxlib as the peer, in the same run.
// Run with --benchmark_repetitions=5 --benchmark_report_aggregates_only=true.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/paradox/Table.h"

extern "C" {
#include <paradox.h>
}

namespace {

using namespace kavintor::paradox;

// Times the same jobs on the same Paradox file through two libraries, the engine's Table and
// pxlib. The first call for the base table builds it in a temporary folder. The open and read
// benchmarks use that file directly and so must not write to it, while the update and append
// benchmarks take a fresh copy. The folder lasts for the whole run and is deleted at the end of
// main.
constexpr int kRecords = 100000;
constexpr int kAppends = 10000;

// Column order is a contract with siteRecord, which fills its values by position: 14 named
// columns, then 24 coordinates. A column added here needs a value at the same place there.
Schema siteSchema() {
  Schema schema = {{"Address", FieldType::Alpha, 30},
                   {"Latitude", FieldType::Number, 0},
                   {"N or S", FieldType::Alpha, 1},
                   {"Longitude", FieldType::Number, 0},
                   {"E or W", FieldType::Alpha, 1},
                   {"Reference Long.", FieldType::Number, 0},
                   {"Date", FieldType::Date, 0},
                   {"Time", FieldType::Time, 0},
                   {"Daylight saving?", FieldType::Logical, 0},
                   {"Azimuth angle", FieldType::Number, 0},
                   {"Elevation angle", FieldType::Number, 0},
                   {"Wall Bearing", FieldType::Number, 0},
                   {"Mag. Variation", FieldType::Number, 0},
                   {"E or W Var.", FieldType::Alpha, 1}};
  // The axis loop is the inner one, so the columns run X1, Y1, Z1, X2 and on to Z8.
  for (int point = 1; point <= 8; ++point)
    for (const char* axis : {"X", "Y", "Z"})
      schema.push_back({axis + std::to_string(point), FieldType::Number, 0});
  return schema;
}

// Values vary with n but stay valid: the day never passes 28, so it exists in every month, and the
// time wraps at a day's 86,400,000 ms, so n = 86,400 is midnight again. The two Null values are
// the angle columns, left blank.
Record siteRecord(int n) {
  Record r = {std::string("Site ") + std::to_string(n),
              51.5,
              std::string("N"),
              0.12,
              std::string("W"),
              0.0,
              dateFromCivil(2000 + n % 20, 1 + n % 12, 1 + n % 28),
              Time{(n * 1000) % 86400000},
              n % 2 == 0,
              Null{},
              Null{},
              180.0,
              -2.5,
              std::string("W")};
  for (int i = 0; i < 24; ++i) r.emplace_back(i * 0.5);
  return r;
}

const std::string& folder() {
  static const std::string path = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "paradox-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the writable string; the result is copied out
    // before that string goes away.
    return std::string(::mkdtemp(pattern.data()));
  }();
  return path;
}

// The 100,000-record table, made once; each benchmark works on its own copy.
const std::string& baseTable() {
  // The static makes the build happen once, on the first call. Callers make that call before their
  // loop or while timing is paused, so the build is not measured.
  static const std::string path = [] {
    const std::string p = folder() + "/BASE.DB";
    Table table = Table::create(p, siteSchema());
    std::vector<Record> records;
    for (int n = 0; n < kRecords; ++n) records.push_back(siteRecord(n));
    table.appendAll(records);
    return p;
  }();
  return path;
}

std::string freshCopy(const std::string& name) {
  const std::string path = folder() + "/" + name;
  // The library may call a benchmark function several times with the same file name. Overwriting
  // lets the copy succeed again and puts the table back to its 100,000 records.
  std::filesystem::copy_file(baseTable(), path, std::filesystem::copy_options::overwrite_existing);
  return path;
}

void BM_EngineOpen(benchmark::State& state) {
  const std::string path = baseTable();
  for (auto _ : state) {
    Table table = Table::open(path);
    benchmark::DoNotOptimize(table.recordCount());
  }
}

// Under one read hold, as dump reads a table.
void BM_EngineReadAll(benchmark::State& state) {
  const std::string path = baseTable();
  for (auto _ : state) {
    Table table = Table::open(path);
    // Declared after the table, so the hold is released before the table is destroyed at the end
    // of each round.
    const auto hold = table.hold(LockKind::Shared);
    for (std::int64_t i = 0; i < table.recordCount(); ++i) benchmark::DoNotOptimize(table.read(i));
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// Each read on its own, as a grid row is read: the shared lock and the check for another
// program's change every time.
void BM_EngineReadAllEachLocked(benchmark::State& state) {
  const std::string path = baseTable();
  for (auto _ : state) {
    Table table = Table::open(path);
    for (std::int64_t i = 0; i < table.recordCount(); ++i) benchmark::DoNotOptimize(table.read(i));
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// The argument says whether each write waits for the disk (pxlib never does).
void BM_EngineUpdateOne(benchmark::State& state) {
  Table table = Table::open(freshCopy("UPDATE.DB"));
  table.setFlushEachWrite(state.range(0) != 0);
  int n = 0;
  // Rewrites the same middle record, 50,000, with a new n each time, so the contents differ from
  // one write to the next. Building the record is part of the time.
  for (auto _ : state) table.update(kRecords / 2, siteRecord(++n));
}

// 10,000 appends, each its own write.
void BM_EngineAppend10000(benchmark::State& state) {
  for (auto _ : state) {
    // Copying and opening are not timed, but the table is destroyed at the end of the loop body,
    // after timing has resumed, so that counts.
    state.PauseTiming();
    Table table = Table::open(freshCopy("APPEND.DB"));
    table.setFlushEachWrite(state.range(0) != 0);
    state.ResumeTiming();
    for (int n = 0; n < kAppends; ++n) table.append(siteRecord(n));
  }
}

// Owns one pxlib document: created before the constructor body opens the file, closed before it is
// deleted. It must not be copied, since both copies would close and delete the same document.
struct PxlibTable {
  pxdoc_t* doc = PX_new();
  explicit PxlibTable(const std::string& path) { PX_open_file(doc, path.c_str()); }
  ~PxlibTable() {
    PX_close(doc);
    PX_delete(doc);
  }
};

void BM_PxlibOpen(benchmark::State& state) {
  const std::string path = baseTable();
  for (auto _ : state) {
    PxlibTable table(path);
    benchmark::DoNotOptimize(table.doc->px_head->px_numrecords);
  }
}

// Reads each record and decodes its fields through pxlib's getters, as our read decodes them.
void BM_PxlibReadAll(benchmark::State& state) {
  const std::string path = baseTable();
  for (auto _ : state) {
    PxlibTable table(path);
    const pxhead_t* head = table.doc->px_head;
    // One buffer of the raw record size, reused for each record.
    std::vector<char> record(static_cast<std::size_t>(head->px_recordsize));
    for (int r = 0; r < head->px_numrecords; ++r) {
      PX_get_record(table.doc, r, record.data());
      int offset = 0;
      for (int f = 0; f < head->px_numfields; ++f) {
        const pxfield_t& field = head->px_fields[f];
        char* data = record.data() + offset;
        if (field.px_ftype == pxfAlpha) {
          char* text = nullptr;
          // pxlib allocates the text itself, so it has to go back through the document's own free
          // function.
          if (PX_get_data_alpha(table.doc, data, field.px_flen, &text) > 0)
            table.doc->free(table.doc, text);
        } else if (field.px_ftype == pxfNumber) {
          double value = 0;
          PX_get_data_double(table.doc, data, field.px_flen, &value);
          benchmark::DoNotOptimize(value);
        } else if (field.px_ftype == pxfLogical) {
          char value = 0;
          PX_get_data_byte(table.doc, data, field.px_flen, &value);
          benchmark::DoNotOptimize(value);
        }
        // Fields lie end to end in the record: Address takes 30 bytes, so Latitude starts at 30.
        // The offset must move on even for a type with no branch above, or the later fields would
        // be read from the wrong place.
        offset += field.px_flen;
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_PxlibUpdateOne(benchmark::State& state) {
  PxlibTable table(freshCopy("PXUPDATE.DB"));
  std::vector<char> record(static_cast<std::size_t>(table.doc->px_head->px_recordsize));
  // Fetched once before the loop; each round writes the same raw bytes back, so no field encoding
  // is timed.
  PX_get_record(table.doc, kRecords / 2, record.data());
  for (auto _ : state) PX_put_recordn(table.doc, record.data(), kRecords / 2);
}

void BM_PxlibAppend10000(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    PxlibTable table(freshCopy("PXAPPEND.DB"));
    std::vector<char> record(static_cast<std::size_t>(table.doc->px_head->px_recordsize));
    // Record 0 serves as the row to append, which spares building one through pxlib.
    PX_get_record(table.doc, 0, record.data());
    state.ResumeTiming();
    for (int n = 0; n < kAppends; ++n) PX_put_record(table.doc, record.data());
  }
}

BENCHMARK(BM_EngineOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PxlibOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineReadAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineReadAllEachLocked)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PxlibReadAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineUpdateOne)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PxlibUpdateOne)->Unit(benchmark::kMillisecond);
// A single iteration is already 10,000 writes, so the count is fixed instead of left to the
// library to choose.
BENCHMARK(BM_EngineAppend10000)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PxlibAppend10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // Runs after the last benchmark, as they share the folder.
  std::filesystem::remove_all(folder());
  return 0;
}
