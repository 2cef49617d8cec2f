// SPDX-License-Identifier: Apache-2.0
// A site record held as plain values, for the command-line tool and for tests: columns are
// created by the first write, a column never written reads as null. Lookup ignores case.
#pragma once

#include <utility>
#include <vector>
#include <string>
#include <variant>

#include "solar/SiteRecord.h"

namespace kavintor::solar {

class PlainSiteRecord : public SiteRecord {
 public:
  using Value = std::variant<double, std::string, bool>;

  void set(std::string_view column, Value value);
  void clear(std::string_view column);

  bool isNull(std::string_view column) const override;
  double asFloat(std::string_view column) const override;
  double asDateTime(std::string_view column) const override;
  std::string asText(std::string_view column) const override;
  bool asBoolean(std::string_view column) const override;
  void setFloat(std::string_view column, double value) override;

 private:
  const Value* find(std::string_view column) const;
  std::vector<std::pair<std::string, Value>> values_;
};

}  // namespace kavintor::solar
