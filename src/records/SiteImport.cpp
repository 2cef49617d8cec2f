// SPDX-License-Identifier: Apache-2.0
#include "records/SiteImport.h"

#include <algorithm>
#include <filesystem>

#include "platform/data/DataSetError.h"
#include "records/CsvReader.h"

namespace kavintor::records {
namespace {

// A NUL byte would cut every message that quotes the text at that point.
void refuseNulByte(const std::string& text, const std::string& where) {
  // The search is for the character itself, so a NUL anywhere in the text is found, not only at
  // its end.
  if (text.find('\0') != std::string::npos)
    throw std::runtime_error(where + " holds a NUL byte, which is not text");
}

// The messages name the table by its file, which the person importing knows it by.
std::vector<platform::Field*> headerFields(platform::DataSet& table, const CsvRow& header) {
  std::vector<platform::Field*> fields;
  for (const auto& name : header.cells) {
    // The name is checked before the lookup because the messages below quote it.
    refuseNulByte(name, "A column name");
    platform::Field* field = table.findField(name);
    if (!field) {
      const auto file = std::filesystem::path(table.resolvedPath()).filename().string();
      throw std::runtime_error(platform::message::fieldNotFound(file, name));
    }
    // Fields are compared by address, so two spellings that findField resolves to the same field,
    // such as "Latitude" and "LATITUDE", count as a duplicate.
    if (std::find(fields.begin(), fields.end(), field) != fields.end())
      throw std::runtime_error("Field " + platform::message::quoted(name) +
                               " is named twice in the header");
    fields.push_back(field);
  }
  return fields;
}

// A row of several empty cells is not blank: it goes on to setFields and is handled as a record.
bool isBlank(const CsvRow& row) { return row.cells.size() == 1 && row.cells[0].empty(); }

void setFields(const std::vector<platform::Field*>& fields, const CsvRow& row) {
  // Cells and fields are paired by position, so the counts must match before anything is set; a
  // header of 3 names and a row of 2 cells gives "expected 3 values, found 2".
  if (row.cells.size() != fields.size())
    throw platform::UserError("expected " + std::to_string(fields.size()) + " values, found " +
                              std::to_string(row.cells.size()));
  for (size_t i = 0; i < fields.size(); ++i) {
    refuseNulByte(row.cells[i],
                  "The value for field " + platform::message::quoted(fields[i]->fieldName()));
    fields[i]->setText(row.cells[i]);
  }
}

}  // namespace

ImportError::ImportError(const std::string& source, int line, const std::string& message)
    : platform::UserError(source + ":" + std::to_string(line) + ": " + message), line_(line) {}

int importSites(platform::DataSet& table, std::istream& csv, const std::string& source) {
  int line = 1;
  bool checking = true;  // a failure after the last row is the table's own, with its own message
  try {
    CsvReader reader(csv);
    const auto header = reader.next();
    if (!header) throw platform::UserError("no header row");
    const auto fields = headerFields(table, *header);
    // Each call of the lambda fills one record and returns true, or returns false at the end of
    // the text. Blank rows are passed over inside the loop, so they never become empty records.
    return table.appendAll([&] {
      while (auto row = reader.next()) {
        // Set before the row is used, so a refusal by setFields, or by the table after the lambda
        // returns, carries this row's line.
        line = row->line;
        if (isBlank(*row)) continue;
        setFields(fields, *row);
        return true;
      }
      checking = false;
      return false;
    });
  } catch (const CsvError& e) {
    // A reader failure brings its own line, since `line` still holds that of the last row that was
    // read successfully.
    throw ImportError(source, e.line(), e.what());
  } catch (const std::exception& e) {
    if (!checking) throw;
    throw ImportError(source, line, e.what());
  }
}

}  // namespace kavintor::records
