// SPDX-License-Identifier: Apache-2.0
// The 38 columns of a site record, in file order, with their kinds, sizes, required flags,
// ranges, alignment and the "N or S" constraint. Beside the latitude, the longitudes and the
// wall's bearing, every number a real site has is held to a range: the date, the two angles, the
// magnetic variation and the obstruction's coordinates.
//
// These rules are the data set's: a site table file holds only the columns, and every rule
// applies to whatever file the table opens.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Field.h"
#include "platform/data/FieldValue.h"

namespace kavintor::records {

inline constexpr int kSiteColumnCount = 38;
inline constexpr std::string_view kNorSMessage = "must enter N or S";

// The display patterns of the two angles the calculation writes.
inline constexpr const char* kElevationPattern = "##.##";
inline constexpr const char* kAzimuthPattern = "##0.##";

const std::vector<platform::FieldDefinition>& siteColumns();

// Positions of the columns in siteColumns(). The corners follow "E or W Var." as X1, Y1, Z1, X2,
// ... Z8: cornerColumn gives the position of one of them.
enum SiteColumn : int {
  kAddressColumn,
  kLatitudeColumn,
  kNorSColumn,
  kLongitudeColumn,
  kEorWColumn,
  kReferenceLongColumn,
  kDateColumn,
  kTimeColumn,
  kDaylightSavingColumn,
  kAzimuthAngleColumn,
  kElevationAngleColumn,
  kWallBearingColumn,
  kMagVariationColumn,
  kEorWVarColumn,
  kFirstCornerColumn,
};

enum class Axis : int { X, Y, Z };

// corner is 0-based: corner 0 is point 1.
constexpr int cornerColumn(int corner, Axis axis) {
  return kFirstCornerColumn + 3 * corner + static_cast<int>(axis);
}

// The column's name as the table and its messages spell it.
std::string_view columnName(int column);

// The column's range rule for a value that did not come through its field (a stored record
// read for a calculation, a command-line option): the column's message, or nothing.
std::optional<std::string> outsideColumnRange(int column, double value);

// The columns as a new table file is created with them.
std::vector<platform::ColumnInfo> siteFileColumns();

}  // namespace kavintor::records
