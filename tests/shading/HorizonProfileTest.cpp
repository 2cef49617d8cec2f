// SPDX-License-Identifier: Apache-2.0
// The horizon export's profile: a wall centred before the observer, of known height and width.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ShadingSites.h"
#include "shading/HorizonProfile.h"

namespace kavintor::shading {
namespace {

long double degrees(long double radians) { return radians * 180 / M_PI; }

TEST(HorizonProfileTest, ACentredWallRisesToItsHeightAheadAndFallsAwayTowardItsEnds) {
  // 20 wide and 5 high at 10 in front of a wall facing 170 magnetic, 10 east: true south.
  const std::vector<testing::Corner> wall{{10, -10, 0}, {10, -10, 5}, {10, 10, 5}, {10, 10, 0}};
  auto record = testing::siteRecord(40, "N", 0, "E", 0, 2023, 1, 1, 170, wall);
  record.wall.magVariation = 10.0;
  record.wall.variationSide = "E";
  const HorizonProfile profile =
      horizonProfile(readSiteGeometry(record, OutlineMode::BelowOutline));
  // Along the top edge the elevation at bearing b from south is atan(0.5 cos b); each degree holds
  // the highest within half a degree of it, so nearest to south.
  const struct {
    int azimuth;
    long double elevation;
  } cases[] = {
      {180, degrees(std::atan(0.5L))},
      {200, degrees(std::atan(0.5L * std::cos(19.5L * M_PI / 180)))},
      {160, degrees(std::atan(0.5L * std::cos(19.5L * M_PI / 180)))},
      {135, degrees(std::atan(0.5L * std::cos(44.5L * M_PI / 180)))},
      {225, degrees(std::atan(0.5L * std::cos(44.5L * M_PI / 180)))},
      {134, 0},
      {226, 0},
      {0, 0},
      {90, 0},
      {270, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(profile[c.azimuth], c.elevation, 1e-5) << c.azimuth;
}

TEST(HorizonProfileTest, AnEdgeAcrossNorthFillsBothEndsOfTheCircle) {
  const std::vector<testing::Corner> fence{{10, -1, 3}, {10, 1, 3}};
  const auto record = testing::siteRecord(40, "S", 0, "E", 0, 2023, 1, 1, 0, fence);
  const HorizonProfile profile =
      horizonProfile(readSiteGeometry(record, OutlineMode::BelowOutline));
  EXPECT_NEAR(profile[0], degrees(std::atan(0.3L)), 1e-5);
  EXPECT_GT(profile[359], 16);
  EXPECT_GT(profile[5], 16);
  EXPECT_EQ(profile[7], 0);
  EXPECT_EQ(profile[353], 0);
}

// A magnetic variation of whole turns upon turns (far beyond what a table takes today, but a
// file may hold it) turns the wall somewhere; the profile is the same wall's, however turned.
TEST(HorizonProfileTest, AHugeVariationStillGivesTheWallsProfile) {
  const std::vector<testing::Corner> wall{{10, -10, 0}, {10, -10, 5}, {10, 10, 5}, {10, 10, 0}};
  for (const double variation : {1e19, -9.3e18}) {
    SCOPED_TRACE(variation);
    auto record = testing::siteRecord(40, "N", 0, "E", 0, 2023, 1, 1, 170, wall);
    record.wall.magVariation = variation;
    record.wall.variationSide = "E";
    const HorizonProfile profile =
        horizonProfile(readSiteGeometry(record, OutlineMode::BelowOutline));
    // 91 whole degrees see the wall (within 45 degrees of its middle, and half a degree more),
    // one unbroken run around the circle, and the highest is its height seen straight ahead.
    int seen = 0, starts = 0;
    for (int k = 0; k < 360; ++k) {
      if (profile[k] > 0) ++seen;
      if (profile[k] > 0 && !(profile[(k + 359) % 360] > 0)) ++starts;
    }
    EXPECT_EQ(seen, 91);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(*std::max_element(profile.begin(), profile.end()), degrees(std::atan(0.5L)), 1e-3);
  }
}

}  // namespace
}  // namespace kavintor::shading
