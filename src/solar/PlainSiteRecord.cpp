/*
 * Gives typed access to the columns of a site record whose values are numbers, text or truth
 * values. Column names pass through lowerCase before they reach the stored values, and the typed
 * readers share one lookup, find. A reader that meets an absent column or a value of another type
 * answers with 0, empty text or false instead of failing, so isNull is what tells an absent column
 * from a stored zero.
 */
#include "solar/PlainSiteRecord.h"

#include <algorithm>
#include <cctype>

namespace kavintor::solar {
namespace {

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative values other than EOF, so each character is taken as
  // unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

void PlainSiteRecord::set(std::string_view column, Value value) {
  values_[lowerCase(column)] = std::move(value);
}

void PlainSiteRecord::clear(std::string_view column) { values_.erase(lowerCase(column)); }

const PlainSiteRecord::Value* PlainSiteRecord::find(std::string_view column) const {
  const auto it = values_.find(lowerCase(column));
  return it == values_.end() ? nullptr : &it->second;
}

bool PlainSiteRecord::isNull(std::string_view column) const { return find(column) == nullptr; }

double PlainSiteRecord::asFloat(std::string_view column) const {
  const Value* value = find(column);
  // Nothing is converted: a column holding the text "12" reads as 0 here.
  if (const double* number = value ? std::get_if<double>(value) : nullptr) return *number;
  return 0;
}

double PlainSiteRecord::asDateTime(std::string_view column) const { return asFloat(column); }

std::string PlainSiteRecord::asText(std::string_view column) const {
  const Value* value = find(column);
  if (const std::string* text = value ? std::get_if<std::string>(value) : nullptr) return *text;
  return {};
}

// Only a stored bool counts; a column holding the number 1 reads as false.
bool PlainSiteRecord::asBoolean(std::string_view column) const {
  const Value* value = find(column);
  if (const bool* truth = value ? std::get_if<bool>(value) : nullptr) return *truth;
  return false;
}

void PlainSiteRecord::setFloat(std::string_view column, double value) { set(column, value); }

}  // namespace kavintor::solar
