// SPDX-License-Identifier: Apache-2.0
#include "records/SiteCalculation.h"

#include "platform/data/ControlsHeld.h"
#include "platform/ui/MessageService.h"
#include "records/SiteColumns.h"
#include "records/SiteReading.h"
#include "solar/SunPosition.h"

namespace kavintor::records {
namespace {

// Edit state comes first because the angles are written into the record later, and it is entered
// before any check: a refused number leaves the record in edit state with its display patterns
// set.
void prepareRecord(platform::DataSet& table) {
  table.edit();
  showAnglesAsCalculated(table);
}

// The one place the calculation's results go back into the record: the two angles.
void writeBack(platform::DataSet& table, const shading::SitePosition& result) {
  siteField(table, kElevationAngleColumn).setFloat(result.elevationAngle);
  siteField(table, kAzimuthAngleColumn).setFloat(result.azimuthAngle);
}

// The order matters: the notice comes before the checks, so it appears even for a record that is
// then refused, and writing comes last, so an error on the way leaves both angles as they were.
// `last` is only read; the caller stores the new state from the result.
shading::SitePosition calculate(platform::DataSet& table, const solar::Site& site,
                                solar::SunModel model, const solar::SolarState& last) {
  if (site.clock.timeEmpty)
    platform::messages().show("Information", solar::kNullTimeNotice,
                              platform::MessageIcon::Information);
  requireUsableDay(site, model == solar::SunModel::Classic);
  requireUsableTime(site);
  shading::SitePosition result = shading::makeSunModel(site, model)->position(last);
  // The inputs were finite; the last guard before anything is written into the record.
  if (!result.finite())
    throw solar::NotFiniteError(
        "The calculation gives no finite result for field 'Elevation angle'");
  writeBack(table, result);
  return result;
}

}  // namespace

void showAnglesAsCalculated(platform::DataSet& table) {
  siteField(table, kElevationAngleColumn).setDisplayFormat(kElevationPattern);
  siteField(table, kAzimuthAngleColumn).setDisplayFormat(kAzimuthPattern);
}

shading::SitePosition calculateCurrentRecord(platform::DataSet& table, solar::SunModel model,
                                             const solar::SolarState& last) {
  const platform::ControlsHeld still(&table);
  prepareRecord(table);
  // The site is read after prepareRecord, so the values are those of the record now being edited,
  // including one just started in an empty table.
  return calculate(table, readSite(table), model, last);
}

// `site` must come from the table's current record, because the angles worked out from it are
// written there without comparing the two.
shading::SitePosition calculateCurrentRecord(platform::DataSet& table, const solar::Site& site,
                                             solar::SunModel model, const solar::SolarState& last) {
  const platform::ControlsHeld still(&table);
  prepareRecord(table);
  return calculate(table, site, model, last);
}

}  // namespace kavintor::records
