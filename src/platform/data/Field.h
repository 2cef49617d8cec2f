// SPDX-License-Identifier: Apache-2.0
// A field object of a data set: one column of the current record, read and written through
// the conversions and rules of its kind.
//
// Readers: a null float reads as 0, a null date or time as 0, a null text as "" and a null truth
// value as false. Writers apply, in order: the conversion of typed text (setText), the range rule
// of float and date fields (tested only when the minimum or the maximum is not 0), the data
// set's state (edit or insert), and the field's constraint. A refused value throws DataSetError
// and leaves the previous value in place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/FieldValue.h"

namespace kavintor::platform {

class DataSet;

enum class Alignment { Left, Right };

struct FieldDefinition {
  FieldDefinition() = default;
  FieldDefinition(std::string name, FieldKind kind, int size = 0, bool required = false,
                  double minValue = 0, double maxValue = 0, Alignment alignment = Alignment::Left)
      : name(std::move(name)),
        kind(kind),
        size(size),
        required(required),
        minValue(minValue),
        maxValue(maxValue),
        alignment(alignment) {}

  std::string name;  // the stored column's name, also the display label
  FieldKind kind = FieldKind::Text;
  int size = 0;  // characters, for text fields
  bool required = false;
  double minValue = 0;  // for a date field, day numbers (whole days)
  double maxValue = 0;
  // With a range: a value other than 0 nearer to 0 than this is refused too (0: none is).
  double smallestMagnitude = 0;
  Alignment alignment = Alignment::Left;
  // A constraint: a non-null value must equal one of these texts exactly; refused with
  // constraintMessage otherwise. Empty: no constraint.
  std::vector<std::string> allowedTexts;
  std::string constraintMessage;
};

// The range rule: the message refusing `value` for a field so defined, or nothing when the
// value is in its range or the field has none. Also for values that come from elsewhere than a
// field (a stored record read for a calculation, a command-line option).
std::optional<std::string> rangeProblem(const FieldDefinition& definition, double value);

class Field {
 public:
  Field(DataSet& owner, FieldDefinition definition, int index);
  Field(const Field&) = delete;
  Field& operator=(const Field&) = delete;

  const std::string& fieldName() const { return def_.name; }
  const std::string& displayLabel() const { return def_.name; }
  const FieldDefinition& definition() const { return def_; }
  FieldKind kind() const { return def_.kind; }
  Alignment alignment() const { return def_.alignment; }
  int index() const { return index_; }  // position among the data set's fields
  DataSet& dataSet() const { return owner_; }

  // The pattern of formatWithPattern; empty shows floats in the general format. Float fields
  // only (std::logic_error otherwise).
  const std::string& displayFormat() const { return displayFormat_; }
  void setDisplayFormat(std::string pattern);

  bool isNull() const;
  double asFloat() const;
  double asDateTime() const;  // day number with the time of day as the fraction
  std::string asText() const;
  bool asBoolean() const;
  // The text a grid cell or data-aware text shows: asText, with the display format for floats.
  std::string displayText() const;
  // The same for a value of this field from another record (DataSet::recordAt), for grids.
  std::string displayTextOf(const Value& value) const;

  void setFloat(double value);
  void setDateTime(double value);
  void setText(std::string_view text);  // typed text, converted to the field's kind
  void setBoolean(bool value);
  void clear();

 private:
  const Value& value() const;
  std::string textOf(const Value& value) const;
  void assign(Value value);
  void checkRange(double value) const;
  void checkConstraint(const Value& value) const;
  void setConvertedText(std::string_view text);

  DataSet& owner_;
  FieldDefinition def_;
  int index_;
  std::string displayFormat_;
};

}  // namespace kavintor::platform
