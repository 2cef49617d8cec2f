// SPDX-License-Identifier: Apache-2.0
// The example table's records as site values, read through the site table as the program reads
// them.
#pragma once

#include <string>
#include <vector>

#include "records/SiteTable.h"
#include "solar/Site.h"

namespace kavintor::shading::testing {

inline std::vector<solar::Site> exampleRecords() {
  records::SiteTable table;
  table.openFile(std::string(KAVINTOR_SOURCE_DIR) + "/examples/Examples.db");
  std::vector<solar::Site> sites;
  for (int n = 1; n <= table.dataSet.recordCount(); ++n) {
    table.dataSet.moveTo(n);
    sites.push_back(table.currentSite());
  }
  table.dataSet.close();
  return sites;
}

}  // namespace kavintor::shading::testing
