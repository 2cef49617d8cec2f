// SPDX-License-Identifier: Apache-2.0
#include "records/SiteImport.h"

#include "records/CsvReader.h"

namespace kavintor::records {
namespace {

std::vector<platform::Field*> headerFields(platform::DataSet& table, const CsvRow& header) {
  std::vector<platform::Field*> fields;
  for (const auto& name : header.cells) fields.push_back(&table.fieldByName(name));
  return fields;
}

bool isBlank(const CsvRow& row) { return row.cells.size() == 1 && row.cells[0].empty(); }

void appendRow(platform::DataSet& table, const std::vector<platform::Field*>& fields,
               const CsvRow& row) {
  if (row.cells.size() != fields.size())
    throw platform::UserError("expected " + std::to_string(fields.size()) + " values, found " +
                              std::to_string(row.cells.size()));
  table.append();
  for (size_t i = 0; i < fields.size(); ++i) fields[i]->setText(row.cells[i]);
  table.post();
}

}  // namespace

ImportError::ImportError(const std::string& source, int line, const std::string& message,
                         int imported)
    : platform::UserError(source + ":" + std::to_string(line) + ": " + message),
      line_(line),
      imported_(imported) {}

int importSites(platform::DataSet& table, std::istream& csv, const std::string& source) {
  CsvReader reader(csv);
  int imported = 0;
  int line = 1;
  try {
    const auto header = reader.next();
    if (!header) throw platform::UserError("no header row");
    const auto fields = headerFields(table, *header);
    while (auto row = reader.next()) {
      line = row->line;
      if (isBlank(*row)) continue;
      appendRow(table, fields, *row);
      ++imported;
    }
  } catch (const ImportError&) {
    throw;
  } catch (const CsvError& e) {
    table.cancel();
    throw ImportError(source, e.line(), e.what(), imported);
  } catch (const platform::UserError& e) {
    table.cancel();  // the bad row is not written
    throw ImportError(source, line, e.what(), imported);
  }
  return imported;
}

}  // namespace kavintor::records
