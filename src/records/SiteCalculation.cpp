// SPDX-License-Identifier: Apache-2.0
#include "records/SiteCalculation.h"

#include "platform/ui/MessageService.h"
#include "records/TableSiteRecord.h"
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

void showNotice(std::string_view notice) {
  platform::messages().show("Information", notice, platform::MessageIcon::Information);
}

}  // namespace

void calculateCurrentRecord(platform::DataSet& table, solar::SolarState& state) {
  calculateCurrentRecord(table, solar::SunModel::Classic, state);
}

std::optional<solar::PreciseResult> calculateCurrentRecord(platform::DataSet& table,
                                                           solar::SunModel model,
                                                           solar::SolarState& state) {
  const ControlsDisabled still(table);
  table.edit();
  table.fieldByName("Elevation angle").setDisplayFormat(kElevationPattern);
  table.fieldByName("Azimuth angle").setDisplayFormat(kAzimuthPattern);
  TableSiteRecord record(table);
  if (model == solar::SunModel::Precise)
    return solar::calculatePreciseSunPosition(record, state, solar::PreciseOptions{}, showNotice);
  solar::calculateSunPosition(record, state, showNotice);
  return std::nullopt;
}

}  // namespace kavintor::records
