// SPDX-License-Identifier: Apache-2.0
// The current record of a data set seen as a site record, so that the calculation and the
// drawings read and write the record through the table's own fields, rules and messages.
// A number that is not finite (a file written by another program may hold one) is refused on
// reading with NotFiniteError naming its column, so nothing is computed or drawn from it.
#pragma once

#include <cmath>

#include "platform/data/DataSet.h"
#include "solar/SiteRecord.h"

namespace kavintor::records {

class TableSiteRecord : public solar::SiteRecord {
 public:
  explicit TableSiteRecord(platform::DataSet& table) : table_(table) {}

  bool isNull(std::string_view column) const override { return table_.fieldByName(column).isNull(); }
  double asFloat(std::string_view column) const override {
    const platform::Field& field = table_.fieldByName(column);
    return finite(field, field.asFloat());
  }
  double asDateTime(std::string_view column) const override {
    const platform::Field& field = table_.fieldByName(column);
    return finite(field, field.asDateTime());
  }
  std::string asText(std::string_view column) const override { return table_.fieldByName(column).asText(); }
  bool asBoolean(std::string_view column) const override { return table_.fieldByName(column).asBoolean(); }
  void setFloat(std::string_view column, double value) override { table_.fieldByName(column).setFloat(value); }

 private:
  static double finite(const platform::Field& field, double value) {
    if (!std::isfinite(value)) throw solar::NotFiniteError(solar::notFiniteMessage(field.fieldName()));
    return value;
  }

  platform::DataSet& table_;
};

}  // namespace kavintor::records
