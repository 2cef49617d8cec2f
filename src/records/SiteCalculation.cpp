// SPDX-License-Identifier: Apache-2.0
#include "records/SiteCalculation.h"

#include "platform/ui/MessageService.h"
#include "records/SiteColumns.h"
#include "records/SiteReading.h"
#include "solar/SunPosition.h"

namespace kavintor::records {
namespace {

// Keeps the data-aware controls still while the calculation runs.
class ControlsDisabled {
 public:
  explicit ControlsDisabled(platform::DataSet& table) : table_(table) { table_.disableControls(); }
  ~ControlsDisabled() { table_.enableControls(); }
  ControlsDisabled(const ControlsDisabled&) = delete;
  ControlsDisabled& operator=(const ControlsDisabled&) = delete;

 private:
  platform::DataSet& table_;
};

void prepareRecord(platform::DataSet& table) {
  table.edit();
  siteField(table, kElevationAngleColumn).setDisplayFormat(kElevationPattern);
  siteField(table, kAzimuthAngleColumn).setDisplayFormat(kAzimuthPattern);
}

// The one place the calculation's results go back: the two angles into the record, every
// quantity into the solar state.
void writeBack(platform::DataSet& table, double elevation, double azimuth,
               const solar::SolarState& worked, solar::SolarState& state) {
  state = worked;
  siteField(table, kElevationAngleColumn).setFloat(elevation);
  siteField(table, kAzimuthAngleColumn).setFloat(azimuth);
}

std::optional<solar::PreciseResult> calculate(platform::DataSet& table, const solar::Site& site,
                                              solar::SunModel model, solar::SolarState& state) {
  if (site.clock.timeEmpty)
    platform::messages().show("Information", solar::kNullTimeNotice,
                              platform::MessageIcon::Information);
  const bool classic = model == solar::SunModel::Classic;
  requireUsableDay(site, classic);
  requireUsableTime(site);
  if (!classic) {
    solar::PreciseResult result =
        solar::calculatePreciseSunPosition(site.place, site.clock, state, solar::PreciseOptions{});
    writeBack(table, result.elevationAngle, result.azimuthAngle, result.state, state);
    return result;
  }
  const solar::SunResult result = solar::calculateSunPosition(site.place, site.clock, state);
  // The inputs were finite; the last guard before anything is written into the record.
  if (!result.finite())
    throw solar::NotFiniteError(
        "The calculation gives no finite result for field 'Elevation angle'");
  writeBack(table, result.elevationAngle, result.azimuthAngle, result.state, state);
  return std::nullopt;
}

}  // namespace

void calculateCurrentRecord(platform::DataSet& table, solar::SolarState& state) {
  calculateCurrentRecord(table, solar::SunModel::Classic, state);
}

std::optional<solar::PreciseResult> calculateCurrentRecord(platform::DataSet& table,
                                                           solar::SunModel model,
                                                           solar::SolarState& state) {
  const ControlsDisabled still(table);
  prepareRecord(table);
  return calculate(table, readSite(table), model, state);
}

std::optional<solar::PreciseResult> calculateCurrentRecord(platform::DataSet& table,
                                                           const solar::Site& site,
                                                           solar::SunModel model,
                                                           solar::SolarState& state) {
  const ControlsDisabled still(table);
  prepareRecord(table);
  return calculate(table, site, model, state);
}

}  // namespace kavintor::records
