// SPDX-License-Identifier: Apache-2.0
#include "records/PlanRecord.h"

#include "records/SiteCalculation.h"
#include "records/SiteReading.h"

namespace kavintor::records {

PlanRecord readPlanRecord(platform::DataSet& table, solar::SunModel model,
                          solar::SolarState& last) {
  PlanRecord record;
  record.site = readSite(table);
  if (!record.site.firstCornerEmpty) requireUsableCorners(record.site);
  // The site is copied into the closure, so later changes to record.site don't reach it. If
  // calculateCurrentRecord throws, `last` keeps its old quantities; a refused wall comes after
  // they are replaced.
  record.calculate = [&table, site = record.site, model, &last] {
    last = calculateCurrentRecord(table, site, model, last).state;
    requireUsableWall(site);
    return last;
  };
  return record;
}

}  // namespace kavintor::records
