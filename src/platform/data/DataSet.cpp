// SPDX-License-Identifier: Apache-2.0
#include "platform/data/DataSet.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "platform/data/DataSetError.h"
#include "platform/data/DatabaseAliases.h"
#include "platform/text/IgnoringCase.h"

namespace kavintor::platform {
namespace {

// Keeps a table's cursor, its state and one record buffer in step. Opening matches the fields to
// storage columns; moves read the record at the cursor into the buffer; field changes alter only
// the buffer until a post writes it back through the same column map. Moves, new records and batch
// appends first go through checkBrowseMode, which posts or drops a pending edit. Observers are
// told through notify, which stays silent while controls are disabled.
const Value kNull{};

}  // namespace

DataSet::DataSet(std::string name) : name_(std::move(name)) {}

DataSet::~DataSet() {
  if (!active()) return;
  // An exception leaving a destructor would end the program, so a failed close is only reported.
  try {
    close();
  } catch (const std::exception& error) {
    if (onUnreportedCloseFailure)
      onUnreportedCloseFailure(error.what());
    else
      std::cerr << name_ << ": " << error.what() << '\n';
  }
}

Field& DataSet::addField(FieldDefinition definition) {
  checkInactive();
  // The index is the field's place in fields_, and so in columnOf_ and buffer_ too. The field
  // lives behind a pointer, so the returned reference stays valid when more fields are added.
  fields_.push_back(
      std::make_unique<Field>(*this, std::move(definition), static_cast<int>(fields_.size())));
  return *fields_.back();
}

Field* DataSet::findField(std::string_view name) const {
  for (const auto& field : fields_)
    if (equalIgnoringCase(field->fieldName(), name)) return field.get();
  return nullptr;
}

Field& DataSet::fieldByName(std::string_view name) const {
  if (Field* field = findField(name)) return *field;
  throw DataSetError(message::fieldNotFound(name_, name));
}

void DataSet::setDatabaseName(std::string alias) {
  checkInactive();
  databaseName_ = std::move(alias);
}

void DataSet::setTableName(std::string name) {
  checkInactive();
  tableName_ = std::move(name);
}

std::string DataSet::resolvedPath() const {
  const std::filesystem::path table(tableName_);
  // An absolute table name skips the alias lookup, so an unknown alias does no harm there. With no
  // alias, a relative name is used as it stands.
  if (table.is_absolute() || databaseName_.empty()) return table.string();
  const auto directory = aliasDirectory(databaseName_);
  if (!directory) throw DataSetError("Unknown database: " + databaseName_);
  return (std::filesystem::path(*directory) / table).string();
}

// ---- open and close ----

void DataSet::open() {
  if (active()) return;
  if (!opener_) throw DataSetError(name_ + ": no table storage to open");
  std::unique_ptr<TableStorage> storage = opener_(resolvedPath());
  bind(storage->columns());  // throws before anything changes: a failed open stays closed
  storage_ = std::move(storage);
  modified_ = false;
  // Set before the first move, because observers told of it may ask for field values, and an
  // inactive data set answers those with null.
  state_ = DataSetState::Browse;
  const bool empty = storage_->recordCount() == 0;
  try {
    // An empty table gets cursor -1 with both flags set; one with three records gets cursor 0, bof
    // set and eof clear.
    moveCursor(empty ? -1 : 0, true, empty);
  } catch (...) {  // a first record that cannot be read: the table stays closed
    storage_.reset();
    buffer_.clear();
    cursor_ = -1;
    state_ = DataSetState::Inactive;
    throw;
  }
  notify(DataEvent::StateChanged);
  notify(DataEvent::DataSetChanged);
}

// Each field takes the column of its name; the first field without one, in field order, fails
// the open, naming the table's file (the user knows it, not the data set's own name). Columns no
// field names are left alone.
void DataSet::bind(const std::vector<ColumnInfo>& columns) {
  const std::string table =
      tableName_.empty() ? name_ : std::filesystem::path(tableName_).filename().string();
  std::vector<int> columnOf;
  for (const auto& field : fields_) {
    const auto it = std::find_if(columns.begin(), columns.end(), [&](const ColumnInfo& c) {
      return equalIgnoringCase(c.name, field->fieldName());
    });
    if (it == columns.end()) throw DataSetError(message::fieldNotFound(table, field->fieldName()));
    // Size has to match for text fields only; for other kinds the column's kind decides alone.
    const bool sameSize = field->kind() != FieldKind::Text || it->size == field->definition().size;
    if (it->kind != field->kind() || !sameSize)
      throw DataSetError(message::notExpectedType(field->fieldName()));
    // With columns A, B, C in the file and fields C, A, columnOf_ becomes 2, 0.
    columnOf.push_back(static_cast<int>(it - columns.begin()));
  }
  columnOf_ = std::move(columnOf);
}

void DataSet::close() {
  if (!active()) return;
  // Nothing below posts: an edit still pending when the handler returns is discarded.
  if (beforeClose) beforeClose(*this);  // a throw leaves the data set open, the edit kept
  storage_.reset();
  buffer_.clear();
  cursor_ = insertAt_ = -1;
  modified_ = false;
  state_ = DataSetState::Inactive;
  notify(DataEvent::StateChanged);
  notify(DataEvent::DataSetChanged);
}

// ---- the cursor ----

int DataSet::recordCount() const {
  checkActive();
  return storage_->recordCount();
}

int DataSet::recNo() const {
  checkActive();
  // The cursor stays on the old record during an insert, so the number comes from the new record's
  // place: appending to five records gives 6.
  if (state_ == DataSetState::Insert) return insertAt_ + 1;
  return cursor_ + 1;
}

RecordValues DataSet::fieldValuesOf(const RecordValues& stored) const {
  RecordValues values;
  values.reserve(fields_.size());
  for (int column : columnOf_) values.push_back(stored[static_cast<size_t>(column)]);
  return values;
}

RecordValues DataSet::recordAt(int position) const {
  checkActive();
  return fieldValuesOf(storage_->read(position));
}

void DataSet::loadCurrent() {
  // The buffer still gets one null per field, so that fields can be read and indexed with no
  // record under the cursor.
  if (cursor_ < 0) {
    stored_ = {};
    buffer_.assign(fields_.size(), Value{});
    return;
  }
  // Another program may have removed records since the cursor was set.
  cursor_ = std::min(cursor_, storage_->recordCount() - 1);
  // Cursor 7 with five records left becomes 4; with none left it becomes -1, and the second call
  // takes the branch above.
  if (cursor_ < 0) return loadCurrent();
  stored_ = storage_->readStored(cursor_);
  buffer_ = fieldValuesOf(stored_.values);
}

// The flags are set before observers hear of the move: a navigator enables its buttons by them.
void DataSet::moveCursor(int position, bool atBof, bool atEof) {
  cursor_ = position;
  bof_ = atBof;
  eof_ = atEof;
  loadCurrent();
  notify(DataEvent::RecordMoved);
}

void DataSet::first() {
  checkBrowseMode();
  // Emptiness is tested after checkBrowseMode, which may just have posted the table's first
  // record. On an empty table only the flags change and no move is announced.
  if (!isEmpty()) return moveCursor(0, true, false);
  bof_ = eof_ = true;
}

void DataSet::last() {
  checkBrowseMode();
  if (!isEmpty()) return moveCursor(recordCount() - 1, false, true);
  bof_ = eof_ = true;
}

void DataSet::next() {
  checkBrowseMode();
  // On the last record the cursor stays and only eof is set, so a loop that runs until eof still
  // handles that record: from the first of three, two calls move and the third sets eof.
  if (cursor_ + 1 < recordCount())
    moveCursor(cursor_ + 1, false, false);
  else
    eof_ = true;
}

void DataSet::prior() {
  checkBrowseMode();
  if (cursor_ > 0)
    moveCursor(cursor_ - 1, false, false);
  else
    bof_ = true;
}

void DataSet::moveTo(int recNo) {
  checkBrowseMode();
  if (isEmpty()) return;
  // Of five records, 9 goes to position 4 and 0 to position 0. The empty table has to be ruled out
  // first, as clamp needs an upper bound not below the lower one.
  const int position = std::clamp(recNo - 1, 0, recordCount() - 1);
  const bool atBof = position == 0, atEof = position == recordCount() - 1;
  if (position != cursor_) return moveCursor(position, atBof, atEof);
  bof_ = atBof;
  eof_ = atEof;
}

// Before a move or a new record: a changed record is posted, an unchanged edit dropped, and so
// is a change to a table that cannot keep it.
void DataSet::checkBrowseMode() {
  checkActive();
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
  // Typed text handed over here can set modified_, so this must come before the test. If the
  // hand-over or the post throws, the caller's move does not take place.
  updateRecord();
  if (modified_ && !readOnlyReason())
    post();
  else
    cancel();
}

// ---- editing ----

void DataSet::edit() {
  checkActive();
  if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return;
  if (isEmpty()) return insert();
  modified_ = false;
  setState(DataSetState::Edit);
}

void DataSet::insert() {
  checkModifiable();
  checkBrowseMode();
  // The cursor is read after checkBrowseMode, since posting a pending record can change it.
  startInsert(cursor_ < 0 ? 0 : cursor_, false);
}

void DataSet::append() {
  checkModifiable();
  checkBrowseMode();
  startInsert(recordCount(), true);
}

void DataSet::startInsert(int position, bool appending) {
  cursorBeforeInsert_ = cursor_;
  insertAt_ = position;
  appending_ = appending;
  buffer_.assign(fields_.size(), Value{});
  modified_ = false;
  setState(DataSetState::Insert);
  notify(DataEvent::RecordMoved);
}

void DataSet::checkRequired() {
  for (const auto& field : fields_) {
    if (!field->definition().required || !field->isNull()) continue;
    // The handler runs before the throw, so the focus is already on the first empty field when the
    // error is shown.
    if (onFocusField) onFocusField(*field);
    throw DataSetError(message::mustHaveValue(field->fieldName()));
  }
}

void DataSet::post() {
  checkActive();
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
    throw DataSetError(std::string(message::kNotEditing));
  // Handing over text comes first so that the required check sees it. A refusal by any check or by
  // the storage comes before the state changes, so the record stays in edit or insert with its
  // values.
  updateRecord();
  checkModifiable();
  checkRequired();
  const bool inserting = state_ == DataSetState::Insert;
  const RecordValues stored = storedValuesOfBuffer();
  if (inserting && appending_) {
    storage_->append(stored);
    // Counted after the write: if two records were added elsewhere since an append began at five,
    // the new one stands at position 7, not 5.
    cursor_ = storage_->recordCount() - 1;
  } else if (inserting) {
    storage_->insert(insertAt_, stored);
    cursor_ = insertAt_;
  } else {
    storage_->update(cursor_, stored, stored_.image);
  }
  insertAt_ = -1;
  modified_ = false;
  loadCurrent();  // what is stored now, for the next edit's check
  bof_ = eof_ = false;
  setState(DataSetState::Browse);
  notify(DataEvent::DataSetChanged);
}

// Columns that no field names keep what the file holds; a new record has nothing there.
RecordValues DataSet::storedValuesOfBuffer() const {
  // With fields C, A holding 7, 1 and a stored record 10, 20, 30 in columns A, B, C, an edit gives
  // 1, 20, 7.
  RecordValues stored =
      state_ == DataSetState::Insert ? RecordValues(storage_->columns().size()) : stored_.values;
  for (size_t i = 0; i < fields_.size(); ++i)
    stored[static_cast<size_t>(columnOf_[i])] = buffer_[i];
  return stored;
}

// Observers hear of the records once, when they are stored, not of each one being filled in.
int DataSet::appendAll(const std::function<bool()>& fillNext) {
  checkBrowseMode();
  disableControls();
  std::vector<RecordValues> records;
  try {
    // The last insert started is the one fillNext declines to fill, and cancel() below drops it.
    // Nothing is stored inside the loop, so a failure at any record leaves the table as it was.
    for (startInsert(recordCount(), true); fillNext(); startInsert(recordCount(), true)) {
      checkRequired();
      records.push_back(storedValuesOfBuffer());
      storage_->check(records.back());
    }
    cancel();
    if (!records.empty()) {
      storage_->appendAll(records);
      cursor_ = recordCount() - 1;  // as post() leaves it, reading what is stored now
      bof_ = eof_ = false;
      loadCurrent();
    }
  } catch (...) {
    cancel();
    enableControls();
    throw;
  }
  enableControls();
  return static_cast<int>(records.size());
}

void DataSet::cancel() {
  checkActive();
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
  if (state_ == DataSetState::Insert) cursor_ = cursorBeforeInsert_;
  insertAt_ = -1;
  modified_ = false;
  // Read again from storage, so the record shows what is stored now, not what it held when the
  // edit began.
  loadCurrent();
  setState(DataSetState::Browse);
  notify(DataEvent::RecordMoved);
}

void DataSet::deleteRecord() {
  checkActive();
  if (state_ == DataSetState::Insert) return cancel();
  if (isEmpty()) throw DataSetError(std::string(message::kEmptyDataSet));
  checkModifiable();
  storage_->remove(cursor_);
  modified_ = false;
  if (state_ != DataSetState::Browse) setState(DataSetState::Browse);
  // Deleting the last of five moves the cursor from 4 to 3; deleting one in the middle leaves the
  // number, now the following record's. Deleting the only record gives -1 and sets both flags.
  moveCursor(std::min(cursor_, recordCount() - 1), isEmpty(), isEmpty());
  notify(DataEvent::DataSetChanged);
}

// ---- field values ----

const Value& DataSet::fieldValue(int index) const {
  // A reference is returned, so the null has to be an object that outlives the call. A negative
  // index turns into a huge unsigned one and also gives null.
  if (!active() || static_cast<size_t>(index) >= buffer_.size()) return kNull;
  return buffer_[static_cast<size_t>(index)];
}

void DataSet::checkWritable() const {
  checkActive();
  if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
    throw DataSetError(std::string(message::kNotEditing));
}

void DataSet::setFieldValue(Field& field, Value value) {
  buffer_[static_cast<size_t>(field.index())] = std::move(value);
  // Set even if the new value equals the old one, so such a record is posted on the next move, not
  // dropped.
  modified_ = true;
  notify(DataEvent::FieldChanged, &field);
}

void DataSet::fieldLayoutChanged(const Field& field) {
  if (active()) notify(DataEvent::FieldChanged, &field);
}

// ---- state and notifications ----

void DataSet::checkActive() const {
  if (!active()) throw DataSetError(std::string(message::kClosedDataSet));
}

std::optional<std::string> DataSet::readOnlyReason() const {
  return active() ? storage_->readOnlyReason() : std::nullopt;
}

void DataSet::checkModifiable() const {
  checkActive();
  if (const auto reason = readOnlyReason())
    throw DataSetError(message::readOnlyTable(resolvedPath(), *reason));
}

void DataSet::checkInactive() const {
  if (active()) throw DataSetError(std::string(message::kOpenDataSet));
}

void DataSet::setState(DataSetState state) {
  state_ = state;
  notify(DataEvent::StateChanged);
}

int DataSet::addTextHolder(std::function<void()> handOver) {
  // Text holders and observers draw their ids from one counter, so an id is never shared between
  // the two maps.
  textHolders_[nextObserver_] = std::move(handOver);
  return nextObserver_++;
}

void DataSet::removeTextHolder(int id) { textHolders_.erase(id); }

void DataSet::updateRecord() {
  if (!active()) return;
  // A copy, so a holder may remove itself while it runs. The first one that throws stops the rest
  // and the post or move that asked.
  const auto holders = textHolders_;
  for (const auto& [id, handOver] : holders) handOver();
}

void DataSet::disableControls() { ++disableCount_; }

void DataSet::enableControls() {
  if (disableCount_ == 0) return;
  // Calls nest: after two disables only the second enable notifies. That single refresh stands in
  // for the events dropped meanwhile, which are not queued.
  if (--disableCount_ == 0) notify(DataEvent::DataSetChanged);
}

int DataSet::subscribe(Observer observer) {
  observers_[nextObserver_] = std::move(observer);
  return nextObserver_++;
}

void DataSet::unsubscribe(int id) { observers_.erase(id); }

void DataSet::notify(DataEvent event, const Field* field) {
  if (disableCount_ > 0) return;
  // A copy: an observer may subscribe or unsubscribe while it is told.
  const auto observers = observers_;
  // Because of the copy, an observer removed during this round can still be called once more.
  for (const auto& [id, observer] : observers) observer(event, field);
}

}  // namespace kavintor::platform
