// SPDX-License-Identifier: Apache-2.0
#include "PlainSiteRecord.h"

#include <algorithm>

#include "platform/text/IgnoringCase.h"
#include "records/SiteColumns.h"
#include "records/SiteReading.h"

namespace kavintor::records {
namespace {

// The record's columns as the site table's reader takes them, by their names.
class ByName : public SiteRecordValues {
 public:
  explicit ByName(const PlainSiteRecord& record) : record_(record) {}
  bool isNull(int column) const override { return record_.isNull(columnName(column)); }
  double number(int column) const override { return record_.asFloat(columnName(column)); }
  std::string text(int column) const override { return record_.asText(columnName(column)); }
  bool truth(int column) const override { return record_.asBoolean(columnName(column)); }

 private:
  // Held by reference, so the record must outlive this adapter. Each read turns the column number
  // into a name and looks it up afresh.
  const PlainSiteRecord& record_;
};

}  // namespace

// Overwriting keeps the spelling of the first write and may change the kind: after "Name" holds
// text, writing 2.0 to "NAME" leaves one entry, "Name", holding a number.
void PlainSiteRecord::set(std::string_view column, Value value) {
  for (auto& [name, held] : values_) {
    if (platform::equalIgnoringCase(name, column)) {
      held = std::move(value);
      return;
    }
  }
  values_.emplace_back(std::string(column), std::move(value));
}

// Removing the entry is what makes the column null again; clearing a column that was never written
// changes nothing.
void PlainSiteRecord::clear(std::string_view column) {
  std::erase_if(
      values_, [&](const auto& entry) { return platform::equalIgnoringCase(entry.first, column); });
}

// The pointer leads into values_, so a later set that adds a column, or a clear, can invalidate
// it.
const PlainSiteRecord::Value* PlainSiteRecord::find(std::string_view column) const {
  for (const auto& [name, held] : values_)
    if (platform::equalIgnoringCase(name, column)) return &held;
  return nullptr;
}
// Only a missing entry is null: a column set to 0, "" or false is not.
bool PlainSiteRecord::isNull(std::string_view column) const { return find(column) == nullptr; }

double PlainSiteRecord::asFloat(std::string_view column) const {
  const Value* value = find(column);
  // No conversion between kinds: a column holding the text "12" gives 0 here, not 12.
  if (const double* number = value ? std::get_if<double>(value) : nullptr) return *number;
  return 0;
}

std::string PlainSiteRecord::asText(std::string_view column) const {
  const Value* value = find(column);
  if (const std::string* text = value ? std::get_if<std::string>(value) : nullptr) return *text;
  return {};
}

bool PlainSiteRecord::asBoolean(std::string_view column) const {
  const Value* value = find(column);
  if (const bool* truth = value ? std::get_if<bool>(value) : nullptr) return *truth;
  return false;
}

PlainSiteRecord::operator solar::Site() const { return readSite(ByName(*this)); }

}  // namespace kavintor::records
