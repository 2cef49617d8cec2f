// SPDX-License-Identifier: Apache-2.0
// How kavintor-cli hours writes its answers: a JSON object per record, or CSV rows.
#pragma once

#include <optional>
#include <string>

#include "shading/SunHours.h"
#include "shading/YearHours.h"

namespace kavintor::cli {

struct RecordHours {
  int record = 0;
  std::string model;
  std::string checkDescription;  // the check in its numbers, when one is asked
  shading::SunHoursAnswer answer;
  std::optional<shading::YearHours> year;
};

std::string hoursJson(const RecordHours& hours);

// The header and one row per record; with a year, one row per day instead.
std::string hoursCsvHeader(bool year, bool check);
std::string hoursCsvRows(const RecordHours& hours);

}  // namespace kavintor::cli
