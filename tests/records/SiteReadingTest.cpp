// SPDX-License-Identifier: Apache-2.0
// The refusal of numbers a command cannot use: each part names the first column, in the order
// the command uses them, and leaves alone the columns its part does not use.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "PlainSiteRecord.h"
#include "records/SiteReading.h"
#include "solar/Calendar.h"

namespace kavintor::records {
namespace {

// Checks the guards that refuse unusable numbers in a site, and the reading of a plain record into
// a site. The refusal cases share one path: usableSite() builds a good site, a Spoil function
// damages it, a Require function runs one guard, and refusal() turns the outcome into text to
// compare. The day, time, wall and corner guards are tried apart, then requireUsableSite() for the
// order among them. The last test converts a PlainSiteRecord and checks how its empty columns are
// read.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The starting point for the refusal cases: it has to pass the guards as it stands, so that a
// refusal comes from what the case changed. The time 0.75 is 18:00.
solar::Site usableSite() {
  solar::Site site;
  site.place = {40.7, "N", 74, "W", 75};
  site.clock = {solar::encodeDate(2023, 7, 4), 0.75, false, false};
  site.wall = {180, 10, "E"};
  site.firstCornerEmpty = false;
  for (auto& corner : site.corners) corner = {4, 1, 2};
  return site;
}

using Spoil = std::function<void(solar::Site&)>;
using Require = std::function<void(const solar::Site&)>;

// Binds the second argument so that the guard fits Require, which takes a site alone.
const Require kDay = [](const solar::Site& s) { requireUsableDay(s, true); };

// Spoils a fresh site, so cases cannot affect one another. NotFiniteError also carries the range
// refusals; an unrelated exception would escape and fail the test, and "accepted" stands for no
// refusal.
std::string refusal(const Require& require, const Spoil& spoil) {
  solar::Site site = usableSite();
  spoil(site);
  try {
    require(site);
  } catch (const solar::NotFiniteError& e) {
    return e.what();
  }
  return "accepted";
}

TEST(SiteReadingTest, EachPartNamesTheColumnItCannotUse) {
  // Where several columns are spoilt at once, the expected name shows which is checked first.
  // Corner columns count from 1 and the array from 0, so corners[4].y is reported as Y5. Zero is
  // an allowed coordinate, but 1e-50 is refused because it is closer to 0 than 1E-6.
  const struct {
    const char* name;
    Require require;
    Spoil spoil;
    std::string expected;
  } cases[] = {
      {"date", kDay, [](solar::Site& s) { s.clock.date = kNaN; }, notFiniteMessage("Date")},
      {"latitude", kDay, [](solar::Site& s) { s.place.latitude = kInfinity; },
       notFiniteMessage("Latitude")},
      {"longitude", kDay, [](solar::Site& s) { s.place.longitude = kNaN; },
       notFiniteMessage("Longitude")},
      {"reference before longitude", kDay,
       [](solar::Site& s) { s.place.longitude = s.place.referenceLongitude = kNaN; },
       notFiniteMessage("Reference Long.")},
      {"longitudes unused without E or W", kDay,
       [](solar::Site& s) {
         // With no side given the longitude is not used, so even a NaN there passes.
         s.place.eastOrWest = "";
         s.place.longitude = kNaN;
       },
       "accepted"},
      {"longitude beyond its range", kDay, [](solar::Site& s) { s.place.longitude = 1e300; },
       "1E300 is not a valid value for field 'Longitude'. The allowed range is 0 to 180"},
      {"reference beyond its range", kDay,
       [](solar::Site& s) { s.place.referenceLongitude = -1e300; },
       "-1E300 is not a valid value for field 'Reference Long.'. The allowed range is 0 to 180"},
      {"latitude beyond its range", kDay, [](solar::Site& s) { s.place.latitude = -33; },
       "-33 is not a valid value for field 'Latitude'. The allowed range is 0 to 90"},
      {"a date the calculation cannot count from", kDay,
       [](solar::Site& s) { s.clock.date = solar::encodeDate(1, 3, 1); },
       "1 Mar 0001 is not a valid value for field 'Date'. The allowed range is 22 Dec 0001 to 31 "
       "Dec 9999"},
      {"time", requireUsableTime, [](solar::Site& s) { s.clock.time = kNaN; },
       notFiniteMessage("Time")},
      {"wall bearing", requireUsableWall, [](solar::Site& s) { s.wall.bearing = kNaN; },
       notFiniteMessage("Wall Bearing")},
      {"variation", requireUsableWall, [](solar::Site& s) { s.wall.magVariation = kNaN; },
       notFiniteMessage("Mag. Variation")},
      {"variation unused unless exactly E or W", requireUsableWall,
       [](solar::Site& s) {
         // The side is compared exactly: a small e counts as neither E nor W, so the NaN variation
         // is not refused.
         s.wall.variationSide = "e";
         s.wall.magVariation = kNaN;
       },
       "accepted"},
      {"variation of many turns", requireUsableWall,
       [](solar::Site& s) { s.wall.magVariation = 1e19; },
       "1E19 is not a valid value for field 'Mag. Variation'. The allowed range is -180 to 180"},
      {"corner far away", requireUsableCorners, [](solar::Site& s) { s.corners[4].y = 1e308; },
       "1E308 is not a valid value for field 'Y5'. The allowed range is -10000 to 10000"},
      {"corner a hair from the observer", requireUsableCorners,
       [](solar::Site& s) { s.corners[0].x = 1e-50; },
       "1E-50 is not a valid value for field 'X1'. The allowed range is -10000 to 10000, and a "
       "value other than 0 is at least 1E-6 away from 0"},
      {"first corner's height", requireUsableCorners, [](solar::Site& s) { s.corners[0].z = kNaN; },
       notFiniteMessage("Z1")},
      {"last corner's across", requireUsableCorners,
       [](solar::Site& s) { s.corners[7].y = -kInfinity; }, notFiniteMessage("Y8")},
      {"the chart's order: wall before corners before day",
       [](const solar::Site& s) { requireUsableSite(s); },
       [](solar::Site& s) { s.place.latitude = s.corners[2].x = s.wall.bearing = kNaN; },
       notFiniteMessage("Wall Bearing")},
      {"the kept angles are no input", [](const solar::Site& s) { requireUsableSite(s); },
       [](solar::Site& s) { s.azimuthAngle = s.elevationAngle = kNaN; }, "accepted"},
      {"nor out of their circles", [](const solar::Site& s) { requireUsableSite(s); },
       [](solar::Site& s) { s.azimuthAngle = 1e308; }, "accepted"},
  };
  // EXPECT_EQ lets the remaining cases run after a mismatch, and the name says which one failed.
  for (const auto& c : cases) EXPECT_EQ(refusal(c.require, c.spoil), c.expected) << c.name;
}

// The precise model places the longitude itself, but no model takes one beyond the column's range.
TEST(SiteReadingTest, EitherModelHoldsTheLongitudeToItsRange) {
  solar::Site site = usableSite();
  // 180 is the top of the range and still belongs to it. 1e300 below is finite too, so it is
  // refused for its size.
  site.place.longitude = 180;
  EXPECT_NO_THROW(requireUsableDay(site, false));
  EXPECT_NO_THROW(requireUsableDay(site, true));
  site.place.longitude = 1e300;
  EXPECT_THROW(requireUsableDay(site, false), solar::NotFiniteError);
  EXPECT_THROW(requireUsableDay(site, true), solar::NotFiniteError);
}

// A test's record by column names reads like the table's: empty columns as 0, "" and false,
// with the emptiness of "Time" and "X1" kept.
TEST(SiteReadingTest, APlainRecordReadsLikeTheTable) {
  PlainSiteRecord record;
  record.set("address", std::string("Quay"));
  record.set("X1", 0.0);
  record.set("Z8", 3.5);
  record.set("E OR W VAR.", std::string("W"));
  // The record converts to a Site here, and changes made to it later need a second conversion to
  // show. Names match without regard to case, as "address" and "E OR W VAR." prove.
  const solar::Site site = record;
  EXPECT_EQ(site.address, "Quay");
  EXPECT_FALSE(site.firstCornerEmpty);
  EXPECT_EQ(site.corners[7].z, 3.5);
  EXPECT_EQ(site.wall.variationSide, "W");
  EXPECT_TRUE(site.clock.timeEmpty);
  EXPECT_EQ(site.place.latitude, 0);
  EXPECT_FALSE(site.clock.daylightSaving);
  // Clearing X1 after it held 0 shows that emptiness is kept apart from the value.
  record.clear("X1");
  record.set("Time", 0.5);
  const solar::Site other = record;
  EXPECT_TRUE(other.firstCornerEmpty);
  EXPECT_FALSE(other.clock.timeEmpty);
  EXPECT_EQ(other.clock.time, 0.5);
}

}  // namespace
}  // namespace kavintor::records
