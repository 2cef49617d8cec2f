// SPDX-License-Identifier: Apache-2.0
// The 38 columns of a site record, in file order, with their kinds, sizes, required flags,
// ranges, alignment and the "N or S" constraint.
//
// These rules are the data set's: a site table file holds only the columns, and every rule
// applies to whatever file the table opens.
#pragma once

#include <string_view>
#include <vector>

#include "platform/data/Field.h"
#include "platform/data/FieldValue.h"

namespace kavintor::records {

inline constexpr int kSiteColumnCount = 38;
inline constexpr std::string_view kNorSMessage = "must enter N or S";

const std::vector<platform::FieldDefinition>& siteColumns();

// The columns as a new table file is created with them.
std::vector<platform::ColumnInfo> siteFileColumns();

}  // namespace kavintor::records
