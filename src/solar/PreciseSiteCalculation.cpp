// SPDX-License-Identifier: Apache-2.0
#include "solar/PreciseSiteCalculation.h"

#include <cmath>
#include <string>

#include "solar/Calendar.h"
#include "solar/DeltaT.h"
#include "solar/Units.h"

namespace kavintor::solar {
namespace {

// +1 east, -1 west; refused otherwise.
int eastSign(const Place& place) {
  // The sign is applied to both the longitude and the clock's zone, so a wrong side would move the
  // place and its time together.
  const std::string& side = place.eastOrWest;
  if (side == "E" || side == "e") return 1;
  if (side == "W" || side == "w") return -1;
  throw PreciseSiteError(std::string(kPreciseNeedsEastOrWest));
}

}  // namespace

// Fills the site in dependency order: the date first, then the zone and clock hours, then the
// Julian days built from them. Besides the side check, decodeDate throws CalendarError for a date
// outside its years.
PreciseSite readPreciseSite(const Place& place, const Clock& clock, const PreciseOptions& options) {
  PreciseSite site;
  const int east = eastSign(place);
  const CalendarDate date = decodeDate(clock.date);
  site.year = date.year;
  site.month = date.month;
  site.day = date.day;

  precise::Observer& o = site.observer;
  o.latitude = place.latitude;
  if (place.northOrSouth == "S") o.latitude = -o.latitude;
  o.longitude = east * static_cast<long double>(place.longitude);
  o.height = options.height;
  o.pressure = options.pressure;
  o.temperature = options.temperature;

  // Fifteen degrees make an hour: a reference longitude of 75 west gives -5.
  site.zoneHours = east * static_cast<long double>(place.referenceLongitude) / 15;
  site.daylightSaving = clock.daylightSaving;
  // The precise model's clock runs exactly an hour ahead under daylight saving.
  const long double daylightHours = site.daylightSaving ? 1 : 0;
  // The time is a fraction of a day: 0.5 under daylight saving gives 11. Half past midnight then
  // gives -0.5, so julianDay falls before midnightJulianDay.
  site.clockHours = static_cast<long double>(clock.time) * 24 - daylightHours;
  // The test is for presence, so a given Delta T of 0 is used as it stands.
  site.deltaT = options.deltaT ? *options.deltaT : deltaTSeconds(site.year, site.month);
  // julianDay takes the date at 0h universal time. A clock ahead of universal time reaches
  // midnight earlier, hence the subtraction: a zone of +6 starts the day a quarter of a day
  // sooner.
  site.midnightJulianDay =
      precise::julianDay(site.year, site.month, site.day) - site.zoneHours / 24;
  site.julianDay = site.midnightJulianDay + site.clockHours / 24;
  site.clockStartJulianDay = site.midnightJulianDay - daylightHours / 24;
  return site;
}

// An azimuth of 300 becomes -60, while 270 itself is kept.
long double recordAzimuth(long double azimuth) { return azimuth > 270 ? azimuth - 360 : azimuth; }

// Writes a unit vector, with the horizontal part cos(elevation) split into east and north, and the
// matching angles. The other fields of the state keep their values.
void setSunDirection(SolarState& state, long double elevationDeg, long double azimuthDeg) {
  // Double is ample here: the direction is good to 1e-4 degrees at best.
  const double elevation = static_cast<double>(elevationDeg * kPi * kOneOver180);
  // The azimuth needs no folding here, since sine and cosine repeat every 360 degrees.
  const double azimuth = static_cast<double>(azimuthDeg * kPi * kOneOver180);
  const double cosElevation = std::cos(elevation);
  state.SinElevation = std::sin(elevation);
  state.EastComponent = cosElevation * std::sin(azimuth);
  state.NorthComponent = cosElevation * std::cos(azimuth);
  state.ElevationRad = static_cast<float>(elevation);
  state.AzimuthDeg = recordAzimuth(azimuthDeg);
  // Taken from the folded degrees, so that both azimuth fields describe the same turn.
  state.AzimuthRad = static_cast<float>(state.AzimuthDeg * kPi * kOneOver180);
}

// The day and the observer's frame are set up once here, so that place() can be called for many
// moments of one day.
PreciseSiteDay::PreciseSiteDay(const PreciseSite& site)
    : midnight_(site.midnightJulianDay),
      day_(site.midnightJulianDay, site.deltaT),
      observer_(site.observer) {}

// Twelve hours mean midnight_ + 0.5; the hours are standard time even when the record's clock is
// on daylight saving.
void PreciseSiteDay::place(long double hours, SolarState& state) const {
  const precise::Topocentric t = day_.topocentric(midnight_ + hours / 24, observer_);
  setSunDirection(state, t.e, t.azimuth);
}

precise::RiseTransitSet riseTransitSet(const PreciseSite& site) {
  return precise::riseTransitSet(site.year, site.month, site.day, site.zoneHours, site.deltaT,
                                 site.observer);
}

// The state comes by value: the caller's own stays unchanged, and the fields that setSunDirection
// leaves alone pass into the result.
PreciseResult calculatePreciseSunPosition(const Place& place, const Clock& clock, SolarState state,
                                          const PreciseOptions& options) {
  PreciseResult result;
  result.site = readPreciseSite(place, clock, options);
  const PreciseSite& site = result.site;
  // Computed directly for this moment rather than through the SunDay that PreciseSiteDay uses.
  result.position = precise::sunPosition(site.julianDay, site.deltaT, site.observer);
  const precise::Topocentric& t = result.position.topocentric;
  result.recordAzimuth = recordAzimuth(t.azimuth);
  // Takes the azimuth as the model gives it; setSunDirection does its own folding into the
  // record's range.
  setSunDirection(state, t.e, t.azimuth);
  result.state = state;
  result.elevationAngle = static_cast<double>(t.e);
  result.azimuthAngle = static_cast<double>(result.recordAzimuth);
  return result;
}

}  // namespace kavintor::solar
