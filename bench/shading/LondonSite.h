// SPDX-License-Identifier: Apache-2.0
// The site the shading benchmarks price.
#pragma once

#include <string>

#include "PlainSiteRecord.h"
#include "solar/Calendar.h"

namespace kavintor::bench {

// London, a wall facing south-east, eight corners of a street front: every edge and corner is
// crossed somewhere in the year.
inline records::PlainSiteRecord exampleSite() {
  records::PlainSiteRecord site;
  site.set("Latitude", 51.5);
  site.set("N or S", std::string("N"));
  site.set("Longitude", 0.1);
  site.set("E or W", std::string("W"));
  site.set("Reference Long.", 0.0);
  site.set("Date", solar::encodeDate(2023, 3, 21));
  site.set("Time", 0.5);
  site.set("Daylight saving?", true);
  site.set("Wall Bearing", 135.0);
  site.set("Mag. Variation", 2.5);
  site.set("E or W Var.", std::string("W"));
  const double corners[8][3] = {{12, -30, 0}, {12, -10, 15}, {20, 0, 25}, {8, 6, 6},
                                {30, 25, 40}, {30, 40, 12},  {25, 50, 5}, {20, 60, 0}};
  for (int i = 0; i < 8; ++i) {
    const std::string n = std::to_string(i + 1);
    site.set("X" + n, corners[i][0]);
    site.set("Y" + n, corners[i][1]);
    site.set("Z" + n, corners[i][2]);
  }
  return site;
}

}  // namespace kavintor::bench
