// SPDX-License-Identifier: Apache-2.0
// The calculation bound to the current record of the site table: what the main window's
// "Calculate Azimuth and Elevation angles" button does.
//
// The record goes into edit state (an empty table starts a new record), "Elevation angle" and
// "Azimuth angle" get their display patterns "##.##" and "##0.##", a record without a time
// shows the notice in an "Information" box and is worked out for midnight, and the two angles
// are written into the record, which is left unposted; the solar state keeps every quantity of
// the calculation. The data-aware controls stop following the table for the length of the
// calculation; they follow it again also when an error abandons the calculation, with whatever
// steps were done left done. A number the calculation cannot use is refused (NotFiniteError
// naming its column) before anything is written.
#pragma once

#include <optional>

#include "platform/data/DataSet.h"
#include "records/SiteColumns.h"
#include "solar/PreciseSiteCalculation.h"
#include "solar/Site.h"
#include "solar/SolarState.h"
#include "solar/SunModel.h"

namespace kavintor::records {

void calculateCurrentRecord(platform::DataSet& table,
                            solar::SolarState& state = solar::solarState());

// The same with the chosen model; the precise model (at sea level, in standard air, with Delta T
// for the date) returns its result, and its errors propagate like the classic model's.
std::optional<solar::PreciseResult> calculateCurrentRecord(
    platform::DataSet& table, solar::SunModel model,
    solar::SolarState& state = solar::solarState());

// The same for a command that has read the current record already into `site`.
std::optional<solar::PreciseResult> calculateCurrentRecord(
    platform::DataSet& table, const solar::Site& site, solar::SunModel model,
    solar::SolarState& state = solar::solarState());

}  // namespace kavintor::records
