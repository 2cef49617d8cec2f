// SPDX-License-Identifier: Apache-2.0
#include "diagrams/ShadowSummary.h"

#include <cstdio>

#include "platform/text/CsvField.h"
#include "shading/ClockText.h"
#include "solar/Calendar.h"

namespace kavintor::diagrams {
namespace {

// Flattens a shadow study into one row for each area at each moment, and writes those rows as CSV
// text. Both outputs start from summaryRows, which takes its shares from sharePercent, so a figure
// is worked out once and only its rounding is left to the CSV.
std::string isoDate(int dayNumber) {
  const solar::CalendarDate d = solar::decodeDate(dayNumber);
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.year, d.month, d.day);
  return date;
}

}  // namespace

// The test keeps an area of no extent from dividing by zero; 50 sunlit of 200 gives 25.
double sharePercent(double sunlit, double size) { return size > 0 ? 100 * sunlit / size : 0; }

std::string squareUnit(shading::LengthUnit unit) {
  return unit == shading::LengthUnit::Foot ? "ft²" : "m²";
}

std::vector<SummaryRow> summaryRows(const shading::ShadowStudy& study,
                                    std::optional<int> dayNumber) {
  std::vector<SummaryRow> rows;
  for (const auto& m : study.moments) {
    // Without a day number no moment is skipped; with one, only that day's moments pass.
    if (dayNumber && m.dayNumber != *dayNumber) continue;
    for (const auto& a : m.areas)
      rows.push_back({m.dayNumber, m.seconds, a.name, a.area, a.sunlitExisting, a.sunlitProposed,
                      sharePercent(a.sunlitExisting, a.area),
                      sharePercent(a.sunlitProposed, a.area), a.sunlitProposed - a.sunlitExisting});
  }
  return rows;
}

std::string shadowStudyCsv(const shading::ShadowStudy& study, shading::LengthUnit unit) {
  // The header spells the unit in plain ASCII, unlike squareUnit.
  const std::string sq = unit == shading::LengthUnit::Foot ? "ft2" : "m2";
  std::string text = "Date,Time,Area,Area_" + sq + ",Existing_sunlit_" + sq +
                     ",Existing_share_percent,Proposed_sunlit_" + sq +
                     ",Proposed_share_percent,Difference_" + sq + "\n";
  // Squares get three decimals and shares two.
  for (const SummaryRow& r : summaryRows(study))
    text += isoDate(r.dayNumber) + "," + shading::clockMinutes(r.seconds) + "," +
            platform::csvField(r.area) + "," + shading::fixedText(r.size, 3) + "," +
            shading::fixedText(r.sunlitExisting, 3) + "," + shading::fixedText(r.shareExisting, 2) +
            "," + shading::fixedText(r.sunlitProposed, 3) + "," +
            shading::fixedText(r.shareProposed, 2) + "," + shading::fixedText(r.difference, 3) +
            "\n";
  return text;
}

}  // namespace kavintor::diagrams
