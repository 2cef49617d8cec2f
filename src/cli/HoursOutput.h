// SPDX-License-Identifier: Apache-2.0
// How kavintor-cli hours writes its answers: a JSON object per record, or CSV rows.
#pragma once

#include <string>

#include "shading/SunHours.h"

namespace kavintor::cli {

struct RecordHours {
  int record = 0;
  shading::SunHoursResult hours;
  bool showYear = false;  // the year goes into the output (--year), not only into a report
};

std::string hoursJson(const RecordHours& hours);

// The header and one row per record; with a year, one row per day instead.
std::string hoursCsvHeader(bool year, bool check);
std::string hoursCsvRows(const RecordHours& hours);

}  // namespace kavintor::cli
