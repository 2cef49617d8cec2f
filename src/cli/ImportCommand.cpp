// SPDX-License-Identifier: Apache-2.0
// kavintor-cli import: appends the rows of a CSV file to a site table through the table's own
// rules, all in one write; a bad row stops the import with its line number and the table's
// message, and nothing is stored.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "cli/Command.h"
#include "records/SiteImport.h"
#include "records/SiteTable.h"

namespace kavintor::cli {
namespace {

int runImport(const Arguments& args) {
  if (args.positional().size() != 2) throw UsageError("expected TABLE and FILE.csv");
  const std::string& csvName = args.positional()[1];
  std::error_code ignored;
  // A folder opens like a file and reads as nothing at all.
  if (std::filesystem::is_directory(csvName, ignored))
    throw platform::UserError(csvName + ": is a directory, not a CSV file");
  std::ifstream csv(csvName, std::ios::binary);
  if (!csv) throw platform::UserError(csvName + ": cannot be read: " + std::strerror(errno));
  records::SiteTable table;
  table.openFile(std::filesystem::absolute(args.positional()[0]).string());
  try {
    const int imported = records::importSites(table.dataSet, csv, csvName);
    std::cout << imported << " rows imported\n";
  } catch (const records::ImportError&) {
    std::cout << "0 rows imported\n";
    throw;
  }
  table.dataSet.close();
  return 0;
}

const RegisterCommand kImport(
    {"import", "TABLE FILE.csv", runImport, {}, "append the rows of a CSV file to a site table"});

}  // namespace
}  // namespace kavintor::cli
