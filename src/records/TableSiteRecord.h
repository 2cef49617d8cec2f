// The current record of a data set seen as a site record, so that the calculation and the
// drawings read and write the record through the table's own fields, rules and messages.
#pragma once

#include "platform/data/DataSet.h"
#include "solar/SiteRecord.h"

namespace kavintor::records {

class TableSiteRecord : public solar::SiteRecord {
 public:
  explicit TableSiteRecord(platform::DataSet& table) : table_(table) {}

  bool isNull(std::string_view column) const override { return table_.fieldByName(column).isNull(); }
  double asFloat(std::string_view column) const override { return table_.fieldByName(column).asFloat(); }
  double asDateTime(std::string_view column) const override {
    return table_.fieldByName(column).asDateTime();
  }
  std::string asText(std::string_view column) const override { return table_.fieldByName(column).asText(); }
  bool asBoolean(std::string_view column) const override { return table_.fieldByName(column).asBoolean(); }
  void setFloat(std::string_view column, double value) override { table_.fieldByName(column).setFloat(value); }

 private:
  platform::DataSet& table_;
};

}  // namespace kavintor::records
