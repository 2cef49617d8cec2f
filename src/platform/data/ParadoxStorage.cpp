// SPDX-License-Identifier: Apache-2.0
#include "platform/data/ParadoxStorage.h"

#include <cmath>
#include <stdexcept>

#include "platform/data/DateTimeText.h"
#include "platform/paradox/Table.h"

namespace kavintor::platform {
namespace {

using paradox::FieldType;

// Translates between the data set's values and a Paradox table, steered by the column kinds taken
// from the table's fields at construction. Reads pass each stored value through fromRecord and
// fromParadox. Changes pass through fill and toParadox into a record that starts from the stored
// image when one is overwritten, or from a blank record when one is new. That starting record
// supplies what the columns of kind Other hold.
ColumnInfo columnOf(const paradox::FieldSpec& spec) {
  switch (spec.type) {
    case FieldType::Alpha: return {spec.name, FieldKind::Text, spec.size};
    case FieldType::Number: return {spec.name, FieldKind::Float, 0};
    case FieldType::Date: return {spec.name, FieldKind::Date, 0};
    case FieldType::Time: return {spec.name, FieldKind::Time, 0};
    case FieldType::Logical: return {spec.name, FieldKind::Boolean, 0};
    default: return {spec.name, FieldKind::Other, spec.size};
  }
}

// The way back from columnOf for the five kinds that map to one Paradox type. Other stands for
// several types, so no single one could be chosen for it.
FieldType paradoxTypeOf(FieldKind kind) {
  switch (kind) {
    case FieldKind::Text: return FieldType::Alpha;
    case FieldKind::Float: return FieldType::Number;
    case FieldKind::Date: return FieldType::Date;
    case FieldKind::Time: return FieldType::Time;
    case FieldKind::Boolean: return FieldType::Logical;
    default:
      throw std::invalid_argument(
          "A new table holds text, float, date, time and boolean columns only");
  }
}

// The data set's view of a stored value: dates and times become date-time numbers.
Value fromParadox(const paradox::Value& value) {
  struct Visitor {
    Value operator()(paradox::Null) const { return std::monostate{}; }
    Value operator()(double v) const { return v; }
    Value operator()(std::int32_t v) const { return static_cast<double>(v); }
    Value operator()(const std::string& v) const { return v; }
    Value operator()(bool v) const { return v; }
    // Stored days count from an earlier day zero than ours; subtracting the constant moves them to
    // the data set's scale, and toParadox adds it back.
    Value operator()(paradox::Date v) const {
      return static_cast<double>(v.days - paradox::kDelphiDayZero);
    }
    Value operator()(paradox::Time v) const { return v.milliseconds / kMillisecondsPerDay; }
    // Milliseconds here run on the same day count as Date, so the division gives days with a
    // fraction and the shift follows: noon on day 2 becomes 2.5.
    Value operator()(paradox::Timestamp v) const {
      return v.milliseconds / kMillisecondsPerDay - paradox::kDelphiDayZero;
    }
    // Shown as null, yet not lost in a column of kind Other, because fill never copies that null
    // back.
    Value operator()(const paradox::Undecoded&) const { return std::monostate{}; }
  };
  return std::visit(Visitor{}, value);
}

// The value's own type is tested before the kind, which matters for numbers alone: null, text and
// truth values pass through whatever the column is. By the time std::get runs, double is the one
// alternative left, so it cannot throw.
paradox::Value toParadox(const Value& value, FieldKind kind) {
  if (isNullValue(value)) return paradox::Null{};
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  if (const bool* truth = std::get_if<bool>(&value)) return *truth;
  const double number = std::get<double>(value);
  switch (kind) {
    case FieldKind::Date:
      // Any time of day is dropped toward zero: 2.75 is stored as day 2.
      return paradox::Date{static_cast<std::int32_t>(std::trunc(number)) + paradox::kDelphiDayZero};
    // Rounded, not truncated, since a fraction multiplied back can land just under its whole
    // millisecond and would lose one on each rewrite.
    case FieldKind::Time:
      // A time set through its field is already a day's fraction; a time read from the file,
      // even one another program stored outside a day, goes back as it was read.
      return paradox::Time{static_cast<std::int32_t>(std::llround(number * kMillisecondsPerDay))};
    default: return number;
  }
}

}  // namespace

ParadoxStorage::ParadoxStorage(paradox::Table table)
    : table_(std::make_unique<paradox::Table>(std::move(table))) {
  // Built in field order, so columns_[i] describes record[i]; fill depends on that match.
  for (const auto& spec : table_->fields()) columns_.push_back(columnOf(spec));
}

// Defined here because the header only declares paradox::Table, and unique_ptr needs the complete
// type to delete it.
ParadoxStorage::~ParadoxStorage() = default;

int ParadoxStorage::recordCount() const { return static_cast<int>(table_->recordCount()); }

RecordValues ParadoxStorage::fromRecord(const paradox::Record& record) const {
  RecordValues values;
  values.reserve(record.size());
  for (const auto& value : record) values.push_back(fromParadox(value));
  return values;
}

RecordValues ParadoxStorage::read(int position) const { return fromRecord(table_->read(position)); }

// The values are decoded from the image itself, not fetched by a second read, so both describe the
// same record even if another program writes in between.
StoredRecord ParadoxStorage::readStored(int position) const {
  StoredRecord stored;
  stored.image = table_->readStored(position);
  stored.values = fromRecord(table_->decode(stored.image));
  return stored;
}

// Columns of kind Other keep what `record` already holds.
void ParadoxStorage::fill(paradox::Record& record, const RecordValues& values) const {
  // Checked before the loop, which indexes values by column and would run past the end of a
  // shorter record.
  if (values.size() != columns_.size())
    throw std::invalid_argument("A record needs one value per column");
  for (size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i].kind != FieldKind::Other) record[i] = toParadox(values[i], columns_[i].kind);
}

void ParadoxStorage::write(int position, const RecordValues& values) {
  // The image is taken at this moment, so a change made since the caller's own read goes
  // unnoticed; update with the image from readStored detects it.
  update(position, values, table_->readStored(position));
}

// Columns of kind Other keep the values of the record as it was read, which the update
// checks is still the stored one.
void ParadoxStorage::update(int position, const RecordValues& values,
                            const std::vector<std::uint8_t>& image) {
  paradox::Record record = table_->decode(image);
  fill(record, values);
  table_->update(position, record, image);
}

paradox::Record ParadoxStorage::newRecord(const RecordValues& values) const {
  paradox::Record record = table_->blankRecord();
  fill(record, values);
  return record;
}

void ParadoxStorage::append(const RecordValues& values) { table_->append(newRecord(values)); }

void ParadoxStorage::insert(int position, const RecordValues& values) {
  table_->insert(position, newRecord(values));
}

// Builds the record exactly as append and insert do, so a wrong width or an unsuitable value type
// surfaces here too, then has the table judge each field.
void ParadoxStorage::check(const RecordValues& values) const {
  const paradox::Record record = newRecord(values);
  for (std::size_t i = 0; i < record.size(); ++i)
    table_->checkValue(static_cast<int>(i), record[i]);
}

// One write under one journal: a failure or a crash at any moment leaves the table as it was.
void ParadoxStorage::appendAll(const std::vector<RecordValues>& records) {
  // Every record is converted before the table is touched, so a wrong width in the last one throws
  // with nothing written.
  std::vector<paradox::Record> converted;
  converted.reserve(records.size());
  for (const auto& values : records) converted.push_back(newRecord(values));
  table_->appendAll(converted);
}

void ParadoxStorage::remove(int position) { table_->remove(position); }

std::optional<std::string> ParadoxStorage::readOnlyReason() const {
  return table_->readOnlyReason();
}

StorageOpener paradoxOpener() {
  return [](const std::string& path) -> std::unique_ptr<TableStorage> {
    return std::make_unique<ParadoxStorage>(paradox::Table::open(path));
  };
}

void createParadoxTable(const std::string& path, const std::vector<ColumnInfo>& columns) {
  paradox::Schema schema;
  // A column of kind Other throws while the schema is being built, before any file is created.
  // Sizes given for columns other than text are ignored.
  for (const auto& column : columns)
    schema.push_back({column.name, paradoxTypeOf(column.kind),
                      column.kind == FieldKind::Text ? column.size : 0});
  paradox::Table::create(path, schema);
}

}  // namespace kavintor::platform
