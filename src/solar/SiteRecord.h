// SPDX-License-Identifier: Apache-2.0
// What the solar calculation needs of a site record: read a column by name as a float, a
// date-time, a text or a truth value, test it for null, and write a float. The site table
// implements it over its current record; the command-line tool over plain values.
//
// Column lookup ignores letter case. A null float reads as 0, a null date or time as 0, a null
// text as "" and a null truth value as false. Implementations throw (with the user-visible
// message) for a missing column or a refused value; the calculation lets that abandon it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kavintor::solar {

// A site value a calculation or drawing cannot use: not a finite number, or so large that a
// step of the calculation leaves the finite numbers. what() names the column. Thrown before
// anything is written into the record.
class NotFiniteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline std::string notFiniteMessage(std::string_view column) {
  return "Field '" + std::string(column) + "' does not hold a finite number";
}

inline std::string tooLargeMessage(std::string_view column) {
  return "Field '" + std::string(column) + "' holds a value too large for the calculation";
}

class SiteRecord {
 public:
  virtual ~SiteRecord() = default;
  virtual bool isNull(std::string_view column) const = 0;
  virtual double asFloat(std::string_view column) const = 0;
  virtual double asDateTime(std::string_view column) const = 0;  // day number + day fraction
  virtual std::string asText(std::string_view column) const = 0;
  virtual bool asBoolean(std::string_view column) const = 0;
  virtual void setFloat(std::string_view column, double value) = 0;
};

// The columns the calculation reads and writes, as the site table names them.
namespace column {
inline constexpr std::string_view kLatitude = "Latitude";
inline constexpr std::string_view kNorS = "N or S";
inline constexpr std::string_view kLongitude = "Longitude";
inline constexpr std::string_view kEorW = "E or W";
inline constexpr std::string_view kReferenceLong = "Reference Long.";
inline constexpr std::string_view kDate = "Date";
inline constexpr std::string_view kTime = "Time";
inline constexpr std::string_view kDaylightSaving = "Daylight saving?";
// The results are written through these spellings; lookup ignores case.
inline constexpr std::string_view kElevationAngleWrite = "Elevation Angle";
inline constexpr std::string_view kAzimuthAngleWrite = "Azimuth Angle";
}  // namespace column

}  // namespace kavintor::solar
