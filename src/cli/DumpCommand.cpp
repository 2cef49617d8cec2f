// SPDX-License-Identifier: Apache-2.0
// kavintor-cli dump: every record of any Paradox table, as CSV (RFC 4180) or JSON, in file
// order. This is also how users get their data out, so nothing is summarised or skipped.
#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "cli/Command.h"
#include "cli/JsonText.h"
#include "platform/paradox/Table.h"
#include "platform/paradox/ValueText.h"

namespace kavintor::cli {
namespace {

using namespace kavintor::paradox;

std::string csvCell(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// JSON has no form for an infinite or undefined number; such a stored value prints as null.
std::string jsonValue(const Value& value) {
  if (isNull(value) || std::holds_alternative<Undecoded>(value)) return "null";
  if (const auto* d = std::get_if<double>(&value))
    return std::isfinite(*d) ? formatNumber(*d) : "null";
  if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
  return jsonString(formatValue(value));
}

void writeCsv(const Table& table, std::ostream& out) {
  const auto& fields = table.fields();
  for (std::size_t i = 0; i < fields.size(); ++i) out << (i ? "," : "") << csvCell(fields[i].name);
  out << "\r\n";
  for (std::int64_t r = 0; r < table.recordCount(); ++r) {
    const Record record = table.read(r);
    for (std::size_t i = 0; i < record.size(); ++i)
      out << (i ? "," : "") << csvCell(formatValue(record[i]));
    out << "\r\n";
  }
}

void writeJson(const Table& table, std::ostream& out) {
  const auto& info = table.info();
  out << "{\"version\": " << info.version << ", \"codepage\": " << info.codePage
      << ", \"blockSize\": " << info.blockSize << ", \"recordCount\": " << table.recordCount()
      << ", \"fields\": [";
  const auto& fields = table.fields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    out << (i ? ", " : "") << "{\"name\": " << jsonString(fields[i].name)
        << ", \"type\": " << jsonString(std::string(1, fieldTypeLetter(fields[i].type)))
        << ", \"size\": " << fields[i].size << "}";
  out << "], \"records\": [";
  for (std::int64_t r = 0; r < table.recordCount(); ++r) {
    const Record record = table.read(r);
    out << (r ? ",\n  [" : "\n  [");
    for (std::size_t i = 0; i < record.size(); ++i) out << (i ? ", " : "") << jsonValue(record[i]);
    out << "]";
  }
  out << (table.recordCount() ? "\n]}\n" : "]}\n");
}

int runDump(const Arguments& args) {
  if (args.positional().size() != 1) throw UsageError("dump needs exactly one table file");
  const std::string format = args.value("--format").value_or("csv");
  if (format != "csv" && format != "json")
    throw UsageError("--format: " + quotedValue(format) + " is not csv or json");
  Table table = Table::open(args.positional()[0]);
  // One state of the table from the first record to the last: a writer elsewhere waits.
  const auto hold = table.hold(LockKind::Shared);
  // Build the whole text first, so a table that fails halfway prints nothing but the error.
  std::ostringstream text;
  if (format == "csv")
    writeCsv(table, text);
  else
    writeJson(table, text);
  std::cout << text.str();
  return 0;
}

const RegisterCommand registration{{"dump",
                                    "TABLE [--format csv|json]",
                                    runDump,
                                    {{"--format", "csv|json", "the output format; csv without it"}},
                                    "print every record of any Paradox table as CSV or JSON"}};

}  // namespace
}  // namespace kavintor::cli
