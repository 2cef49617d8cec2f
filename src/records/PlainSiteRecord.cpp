// SPDX-License-Identifier: Apache-2.0
#include "records/PlainSiteRecord.h"

#include <algorithm>

#include "records/SiteReading.h"

namespace kavintor::records {
namespace {

// Column names are ASCII: fold letters without the locale.
char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The sizes are compared first because std::equal walks b for as long as a lasts and would run
// past the end of a shorter b.
bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return fold(x) == fold(y); });
}

}  // namespace

// Keeps one entry per column whatever the case of its letters: setting "x1" after "X1" replaces
// the value and leaves the name spelled as it was first given.
void PlainSiteRecord::set(std::string_view column, Value value) {
  for (auto& [name, held] : values_) {
    if (sameName(name, column)) {
      held = std::move(value);
      return;
    }
  }
  values_.emplace_back(std::string(column), std::move(value));
}

void PlainSiteRecord::clear(std::string_view column) {
  std::erase_if(values_, [&](const auto& entry) { return sameName(entry.first, column); });
}

// The pointer leads into values_, so it holds only until the next set or clear.
const PlainSiteRecord::Value* PlainSiteRecord::find(std::string_view column) const {
  for (const auto& [name, held] : values_)
    if (sameName(name, column)) return &held;
  return nullptr;
}
bool PlainSiteRecord::isNull(std::string_view column) const { return find(column) == nullptr; }

// A missing column and a value of another kind both give 0, with no conversion from text, so
// isNull must be asked to tell a held 0 from no value.
double PlainSiteRecord::asFloat(std::string_view column) const {
  const Value* value = find(column);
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

PlainSiteRecord::operator solar::Site() const { return readSite(*this); }

}  // namespace kavintor::records
