// SPDX-License-Identifier: Apache-2.0
// Test helpers (see TestTables.h).
#include "TestTables.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "platform/paradox/ValueText.h"

namespace kavintor::paradox::testing {

// Gives table tests a private folder on disk, a 38-column schema with records computed from a
// number, and text and byte views to compare. A test creates or copies a table into a
// ScratchFolder, fills it from siteSchema and siteRecord, and checks it through recordText,
// tableText or fileBytes. The folder is deleted with its ScratchFolder object, so that object has
// to outlive the tables in it.
ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "paradox-test-XXXXXX").string();
  // By its own name: the engine names side files after the table file a link leads to.
  path_ = std::filesystem::canonical(::mkdtemp(pattern.data()));
}

ScratchFolder::~ScratchFolder() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::copyFixture(const std::string& fixture, const std::string& name) const {
  const std::string target = file(name);
  std::filesystem::copy_file(fixturePath(fixture), target);
  // A copy can inherit a read-only mode from its fixture; adding the owner's write bit leaves the
  // other bits as they are.
  std::filesystem::permissions(target, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  return target;
}

std::string fixturePath(const std::string& relative) {
  return std::string(KAVINTOR_PARADOX_FIXTURES) + "/" + relative;
}

Schema siteSchema() {
  Schema schema = {
      {"Address", FieldType::Alpha, 30},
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
      {"E or W Var.", FieldType::Alpha, 1},
  };
  // Points run outermost, giving X1, Y1, Z1, X2 and so on: 14 + 8 * 3 = 38 columns, which
  // siteRecord fills by position.
  for (int point = 1; point <= 8; ++point)
    for (const char* axis : {"X", "Y", "Z"})
      schema.push_back({axis + std::to_string(point), FieldType::Number, 0});
  return schema;
}

Record siteRecord(int n) {
  Record r;
  r.push_back(n % 7 == 3 ? Value{Null{}} : Value{"Häuserweg " + std::to_string(n) + " – Süd"});
  r.push_back(static_cast<double>(n % 90) + 0.25);
  r.push_back(std::string(n % 2 ? "N" : "S"));
  r.push_back(n % 5 == 0 ? 0.0 : 151.2093);
  r.push_back(std::string("E"));
  r.push_back(n % 4 == 1 ? Value{Null{}} : Value{150.0});
  // In C++ % keeps the sign of n, so date and time start from |n|; days stop at 28, which every
  // month has. For n = -5, k is 5 and the date is 6 June 1995.
  const int k = n < 0 ? -n : n;
  r.push_back(dateFromCivil(1990 + k % 40, 1 + k % 12, 1 + k % 28));
  r.push_back(Time{(k * 7919) % 86400000});
  r.push_back(n % 3 == 0 ? Value{Null{}} : Value{n % 3 == 1});
  r.push_back(-12.5 - n);
  r.push_back(Null{});
  r.push_back(359.999);
  r.push_back(-15.0);
  r.push_back(std::string("W"));
  for (int i = 0; i < 24; ++i) {
    // Null for i = 4, 9, 14 and 19, which are Y2, X4, Z5 and Y7.
    if (i % 5 == 4)
      r.emplace_back(Null{});
    else
      r.emplace_back(i * 1.5 - n);
  }
  return r;
}

std::string recordText(const Record& record) {
  std::string text;
  for (const auto& value : record) {
    if (!text.empty()) text += '|';
    text += isNull(value) ? "<null>" : formatValue(value);
  }
  return text;
}

std::vector<std::string> tableText(const Table& table) {
  std::vector<std::string> rows;
  for (std::int64_t i = 0; i < table.recordCount(); ++i) rows.push_back(recordText(table.read(i)));
  return rows;
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<unsigned char> fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kavintor::paradox::testing
