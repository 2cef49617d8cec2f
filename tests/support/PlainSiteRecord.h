// SPDX-License-Identifier: Apache-2.0
// A site record held as plain values by column name, for tests that write a site the way a user
// fills in the table: columns are created by the first write, a column never written reads as
// empty. Lookup ignores case. It turns into a site value as the table's record does (readSite).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "solar/Site.h"

namespace kavintor::records {

class PlainSiteRecord {
 public:
  using Value = std::variant<double, std::string, bool>;

  void set(std::string_view column, Value value);
  void clear(std::string_view column);

  bool isNull(std::string_view column) const;
  // An empty column, or one holding another kind, reads as 0, "" or false.
  double asFloat(std::string_view column) const;
  std::string asText(std::string_view column) const;
  bool asBoolean(std::string_view column) const;

  // Read as the site table's current record is read (readSite), so that a test can hand the
  // record wherever a site value is taken.
  operator solar::Site() const;  // NOLINT(google-explicit-constructor)

 private:
  const Value* find(std::string_view column) const;
  std::vector<std::pair<std::string, Value>> values_;
};

}  // namespace kavintor::records
