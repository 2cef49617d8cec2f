// SPDX-License-Identifier: Apache-2.0
// Site records for the chart tests, built from plain values.
#pragma once

#include <string>

#include "PlainSiteRecord.h"
#include "solar/Calendar.h"

namespace kavintor::diagrams::chart_records {

// Turns a few plain values into a site record for the chart tests. The defaults describe a
// south-facing wall at 40 degrees north on 22 December 2023, so a test names only what it changes.
// siteRecord stores each value under its table column; columns without a member here, such as
// corners and variation, are left for the test to set.
struct Site {
  double latitude = 40;
  std::string northOrSouth = "N";
  double longitude = 0;
  std::string eastOrWest{};  // empty: no longitude correction
  double referenceLong = 0;
  int year = 2023, month = 12, day = 22;
  bool daylightSaving = false;
  double wallBearing = 180;
};

inline records::PlainSiteRecord siteRecord(const Site& site) {
  records::PlainSiteRecord record;
  record.set("Latitude", site.latitude);
  record.set("N or S", site.northOrSouth);
  record.set("Longitude", site.longitude);
  record.set("E or W", site.eastOrWest);
  record.set("Reference Long.", site.referenceLong);
  record.set("Date", solar::encodeDate(site.year, site.month, site.day));
  record.set("Daylight saving?", site.daylightSaving);
  record.set("Wall Bearing", site.wallBearing);
  return record;
}

}  // namespace kavintor::diagrams::chart_records
