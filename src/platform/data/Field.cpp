// SPDX-License-Identifier: Apache-2.0
#include "platform/data/Field.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "platform/data/DataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/data/DateTimeText.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/NumberFormat.h"
#include "platform/data/NumberText.h"
#include "platform/text/IgnoringCase.h"

namespace kavintor::platform {
namespace {

// Converts between typed text, C++ values and the Value a data set stores for one column. A field
// holds no data of its own: readers fetch the current value from the owning DataSet on each call.
// Setters convert and check their input, then meet in assign, which hands the value to the data
// set. Text typed into a field of another kind goes through setConvertedText to the setter of that
// kind, so it passes the same checks as a value set by code.
constexpr std::string_view kTrueText = "True";
constexpr std::string_view kFalseText = "False";

// Returns a view into the caller's text, valid only as long as that text.
std::string_view trimmed(std::string_view text) {
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// A decimal number with spaces around it; text beyond the longest number text is refused before
// it is trimmed.
std::optional<double> parseFloat(std::string_view text) {
  if (text.size() > kMaxValueTextLength) return std::nullopt;
  return parseDecimal(trimmed(text));
}

// True when `text` is a non-empty start of `word`, ignoring letter case ("t", "TRU", "true").
bool abbreviates(std::string_view text, std::string_view word) {
  return !text.empty() && text.size() <= word.size() &&
         equalIgnoringCase(text, word.substr(0, text.size()));
}

// Characters of UTF-8 text (continuation bytes do not start one).
std::size_t characterCount(std::string_view text) {
  // Continuation bytes have the form 10xxxxxx, so "é", two bytes in UTF-8, counts as one
  // character.
  std::size_t count = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

// Holds the owner by reference, so the data set must outlive its fields. The index is what value()
// passes to fieldValue.
Field::Field(DataSet& owner, FieldDefinition definition, int index)
    : owner_(owner), def_(std::move(definition)), index_(index) {}

void Field::setDisplayFormat(std::string pattern) {
  if (def_.kind != FieldKind::Float)
    throw std::logic_error("Display patterns apply to float fields: " + def_.name);
  displayFormat_ = std::move(pattern);
  // Called after the new pattern is stored, so that a data set reading the field back finds it.
  owner_.fieldLayoutChanged(*this);
}

const Value& Field::value() const { return owner_.fieldValue(index_); }

bool Field::isNull() const { return isNullValue(value()); }

double Field::asFloat() const {
  const Value& v = value();
  if (isNullValue(v)) return 0;
  // Date and time fields also hold doubles, so asFloat gives their day number or day fraction. A
  // truth value matches neither test and throws.
  if (const double* number = std::get_if<double>(&v)) return *number;
  if (const std::string* text = std::get_if<std::string>(&v)) {
    if (auto parsed = parseFloat(*text)) return *parsed;
    throw DataSetError(message::notAFloat(*text, def_.name));
  }
  throw DataSetError(message::cannotAccessAs(def_.name, "Float"));
}

double Field::asDateTime() const {
  const Value& v = value();
  if (isNullValue(v)) return 0;
  if (const double* number = std::get_if<double>(&v)) return *number;
  if (const std::string* text = std::get_if<std::string>(&v)) {
    // Text is read as a date only; a time of day in it makes the reading fail.
    if (auto date = parseDate(*text)) return *date;
    throw DataSetError(message::notADate(*text));
  }
  throw DataSetError(message::cannotAccessAs(def_.name, "DateTime"));
}

std::string Field::asText() const { return textOf(value()); }

std::string Field::textOf(const Value& v) const {
  if (isNullValue(v)) return "";
  if (const std::string* text = std::get_if<std::string>(&v)) return *text;
  if (const bool* truth = std::get_if<bool>(&v))
    return std::string(*truth ? kTrueText : kFalseText);
  // Null, text and truth values have returned above; std::get throws std::bad_variant_access for
  // anything but a double. The field's kind then tells a date or time from a plain number.
  const double number = std::get<double>(v);
  switch (def_.kind) {
    case FieldKind::Date: return formatShortDate(number);
    case FieldKind::Time: return formatLongTime(number);
    default: return formatGeneral(number);
  }
}

bool Field::asBoolean() const {
  const Value& v = value();
  if (isNullValue(v)) return false;
  if (const bool* truth = std::get_if<bool>(&v)) return *truth;
  // Only the first character counts: "Yes" and "true" are true, and other text is false without an
  // error.
  if (const std::string* text = std::get_if<std::string>(&v))
    return !text->empty() && std::string_view("TtYy").find((*text)[0]) != std::string_view::npos;
  throw DataSetError(message::cannotAccessAs(def_.name, "Boolean"));
}

std::string Field::displayText() const { return displayTextOf(value()); }

std::string Field::displayTextOf(const Value& v) const {
  const double* number = std::get_if<double>(&v);
  // The pattern affects display only; asText keeps the general format, without the pattern's
  // rounding.
  if (def_.kind == FieldKind::Float && !displayFormat_.empty() && number)
    return formatWithPattern(*number, displayFormat_);
  return textOf(v);
}

std::optional<std::string> rangeProblem(const FieldDefinition& d, double value) {
  // Both limits at 0 mean no range, and smallestMagnitude is then ignored too. With limits 0 and
  // 100 the rule applies and refuses -1.
  if (d.minValue == 0 && d.maxValue == 0) return std::nullopt;
  if (d.kind == FieldKind::Date) {
    // Whole days are compared, so a time on the last day is still in range: with a maximum of
    // 45282, the value 45282.75 passes.
    const double day = std::trunc(value);
    if (day < d.minValue || day > d.maxValue)
      return message::dateOutOfRange(formatShortDate(day), d.name, formatShortDate(d.minValue),
                                     formatShortDate(d.maxValue));
    return std::nullopt;
  }
  if (value < d.minValue || value > d.maxValue)
    return message::outOfRange(value, d.name, d.minValue, d.maxValue);
  // 0 itself is accepted: with limits 0 and 10 and a smallest magnitude of 0.001, 0.0005 is
  // refused but 0 is not.
  if (value != 0 && std::fabs(value) < d.smallestMagnitude)
    return message::tooNearZero(value, d.name, d.minValue, d.maxValue, d.smallestMagnitude);
  return std::nullopt;
}

void Field::checkRange(double value) const {
  if (const auto problem = rangeProblem(def_, value)) throw DataSetError(*problem);
}

void Field::checkConstraint(const Value& value) const {
  // Null passes whatever texts are allowed; `required` is not looked at here.
  if (def_.allowedTexts.empty() || isNullValue(value)) return;
  const std::string* text = std::get_if<std::string>(&value);
  // The comparison is exact, letter case included. A value that is not text is refused whenever
  // the field has a constraint.
  if (!text || std::find(def_.allowedTexts.begin(), def_.allowedTexts.end(), *text) ==
                   def_.allowedTexts.end())
    throw DataSetError(def_.constraintMessage);
}

// The one way to the data set for every setter. Both checks come before setFieldValue, so a
// refusal leaves the old value in place.
void Field::assign(Value value) {
  owner_.checkWritable();
  checkConstraint(value);
  owner_.setFieldValue(*this, std::move(value));
}

void Field::setFloat(double value) {
  // setFloat and setDateTime pass kinds to each other without looping, because each handles itself
  // the kinds the other hands over.
  switch (def_.kind) {
    case FieldKind::Float: checkRange(value); return assign(value);
    case FieldKind::Date:
    case FieldKind::Time: return setDateTime(value);
    case FieldKind::Text: return setText(formatGeneral(value));
    default: throw DataSetError(message::cannotAccessAs(def_.name, "Float"));
  }
}

void Field::setDateTime(double value) {
  switch (def_.kind) {
    // The range is checked first, then the time of day is dropped, so the stored date is a whole
    // day number.
    case FieldKind::Date: checkRange(value); return assign(std::trunc(value));
    // Only the time of day is kept: 45282.75 is stored as 0.75. Times have no range check.
    case FieldKind::Time: return assign(roundToMillisecond(value - std::trunc(value)));
    case FieldKind::Float: return setFloat(value);
    default: throw DataSetError(message::cannotAccessAs(def_.name, "DateTime"));
  }
}

void Field::setBoolean(bool value) {
  if (def_.kind == FieldKind::Boolean) return assign(value);
  if (def_.kind == FieldKind::Text) return setText(value ? kTrueText : kFalseText);
  throw DataSetError(message::cannotAccessAs(def_.name, "Boolean"));
}

// Null takes the same path as other values, so clearing also needs a data set that can be written.
void Field::clear() { assign(std::monostate{}); }

void Field::setText(std::string_view text) {
  if (def_.kind == FieldKind::Text) {
    // Text columns hold at most their size. Longer text is refused rather than cut, so that no
    // part of what the user typed or imported is lost without a word.
    if (def_.size > 0 && characterCount(text) > static_cast<std::size_t>(def_.size))
      throw DataSetError(message::tooLong(text, def_.name, def_.size));
    // Empty text is stored as null. Spaces alone are kept in a text field, while fields of other
    // kinds treat them as empty below.
    if (text.empty()) return clear();
    return assign(std::string(text));
  }
  if (trimmed(text).empty()) return clear();
  setConvertedText(text);
}

// Expects text that is not blank, as setText ensures. Each case only converts and leaves range,
// state and constraint to the setter it calls.
void Field::setConvertedText(std::string_view text) {
  switch (def_.kind) {
    case FieldKind::Float: {
      const auto number = parseFloat(text);
      if (!number) throw DataSetError(message::notAFloat(text, def_.name));
      return setFloat(*number);
    }
    case FieldKind::Date: {
      const auto date = parseDate(text);
      if (!date) throw DataSetError(message::notADate(text));
      return setDateTime(*date);
    }
    case FieldKind::Time: {
      const auto time = parseTime(text);
      if (!time) throw DataSetError(message::notATime(text));
      return setDateTime(*time);
    }
    case FieldKind::Boolean: {
      // Any non-empty start of either word will do: "f" and "FAL" give false, "tr" gives true, and
      // "yes" is refused. The two words share no first letter, so the order of the tests does not
      // matter.
      const std::string_view t = trimmed(text);
      if (abbreviates(t, kFalseText)) return setBoolean(false);
      if (abbreviates(t, kTrueText)) return setBoolean(true);
      throw DataSetError(message::notABoolean(text, def_.name));
    }
    default: throw DataSetError(message::cannotAccessAs(def_.name, "String"));
  }
}

}  // namespace kavintor::platform
