// SPDX-License-Identifier: Apache-2.0
// An assessment written out: JSON per record (its rules as applied, its points and rooms per
// scene with each rule's hours and pass, the ratio with both scenes, the building's shares) and
// CSV rows, one per place, scene and rule. The command line and the window's Save numbers both
// write these.
#pragma once

#include <string>

#include "assess/Assessment.h"
#include "solar/Site.h"

namespace kavintor::assess {

// {"Record": N, "Model": ..., "Rules": [...], "Points": [...], "Rooms": [...], "Building": ...}
std::string assessmentJson(int record, const solar::Site& site, const Assessment& assessment);

std::string assessmentCsvHeader();
std::string assessmentCsvRows(int record, const Assessment& assessment);

// A date as "YYYY-MM-DD".
std::string isoDay(int dayNumber);

}  // namespace kavintor::assess
