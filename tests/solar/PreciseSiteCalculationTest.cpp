// SPDX-License-Identifier: Apache-2.0
// What a site's place and clock mean to the precise sun, and the angles it writes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solar/Calendar.h"
#include "solar/PreciseSiteCalculation.h"
#include "solar/SunPosition.h"

namespace kavintor::solar {
namespace {

// The time is a fraction of a day. The empty flag has to be cleared with it, or the record would
// still count as having no time.
void setTime(Site& site, double time) {
  site.clock.time = time;
  site.clock.timeEmpty = false;
}

// Latitude and longitude are given as positive magnitudes; the two side letters decide their signs
// when the site is read.
Site site(const char* nOrS, const char* eOrW, double referenceLong) {
  Site record;
  record.place = {35.0, nOrS, 149.0, eOrW, referenceLong};
  record.clock.date = encodeDate(2023, 12, 22);
  setTime(record, 0.375);  // 09:00
  return record;
}

// The zone is the reference longitude over 15, negated for W: 165 W gives -11 h. Daylight saving
// takes an hour off the clock, so 09:00 becomes 8.
TEST(PreciseSiteCalculation, ReadsSidesZoneAndDaylightSaving) {
  struct Case {
    const char* nOrS;
    const char* eOrW;
    double referenceLong;
    bool daylightSaving;
    long double latitude, longitude, zone, clock;
  };
  const Case cases[] = {
      {"S", "E", 150, false, -35, 149, 10, 9},
      {"N", "e", 150, false, 35, 149, 10, 9},
      {"s", "W", 150, false, 35, -149, -10, 9},  // only "S" is south, as for the classic model
      {"S", "w", 165, true, -35, -149, -11, 8},
      {"N", "E", -210, false, 35, 149, -14, 9},  // a zone across Greenwich from the longitude
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.nOrS) + c.eOrW);
    Site record = site(c.nOrS, c.eOrW, c.referenceLong);
    record.clock.daylightSaving = c.daylightSaving;
    const Site read = record;
    const PreciseSite s = readPreciseSite(read.place, read.clock, PreciseOptions{});
    EXPECT_EQ(s.observer.latitude, c.latitude);
    EXPECT_EQ(s.observer.longitude, c.longitude);
    EXPECT_EQ(s.zoneHours, c.zone);
    EXPECT_NEAR(static_cast<double>(s.clockHours), static_cast<double>(c.clock), 1e-12);
    EXPECT_EQ(s.daylightSaving, c.daylightSaving);
    // Local midnight in UT is the date's Julian day less the zone. For zone 10 and clock 9 the
    // instant is therefore 23:00 UT on the day before.
    const long double midnightUt = precise::julianDay(2023, 12, 22) - c.zone / 24;
    EXPECT_NEAR(static_cast<double>(s.julianDay - midnightUt), static_cast<double>(c.clock / 24),
                1e-9);
  }
}

// The whole string must be the one letter: a word or a leading blank is refused, where the classic
// model just leaves out the longitude correction.
TEST(PreciseSiteCalculation, RefusesAnEOrWThatIsNeither) {
  for (const char* side : {"", "x", "East", " E"}) {
    const Site record = site("N", side, 150);
    try {
      calculatePreciseSunPosition(record.place, record.clock, SolarState{}, PreciseOptions{});
      // ADD_FAILURE lets the loop go on to the remaining sides; FAIL would leave the test at the
      // first one accepted.
      ADD_FAILURE() << "accepted '" << side << "'";
    } catch (const PreciseSiteError& e) {
      EXPECT_STREQ(e.what(), "The precise sun needs 'E or W' to place the longitude.");
    }
  }
}

TEST(PreciseSiteCalculation, WritesTheApparentElevationAndTheRecordsAzimuth) {
  // Sydney on a summer evening: the sun in the west-north-west, azimuth past 270 from north.
  Site record = site("S", "E", 150);
  record.place.latitude = 33.8688;
  record.place.longitude = 151.2093;
  setTime(record, 18.5 / 24);
  record.clock.date = 0;
  record.clock.date = encodeDate(2023, 12, 22);
  const Site read = record;
  const PreciseResult r =
      calculatePreciseSunPosition(read.place, read.clock, SolarState{}, PreciseOptions{});
  EXPECT_GT(r.position.topocentric.azimuth, 240);
  // The elevation written back is e, with refraction, not the airless e0. Narrowing the same long
  // double on both sides makes exact equality valid.
  EXPECT_EQ(r.elevationAngle, static_cast<double>(r.position.topocentric.e));
  EXPECT_EQ(r.azimuthAngle, static_cast<double>(r.recordAzimuth));
  EXPECT_EQ(r.recordAzimuth, recordAzimuth(r.position.topocentric.azimuth));
  EXPECT_GT(r.position.topocentric.e, r.position.topocentric.e0);  // refraction lifts it

  // The record's azimuth runs from just above -90 up to and including 270: larger angles lose a
  // full turn, so 270.5 becomes -89.5.
  EXPECT_EQ(recordAzimuth(270), 270);
  EXPECT_EQ(recordAzimuth(270.5L), -89.5L);
  EXPECT_EQ(recordAzimuth(0), 0);
}

// A missing time is accepted and read as 0 hours, unlike a missing side, which throws.
TEST(PreciseSiteCalculation, AnEmptyTimeIsMidnight) {
  Site record = site("N", "E", 150);
  record.clock.time = 0;
  record.clock.timeEmpty = true;
  const Site read = record;
  const PreciseResult r =
      calculatePreciseSunPosition(read.place, read.clock, SolarState{}, PreciseOptions{});
  EXPECT_EQ(r.site.clockHours, 0);
}

}  // namespace
}  // namespace kavintor::solar
