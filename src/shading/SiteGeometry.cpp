// SPDX-License-Identifier: Apache-2.0
#include "shading/SiteGeometry.h"

#include <cmath>

#include "solar/Units.h"

namespace kavintor::shading {

using solar::kOneOver180;
using solar::kPi;

// Turns directions into the wall's frame and reads a site record into a bearing and an outline.
// readSiteGeometry stores the corrected bearing, and toWallFrame rotates by it. With the bearing
// at 90 degrees, sine 1 and cosine 0, a vector pointing east gets x = 1 and one pointing north y =
// -1.
Vector3 SiteGeometry::toWallFrame(const Vector3& s) const {
  const long double sinW = std::sin(static_cast<long double>(wallBearingRad));
  const long double cosW = std::cos(static_cast<long double>(wallBearingRad));
  return {s.x * sinW + s.y * cosW, s.x * cosW - s.y * sinW, s.z};
}

std::vector<std::pair<int, int>> SiteGeometry::edges() const {
  std::vector<std::pair<int, int>> list;
  const int n = static_cast<int>(outline.size());
  for (int i = 0; i + 1 < n; ++i) list.emplace_back(i, i + 1);
  // Two points closed give the same edge twice, which encloses nothing.
  if (mode == OutlineMode::ClosedOutline && n >= 2) list.emplace_back(n - 1, 0);
  return list;
}

float correctedWallBearingRad(const solar::WallFacing& wall) {
  float w = static_cast<float>(wall.bearing * kPi * kOneOver180);
  if (wall.variationSide == "E")
    w = static_cast<float>(wall.magVariation * kPi * kOneOver180 + w);
  else if (wall.variationSide == "W")
    w = static_cast<float>(w - wall.magVariation * kPi * kOneOver180);
  return w;
}

SiteGeometry readSiteGeometry(const solar::Site& record, OutlineMode mode) {
  SiteGeometry site;
  site.wallBearingRad = correctedWallBearingRad(record.wall);
  site.mode = mode;
  for (const solar::Corner& corner : record.corners) {
    const float x = static_cast<float>(corner.x);
    const float y = static_cast<float>(corner.y);
    const float z = static_cast<float>(corner.z);
    // Tested after narrowing to 32 bits. The first corner that fails, NaN included, ends the
    // outline, so later corners are dropped even where their x is positive.
    if (!(x > 0)) break;
    site.outline.push_back({x, y, z});
  }
  return site;
}

}  // namespace kavintor::shading
