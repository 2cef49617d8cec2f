// SPDX-License-Identifier: Apache-2.0
// The precise sun: the Solar Position Algorithm of Reda and Andreas (NREL/TP-560-34302, 2004,
// revised 2008), good to about 0.0003 degrees for the years -2000 to 6000.
//
// Conventions of these functions (unlike the classic model's): angles in degrees, longitudes
// east positive, latitudes north positive, azimuth from north toward east in [0, 360), times as
// Julian days of universal time; Delta T (terrestrial minus universal time) in seconds.
//
// Precision: times (Julian days and the sidereal time grown from them) are kept in 80-bit long
// double, where a day count of millions must still resolve milliseconds; sines, cosines and the
// like are taken in double, whose 1e-16 is far below the algorithm's own 1e-10 degree digits.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/errors/UserError.h"

namespace kavintor::solar::precise {

inline constexpr int kFirstYear = -2000;
inline constexpr int kLastYear = 6000;

// A year outside kFirstYear..kLastYear; what() is the message for the user.
class RangeError : public platform::UserError {
 public:
  using platform::UserError::UserError;
};

// Where the sun is seen from, and the air it is seen through.
struct Observer {
  long double latitude = 0;         // degrees, north positive
  long double longitude = 0;        // degrees, east positive
  long double height = 0;           // metres above sea level
  long double pressure = 1013.25L;  // mbar; 0 leaves out refraction
  long double temperature = 12;     // degrees Celsius
};

// The Julian day of a calendar date (Gregorian from 15 October 1582, Julian before) whose day
// carries the time of day as its fraction. Throws RangeError outside kFirstYear..kLastYear.
long double julianDay(int year, int month, long double dayWithFraction);

// The sun seen from the Earth's centre at one instant, with the report's intermediate values.
struct Geocentric {
  long double jd = 0, jde = 0;           // Julian day (UT) and ephemeris day (TT)
  long double jc = 0, jce = 0, jme = 0;  // centuries UT, centuries TT, millennia TT from J2000
  long double L = 0, B = 0, R = 0;  // Earth heliocentric longitude, latitude (deg), radius (au)
  long double theta = 0, beta = 0;  // geocentric longitude and latitude
  long double deltaPsi = 0, deltaEpsilon = 0;  // nutation in longitude and obliquity
  long double epsilon0 = 0;                    // mean obliquity, arcseconds
  long double epsilon = 0;                     // true obliquity
  long double deltaTau = 0;                    // aberration correction
  long double lambda = 0;                      // apparent longitude
  long double nu0 = 0, nu = 0;                 // mean and apparent sidereal time at Greenwich
  long double alpha = 0, delta = 0;            // apparent right ascension and declination
  long double equationOfTime = 0;              // minutes, apparent minus mean solar time (E)
};

// Everything from the Julian day to the apparent right ascension, declination, sidereal time and
// equation of time.
Geocentric geocentricSun(long double jd, long double deltaT);

// The part of the geocentric position the topocentric step needs: it changes slowly over a day
// (but for the sidereal time), so a day's worth can be interpolated.
struct ApparentSun {
  long double nu = 0;     // apparent sidereal time at Greenwich
  long double alpha = 0;  // geocentric right ascension
  long double delta = 0;  // geocentric declination
  long double R = 1;      // Earth-sun distance, au (for the parallax)
};

ApparentSun apparentSun(const Geocentric& g);

// The sun seen from the observer.
struct Topocentric {
  long double H = 0;           // observer's local hour angle (geocentric)
  long double xi = 0;          // equatorial horizontal parallax of the sun
  long double deltaAlpha = 0;  // parallax in right ascension
  long double alphaPrime = 0, deltaPrime = 0, HPrime = 0;  // topocentric alpha, delta, H
  long double e0 = 0;                                      // elevation without refraction
  long double deltaE = 0;                                  // refraction correction
  long double e = 0;                                       // elevation with refraction
  long double zenith = 0;                                  // 90 - e
  long double azimuth = 0;                                 // from north toward east, [0, 360)
};

// What the topocentric step needs of the observer, worked out once for many positions.
struct ObserverFrame {
  explicit ObserverFrame(const Observer& observer);
  Observer observer;
  double longitude;         // degrees, east positive
  double sinPhi, cosPhi;    // of the latitude
  double x, y;              // the observer's place in the Earth's meridian plane, Earth radii
  double refractionFactor;  // P/1010 * 283/(273 + T) * 1.02 / 60
};

Topocentric topocentricSun(const ApparentSun& sun, const ObserverFrame& frame);
inline Topocentric topocentricSun(const ApparentSun& sun, const Observer& observer) {
  return topocentricSun(sun, ObserverFrame(observer));
}

// The same sun as a unit vector (east, north, up), refraction included: the direction that
// topocentricSun's azimuth and elevation give, without working out the angles.
struct Direction {
  double east = 0, north = 0, up = 0;
};
Direction topocentricDirection(const ApparentSun& sun, const ObserverFrame& frame);

// Both steps at one instant.
struct Position {
  Geocentric geocentric;
  Topocentric topocentric;
};
Position sunPosition(long double jd, long double deltaT, const Observer& observer);

// Angle limited to [0, 360).
long double limitDegrees(long double degrees);

// Mean sidereal time at Greenwich, degrees in [0, 360), at a Julian day of universal time.
long double meanSiderealTime(long double jd);

}  // namespace kavintor::solar::precise
