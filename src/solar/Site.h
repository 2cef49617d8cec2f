// SPDX-License-Identifier: Apache-2.0
// A site as plain values: where it lies, its clock, the wall the observer stands at and the
// obstruction's corners, with the two angles it holds. The calculation, the shading work and the
// drawings all take this value; only the site table knows where each member is stored.
//
// It lives here, in the lowest domain layer, because the calculation needs it and may depend on
// nothing above itself; the drawings and the shading code reach it from above.
//
// Numbers are kept exactly as read, finite or not: refusing an unusable number is the reader's
// business, which knows what to call it. An empty number reads as 0, an empty text as "" and an
// empty truth value as false; where an empty column means something of its own (no time, no
// first corner) the value says so.
#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "platform/errors/UserError.h"

namespace kavintor::solar {

// A site a calculation or drawing cannot use: a number that is not finite, beyond the range a
// real site has, or so large that a step of the calculation leaves the finite numbers. what() is
// the message for the user.
class NotFiniteError : public platform::UserError {
 public:
  using platform::UserError::UserError;
};

struct Place {
  double latitude = 0;       // degrees
  std::string northOrSouth;  // only "S" means south
  double longitude = 0;      // degrees
  std::string eastOrWest;    // "E", "e", "W" or "w" place the longitude; anything else does not
  double referenceLongitude = 0;  // degrees: the meridian of the clock's zone
  bool operator==(const Place&) const = default;
};

struct Clock {
  double date = 0;        // day number (day 0 = 30 December 1899)
  double time = 0;        // fraction of a day
  bool timeEmpty = true;  // no time given: a single position is worked out for midnight
  bool daylightSaving = false;
  bool operator==(const Clock&) const = default;
};

struct WallFacing {
  double bearing = 0;         // degrees from north toward east
  double magVariation = 0;    // degrees
  std::string variationSide;  // exactly "E" adds the variation, exactly "W" subtracts it
  bool operator==(const WallFacing&) const = default;
};

// One corner of the obstruction in the wall's frame: x along the wall bearing, y to its right,
// z up, in the user's unit of length.
struct Corner {
  double x = 0, y = 0, z = 0;
  bool operator==(const Corner&) const = default;
};

inline constexpr int kCornerCount = 8;

struct Site {
  std::string address;
  Place place;
  Clock clock;
  WallFacing wall;
  std::array<Corner, kCornerCount> corners{};
  bool firstCornerEmpty = true;  // no X of corner 1: there is no obstruction to draw a plan of
  double azimuthAngle = 0;       // degrees, as last worked out and kept
  double elevationAngle = 0;
  // The same values (a number that is not a number equals nothing, not even itself).
  bool operator==(const Site&) const = default;
};

// Whether "E or W" places the longitude: "E", "e", "W" or "w".
inline bool placesLongitude(const std::string& side) {
  return side == "E" || side == "e" || side == "W" || side == "w";
}

// Whether "E or W Var." turns the wall: only exactly "E" or "W".
inline bool turnsWall(const std::string& side) { return side == "E" || side == "W"; }

}  // namespace kavintor::solar
