// SPDX-License-Identifier: Apache-2.0
// kavintor-cli new: creates an empty site table file with the 38 columns of a site record.
#include <iostream>

#include "cli/Command.h"
#include "records/SiteTable.h"

namespace kavintor::cli {
namespace {

int runNew(const Arguments& args) {
  if (args.positional().size() != 1) throw UsageError("expected one TABLE file name");
  // Never over an existing file: the engine refuses, so no table is lost by a slip.
  records::createSiteTable(args.positional()[0]);
  return 0;
}

const RegisterCommand kNew(
    {"new", "TABLE", runNew, {}, "create an empty site table (never over an existing file)"});

}  // namespace
}  // namespace kavintor::cli
