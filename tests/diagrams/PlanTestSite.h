// SPDX-License-Identifier: Apache-2.0
// The site the plan tests calculate for: 35 S, 149 E (reference 150), 22 December 2023, 09:00,
// no daylight saving, where the sun stands about 49 degrees up, nearly due east (azimuth 86).
#pragma once

#include <string>

#include "PlainSiteRecord.h"
#include "solar/Calendar.h"
#include "solar/SunPosition.h"

namespace kavintor::diagrams {

inline void setMorningSiteSouth(records::PlainSiteRecord& record) {
  record.set("Latitude", 35.0);
  record.set("N or S", std::string("S"));
  record.set("Longitude", 149.0);
  record.set("E or W", std::string("E"));
  record.set("Reference Long.", 150.0);
  record.set("Date", solar::encodeDate(2023, 12, 22));
  record.set("Time", 0.375);
}

// The record's sun worked out into `state`, as the main window's calculation leaves it.
inline void calculateInto(const solar::Site& site, solar::SolarState& state) {
  state = solar::calculateSunPosition(site.place, site.clock, state).state;
}

}  // namespace kavintor::diagrams
