// SPDX-License-Identifier: Apache-2.0
// The precise sun for a site: what its place and clock mean to the precise model, and the
// calculation that gives its angles as the classic one does.
//
// From the site: latitude, south only for "S" (as for the classic model), longitude east for
// "E"/"e" and west for "W"/"w" (anything else is refused), the clock's zone from the reference
// longitude (hours = reference longitude / 15, east positive for "E"/"e"), the date and time,
// less one hour under daylight saving. The rest (height, pressure, temperature, Delta T) comes
// from PreciseOptions.
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/errors/UserError.h"
#include "solar/PreciseSun.h"
#include "solar/Site.h"
#include "solar/SolarState.h"
#include "solar/SunDay.h"
#include "solar/SunRiseSet.h"

namespace kavintor::solar {

inline constexpr std::string_view kPreciseNeedsEastOrWest =
    "The precise sun needs 'E or W' to place the longitude.";

// A record the precise model cannot place; what() is the message for the user.
class PreciseSiteError : public platform::UserError {
 public:
  using platform::UserError::UserError;
};

struct PreciseOptions {
  long double height = 0;             // metres above sea level
  long double pressure = 1013.25L;    // mbar; 0 leaves out refraction
  long double temperature = 12;       // degrees Celsius
  std::optional<long double> deltaT;  // seconds; Espenak and Meeus for the date when absent
};

// The site as the precise model reads it.
struct PreciseSite {
  precise::Observer observer;
  int year = 0, month = 0, day = 0;
  long double clockHours = 0;   // the record's time of day, standard time (daylight saving undone)
  bool daylightSaving = false;  // the record's clock is an hour ahead of standard time
  long double zoneHours = 0;    // how far the clock runs ahead of universal time
  long double deltaT = 0;
  long double julianDay = 0;            // of the moment, universal time
  long double midnightJulianDay = 0;    // of the local standard-time midnight that starts the day
  long double clockStartJulianDay = 0;  // of the record's clock at 00:00 (an hour earlier under
                                        // daylight saving)
};

// Throws PreciseSiteError for an "E or W" that is neither, precise::RangeError for a year
// outside the algorithm's range. An empty time is midnight.
PreciseSite readPreciseSite(const Place& place, const Clock& clock, const PreciseOptions& options);

struct PreciseResult {
  PreciseSite site;
  precise::Position position;
  long double recordAzimuth = 0;  // degrees in the record's convention, (-90, 270]
  SolarState state;               // the sun's direction set into the state given (setSunDirection)
  double elevationAngle = 0;      // the angles as the record keeps them: apparent, with refraction
  double azimuthAngle = 0;
};

// Sunrise, transit and sunset of the site's date, in its standard-time clock hours.
precise::RiseTransitSet riseTransitSet(const PreciseSite& site);

// An azimuth from north toward east in [0, 360) as the record keeps it, in (-90, 270].
long double recordAzimuth(long double azimuth);

// The sun's direction into the state's vector fields (SinElevation, EastComponent,
// NorthComponent, ElevationRad, AzimuthDeg, AzimuthRad), from the apparent elevation and the
// azimuth, so that what reads the classic state reads the precise sun the same way.
void setSunDirection(SolarState& state, long double elevationDeg, long double azimuthDeg);

// The precise sun over the site's day, interpolated (SunDay), for the sun path chart.
class PreciseSiteDay {
 public:
  explicit PreciseSiteDay(const PreciseSite& site);
  // The sun at `hours` of standard time after the site's midnight: its direction into the
  // state (setSunDirection).
  void place(long double hours, SolarState& state) const;

 private:
  long double midnight_;
  precise::SunDay day_;
  precise::ObserverFrame observer_;
};

// The precise counterpart of calculateSunPosition.
PreciseResult calculatePreciseSunPosition(const Place& place, const Clock& clock, SolarState state,
                                          const PreciseOptions& options);

}  // namespace kavintor::solar
