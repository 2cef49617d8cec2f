// SPDX-License-Identifier: Apache-2.0
// The data set: a stored table seen one record at a time through field objects, as the grid,
// the navigator, the data-aware texts and the calculations use it.
//
// States: Inactive (closed), Browse, Edit and Insert, numbered 0 to 3. While open, a cursor
// stands on one record (or none, in an empty table). Edit and Insert keep the changed values in
// a buffer until Post writes them; moving to another record posts a changed record and drops an
// unchanged edit. Posting an edit writes only if the stored record is still the one that was
// read (otherwise the storage refuses and the edit stays); a new record from append() goes
// after the last stored record at the time of posting, whoever added records meanwhile. Close runs
// the beforeClose event first; when it throws (a pending record that cannot be posted), the data
// set stays open with the user's values and the caller gets the error, so no edit is ever dropped
// without its owner knowing.
//
// The table is named by a database alias and a table name, both changeable only while closed;
// a table name that is a full path opens that file whatever the alias names.
//
// A table that cannot be changed (its storage gives a reason: a file the user may not write)
// opens for reading. A new record, a delete or a post is refused naming the file and the reason,
// and so is an edit a person starts (checkModifiable, which the grid and navigator ask first); a
// program's own edit (a calculation's results) is kept in the record until the cursor moves or
// the table closes, and then dropped, since there is nowhere to keep it.
//
// Observers hear of moved records, changed fields, changed states and whole changes (open,
// close, post, delete, and the refresh that enableControls sends); while controls are
// disabled they hear nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Field.h"
#include "platform/data/TableStorage.h"

namespace kavintor::platform {

enum class DataSetState { Inactive = 0, Browse = 1, Edit = 2, Insert = 3 };

enum class DataEvent { RecordMoved, FieldChanged, StateChanged, DataSetChanged };

class DataSet {
 public:
  // field: the changed field for FieldChanged and display-format changes, else nullptr.
  using Observer = std::function<void(DataEvent event, const Field* field)>;

  explicit DataSet(std::string name);
  // Closes an open data set. The owner should close it first: a close that fails here can only
  // be reported through onUnreportedCloseFailure (standard error when unset).
  ~DataSet();
  DataSet(const DataSet&) = delete;
  DataSet& operator=(const DataSet&) = delete;

  const std::string& name() const { return name_; }

  // Persistent fields, in column order. Added while closed.
  Field& addField(FieldDefinition definition);
  const std::vector<std::unique_ptr<Field>>& fields() const { return fields_; }
  Field* findField(std::string_view name) const;    // ignoring letter case
  Field& fieldByName(std::string_view name) const;  // "%s: Field '%s' not found"

  const std::string& databaseName() const { return databaseName_; }
  void setDatabaseName(std::string alias);
  const std::string& tableName() const { return tableName_; }
  void setTableName(std::string name);
  void setStorageOpener(StorageOpener opener) { opener_ = std::move(opener); }
  std::string resolvedPath() const;

  void open();
  void close();
  bool active() const { return state_ != DataSetState::Inactive; }
  DataSetState state() const { return state_; }
  // Why the open table cannot be changed, or nothing (also while closed).
  std::optional<std::string> readOnlyReason() const;
  // Throws the refusal of a change to a table that cannot be changed, naming its file.
  void checkModifiable() const;

  int recordCount() const;  // stored records; an unposted insert is not counted
  int recNo() const;        // 1-based position of the current record; 0 when there is none
  bool isEmpty() const { return recordCount() == 0; }
  bool bof() const { return bof_; }
  bool eof() const { return eof_; }
  bool modified() const { return modified_; }
  // The stored values of the record at a 0-based position, one per field in field order,
  // without moving the cursor: what a grid shows of the rows around the current one (the
  // current row in edit or insert state shows the fields themselves instead).
  RecordValues recordAt(int position) const;

  void first();
  void prior();
  void next();
  void last();
  void moveTo(int recNo);  // 1-based, clamped to the records there are

  void edit();    // on an empty table, starts an insert instead
  void insert();  // a new record before the current one
  void append();  // a new record after the last
  void post();
  void cancel();
  void deleteRecord();
  // Many new records stored in one write after the last record, all of them or none: `fillNext`
  // sets the fields of one new record at a time, as after append(), and returns false when there
  // are no more. Every record is checked as post() and the storage check it before any is stored;
  // anything that fails (fillNext included) cancels the lot and is passed on. The last new
  // record is then the current one. Returns how many were stored.
  int appendAll(const std::function<bool()>& fillNext);

  // Controls that hold typed text not yet handed to a field (a grid's open cell editor) register
  // how to hand it over; a refused text throws, after its control has told the user. Post and
  // every move hand it over first, and so should a command before it uses the current record.
  int addTextHolder(std::function<void()> handOver);
  void removeTextHolder(int id);
  void updateRecord();
  // Throws "Cannot perform this operation on a closed dataset" while closed.
  void checkActive() const;

  void disableControls();
  void enableControls();
  bool controlsDisabled() const { return disableCount_ > 0; }
  int subscribe(Observer observer);
  void unsubscribe(int id);

  std::function<void(DataSet&)> beforeClose;
  // A required field is null at post: the control showing it should take the focus.
  std::function<void(Field&)> onFocusField;
  std::function<void(std::string_view message)> onUnreportedCloseFailure;

 private:
  friend class Field;
  const Value& fieldValue(int index) const;
  void checkWritable() const;
  void setFieldValue(Field& field, Value value);
  void fieldLayoutChanged(const Field& field);

  void checkInactive() const;
  void checkBrowseMode();
  void bind(const std::vector<ColumnInfo>& columns);
  void loadCurrent();
  void startInsert(int position, bool appending);
  void moveCursor(int position, bool atBof, bool atEof);
  void setState(DataSetState state);
  void checkRequired();
  RecordValues fieldValuesOf(const RecordValues& stored) const;  // one value per field
  RecordValues storedValuesOfBuffer() const;  // what post() stores, one value per column
  void notify(DataEvent event, const Field* field = nullptr);

  std::string name_;
  std::string databaseName_;
  std::string tableName_;
  StorageOpener opener_;
  std::vector<std::unique_ptr<Field>> fields_;
  std::unique_ptr<TableStorage> storage_;
  std::vector<int> columnOf_;  // storage column of each field
  DataSetState state_ = DataSetState::Inactive;
  int cursor_ = -1;    // 0-based current record, -1 when none
  int insertAt_ = -1;  // where a new record will stand
  int cursorBeforeInsert_ = -1;
  bool bof_ = true;
  bool eof_ = true;
  bool modified_ = false;
  bool appending_ = false;  // the insert goes after the last record, however many there are then
  RecordValues buffer_;     // the current record, one value per field
  StoredRecord stored_;     // the current record as read, every column, for its update
  int disableCount_ = 0;
  int nextObserver_ = 1;
  std::map<int, Observer> observers_;
  std::map<int, std::function<void()>> textHolders_;
};

}  // namespace kavintor::platform
