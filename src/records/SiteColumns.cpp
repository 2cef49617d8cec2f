// SPDX-License-Identifier: Apache-2.0
#include "records/SiteColumns.h"

#include <string>

#include "platform/data/DateTimeText.h"

namespace kavintor::records {

using platform::Alignment;
using platform::FieldKind;

namespace {

// The engine-side check of "N or S": a value other than these is refused as it is assigned.
platform::FieldDefinition withConstraint(platform::FieldDefinition definition,
                                         std::vector<std::string> allowed) {
  definition.allowedTexts = std::move(allowed);
  definition.constraintMessage = kNorSMessage;
  return definition;
}

// Ranges that every real site keeps within. Values beyond them pass every calculation as
// numbers but mean nothing, or are lost on the way: the drawings keep points in 32-bit floats, in
// which a coordinate such as 1e-50 becomes 0 and ends the outline.
constexpr double kMaxCoordinate = 10000;  // the user's unit, at most this far in any direction
constexpr double kSmallestCoordinate = 1e-6;
constexpr double kMaxVariation = 180;
constexpr double kMaxAzimuth = 360;
constexpr double kMaxElevation = 90;

platform::FieldDefinition ranged(std::string name, double low, double high, Alignment alignment,
                                 double smallest = 0) {
  platform::FieldDefinition definition(std::move(name), FieldKind::Float, 0, false, low, high,
                                       alignment);
  definition.smallestMagnitude = smallest;
  return definition;
}

platform::FieldDefinition coordinate(std::string name) {
  return ranged(std::move(name), -kMaxCoordinate, kMaxCoordinate, Alignment::Right,
                kSmallestCoordinate);
}

// The classic calculation counts a date's days from 22 December of the year before, which
// years 1 to 9999 have only from the year 1's own 22 December on.
platform::FieldDefinition dateColumn() {
  platform::FieldDefinition date("Date", FieldKind::Date, 0, true, 0, 0, Alignment::Left);
  date.minValue = *platform::dayNumber(1, 12, 22);
  date.maxValue = *platform::dayNumber(9999, 12, 31);
  return date;
}

}  // namespace

const std::vector<platform::FieldDefinition>& siteColumns() {
  // name, kind, size (characters), required, minimum, maximum, alignment [, constraint]; the
  // ranged columns beyond the first four keep sites real (above)
  static const std::vector<platform::FieldDefinition> columns = {
      platform::FieldDefinition("Address", FieldKind::Text, 30, false, 0, 0, Alignment::Left),
      platform::FieldDefinition("Latitude", FieldKind::Float, 0, true, 0, 90, Alignment::Right),
      withConstraint(
          platform::FieldDefinition("N or S", FieldKind::Text, 1, true, 0, 0, Alignment::Left),
          {"N", "S"}),
      platform::FieldDefinition("Longitude", FieldKind::Float, 0, false, 0, 180, Alignment::Right),
      platform::FieldDefinition("E or W", FieldKind::Text, 1, false, 0, 0, Alignment::Left),
      platform::FieldDefinition("Reference Long.", FieldKind::Float, 0, false, 0, 180,
                                Alignment::Right),
      dateColumn(),
      platform::FieldDefinition("Time", FieldKind::Time, 0, false, 0, 0, Alignment::Left),
      platform::FieldDefinition("Daylight saving?", FieldKind::Boolean, 0, false, 0, 0,
                                Alignment::Left),
      ranged("Azimuth angle", -kMaxAzimuth, kMaxAzimuth, Alignment::Left),
      ranged("Elevation angle", -kMaxElevation, kMaxElevation, Alignment::Left),
      platform::FieldDefinition("Wall Bearing", FieldKind::Float, 0, false, 0, 360,
                                Alignment::Right),
      ranged("Mag. Variation", -kMaxVariation, kMaxVariation, Alignment::Right),
      platform::FieldDefinition("E or W Var.", FieldKind::Text, 1, false, 0, 0, Alignment::Left),
      coordinate("X1"),
      coordinate("Y1"),
      coordinate("Z1"),
      coordinate("X2"),
      coordinate("Y2"),
      coordinate("Z2"),
      coordinate("X3"),
      coordinate("Y3"),
      coordinate("Z3"),
      coordinate("X4"),
      coordinate("Y4"),
      coordinate("Z4"),
      coordinate("X5"),
      coordinate("Y5"),
      coordinate("Z5"),
      coordinate("X6"),
      coordinate("Y6"),
      coordinate("Z6"),
      coordinate("X7"),
      coordinate("Y7"),
      coordinate("Z7"),
      coordinate("X8"),
      coordinate("Y8"),
      coordinate("Z8"),
  };
  static_assert(cornerColumn(7, Axis::Z) + 1 == kSiteColumnCount);
  return columns;
}

std::string_view columnName(int column) { return siteColumns().at(column).name; }

std::optional<std::string> outsideColumnRange(int column, double value) {
  return platform::rangeProblem(siteColumns().at(column), value);
}

std::vector<platform::ColumnInfo> siteFileColumns() {
  std::vector<platform::ColumnInfo> columns;
  for (const auto& definition : siteColumns())
    columns.push_back({definition.name, definition.kind, definition.size});
  return columns;
}

}  // namespace kavintor::records
