// SPDX-License-Identifier: Apache-2.0
// The values a data set holds for a record, and what it knows of a stored column.
//
// A record is one Value per column. Dates and times travel as date-time numbers, as the rest of
// the program reads them: a date is a whole day number (day 0 = 30 December 1899), a time of day
// is the fraction of a day, in whole milliseconds.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace kavintor::platform {

enum class FieldKind { Text, Float, Date, Time, Boolean, Other };

// Null, a number (float, date or time), a text or a truth value.
using Value = std::variant<std::monostate, double, std::string, bool>;
using RecordValues = std::vector<Value>;

inline bool isNullValue(const Value& value) {
  return std::holds_alternative<std::monostate>(value);
}

// A column of a stored table as the storage reports it.
struct ColumnInfo {
  std::string name;
  FieldKind kind = FieldKind::Other;
  int size = 0;  // characters for text columns; 0 for the others
};

}  // namespace kavintor::platform
