// SPDX-License-Identifier: Apache-2.0
#include "records/SiteColumns.h"

#include <string>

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

}  // namespace

const std::vector<platform::FieldDefinition>& siteColumns() {
  // name, kind, size (characters), required, minimum, maximum, alignment [, constraint]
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
      platform::FieldDefinition("Date", FieldKind::Date, 0, true, 0, 0, Alignment::Left),
      platform::FieldDefinition("Time", FieldKind::Time, 0, false, 0, 0, Alignment::Left),
      platform::FieldDefinition("Daylight saving?", FieldKind::Boolean, 0, false, 0, 0,
                                Alignment::Left),
      platform::FieldDefinition("Azimuth angle", FieldKind::Float, 0, false, 0, 0, Alignment::Left),
      platform::FieldDefinition("Elevation angle", FieldKind::Float, 0, false, 0, 0,
                                Alignment::Left),
      platform::FieldDefinition("Wall Bearing", FieldKind::Float, 0, false, 0, 360,
                                Alignment::Right),
      platform::FieldDefinition("Mag. Variation", FieldKind::Float, 0, false, 0, 0,
                                Alignment::Right),
      platform::FieldDefinition("E or W Var.", FieldKind::Text, 1, false, 0, 0, Alignment::Left),
      platform::FieldDefinition("X1", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("Y1", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("Z1", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("X2", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("Y2", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("Z2", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("X3", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("Y3", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("Z3", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("X4", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("Y4", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("Z4", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("X5", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("Y5", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("Z5", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("X6", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("Y6", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("Z6", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("X7", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("Y7", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("Z7", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("X8", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("Y8", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
      platform::FieldDefinition("Z8", FieldKind::Float, 0, false, 0, 0, Alignment::Right),
  };
  static_assert(cornerColumn(7, Axis::Z) + 1 == kSiteColumnCount);
  return columns;
}

std::string_view columnName(int column) { return siteColumns().at(column).name; }

std::vector<platform::ColumnInfo> siteFileColumns() {
  std::vector<platform::ColumnInfo> columns;
  for (const auto& definition : siteColumns())
    columns.push_back({definition.name, definition.kind, definition.size});
  return columns;
}

}  // namespace kavintor::records
