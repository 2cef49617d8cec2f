// SPDX-License-Identifier: Apache-2.0
// A whole year of sun at the observer: every day's hours received and possible, the months'
// totals and the share the obstruction takes.
#pragma once

#include <array>
#include <vector>

#include "shading/SiteGeometry.h"
#include "shading/SunModel.h"
#include "shading/Visibility.h"

namespace kavintor::shading {

struct DayHours {
  int dayNumber = 0;
  int month = 0, day = 0;
  long double hours = 0, possibleHours = 0;
};

struct MonthHours {
  long double hours = 0, possibleHours = 0;
  // Of the possible hours, the percentage the obstruction takes; 0 when none are possible.
  long double percentLost() const;
};

struct YearHours {
  int year = 0;
  std::vector<DayHours> days;  // 1 January to 31 December
  std::array<MonthHours, 12> months{};
};

YearHours yearHours(const SunModel& model, int year, const SiteGeometry& site,
                    const SunConditions& conditions);

// The 21st of each month, January first.
std::vector<DayHours> twentyFirsts(const YearHours& year);

}  // namespace kavintor::shading
