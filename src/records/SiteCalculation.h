// SPDX-License-Identifier: Apache-2.0
// The calculation bound to the current record of the site table: what the main window's
// "Calculate Azimuth and Elevation angles" button does.
//
// The record goes into edit state (an empty table starts a new record), "Elevation angle" and
// "Azimuth angle" get their display patterns "##.##" and "##0.##", a record without a time
// shows the notice in an "Information" box and is worked out for midnight, and the two angles
// are written into the record, which is left unposted. The calculation returns what it worked
// out; the caller keeps its quantities where the program keeps them (the main window in the
// program's solar state, as the record of the last calculation). The data-aware controls stop
// following the table for the length of the calculation; they follow it again also when an
// error abandons the calculation, with whatever steps were done left done. A number the
// calculation cannot use is refused (NotFiniteError naming its column) before anything is
// written.
#pragma once

#include "platform/data/DataSet.h"
#include "records/SiteColumns.h"
#include "shading/SunModel.h"
#include "solar/Site.h"
#include "solar/SolarState.h"
#include "solar/SunModel.h"

namespace kavintor::records {

// "Elevation angle" and "Azimuth angle" in their display patterns (kElevationPattern,
// kAzimuthPattern), as a calculation leaves them; also how a sheet printed by a command that
// calculated nothing shows the angles kept in the record.
void showAnglesAsCalculated(platform::DataSet& table);

// The calculation of the current record by `model` (the precise one at sea level, in standard
// air, with Delta T for the date), starting from `last`, the last calculation's quantities (a
// day in 22..31 December keeps its ReferenceDate). The errors of either model propagate.
shading::SitePosition calculateCurrentRecord(platform::DataSet& table, solar::SunModel model,
                                             const solar::SolarState& last);

// The same for a command that has read the current record already into `site`.
shading::SitePosition calculateCurrentRecord(platform::DataSet& table, const solar::Site& site,
                                             solar::SunModel model, const solar::SolarState& last);

}  // namespace kavintor::records
