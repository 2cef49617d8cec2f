// SPDX-License-Identifier: Apache-2.0
// A Paradox table file (.db): the engine under the data set. Opens any table of versions 3.0
// to 7 by full path, reads records by position through a block cache, and writes records in
// place, keeping the file a plain Paradox table that any other reader opens.
//
// Record positions run from 0 to recordCount()-1 in file order (the order of the block chain).
// Reading the header and chain takes a shared lock on the file; every write (update, append,
// insert, remove) takes the exclusive lock, re-reads the header and the blocks it changes, and
// is made atomic by a rollback journal kept beside the table ("<table>-journal") until the
// write is complete; a journal left by a crash is rolled back by the next open (Journal.h). A
// lock held elsewhere is waited for at most kLockWaitLimit (TableLock.h); then TableLocked.
// The table file itself never holds anything but Paradox data, and a write puts its bytes in
// an order that keeps the file readable by other programs at every step where the format
// allows it: new blocks first, then the blocks that link to them, the header last.
//
// Tables with a primary key are read-only: writing would leave their index files stale for
// other programs. So are encrypted tables and files we may not write.
//
// What this does not do: memo/blob files, indexes, BCD decoding, encrypted reading.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/paradox/Errors.h"
#include "platform/paradox/FieldType.h"
#include "platform/paradox/File.h"
#include "platform/paradox/Schema.h"
#include "platform/paradox/Value.h"

namespace kavintor::paradox {

// The messages of ReadOnlyTable, word for word.
inline constexpr const char* kReadOnlyKeyed = "Table is read-only: it has a primary index";
inline constexpr const char* kReadOnlyEncrypted = "Table is read-only: it is encrypted";
inline constexpr const char* kReadOnlyFile = "Table is read-only: the file cannot be written";

struct CreateOptions {
  int codePage = 1252;
  int blockSize = 4096;  // 1024 to 32768, a multiple of 1024
};

class Table {
 public:
  // Opens for reading and, where allowed, writing. Throws NotAParadoxTable, CorruptTable,
  // UnsupportedTable or IoError.
  static Table open(const std::string& path, FileSystem& files = osFileSystem());
  // Creates a new, empty Paradox 7 table; fails when the file exists. Alpha sizes are in
  // bytes of the code page; fixed-size types may give size 0.
  static Table create(const std::string& path, const Schema& schema,
                      const CreateOptions& options = {}, FileSystem& files = osFileSystem());

  Table(Table&&) noexcept;
  Table& operator=(Table&&) noexcept;
  ~Table();

  const std::string& path() const;
  const TableInfo& info() const;
  const Schema& fields() const;
  std::int64_t recordCount() const;
  int recordSize() const;  // bytes per record

  // The field's position by name, ignoring ASCII letter case; nothing when absent.
  std::optional<int> fieldIndex(const std::string& name) const;

  // Why writes are refused (one of the kReadOnly... messages), or nothing when writable.
  const std::optional<std::string>& readOnlyReason() const;
  bool isReadOnly() const { return readOnlyReason().has_value(); }

  // Reads record `index`; NoSuchRecord when out of range.
  Record read(std::int64_t index) const;
  // The record's bytes as stored, for update() to check against; decode() makes a Record of them.
  std::vector<std::uint8_t> readStored(std::int64_t index) const;
  Record decode(const std::vector<std::uint8_t>& stored) const;

  // Writes. A record must have one value per field, of the field's kind or Null (an int32_t
  // is accepted for number fields, a double with an integral value for integer fields).
  // ValueRefused leaves the table unchanged.
  void update(std::int64_t index, const Record& record);
  // Replaces the record only if the file still holds `asRead` (from readStored) at `index`;
  // RecordChanged when another program changed, moved or removed it meanwhile.
  void update(std::int64_t index, const Record& record, const std::vector<std::uint8_t>& asRead);
  void append(const Record& record);
  // Appends many records in one write: all of them or, if anything fails, none.
  void appendAll(const std::vector<Record>& records);
  void insert(std::int64_t index, const Record& record);  // index == recordCount() appends
  void remove(std::int64_t index);
  // Removes the records at these positions (any order, repeats ignored) in one write: all of
  // them or, if anything fails, none (TableRemoveAll.cpp).
  void removeAll(std::vector<std::int64_t> indices);

  // Adds a field after the last one, empty in every record (TableRestructure.cpp). The whole
  // table is rebuilt beside it ("<table>-restructuring") and written over the old one through
  // the journal, so a crash at any moment leaves the old table or the new one. The rebuilt table
  // is a Paradox 7 table with the old code page and block size.
  void appendField(const FieldSpec& field);

  // Whether each write waits until the disk holds it (on by default). Off, a write is still
  // all-or-nothing if the program dies, but a power failure may undo or tear recent writes.
  void setFlushEachWrite(bool flush);

  // Drops cached blocks when another program has changed the file since we last looked; a
  // cheap check (one stat and a header read). Writes do this themselves.
  void refresh();

  // Checks a value against a field without writing (what update would refuse).
  void checkValue(int field, const Value& value) const;

  // A record of nulls with the table's field count.
  Record blankRecord() const;

  // The open table's internals (detail/TableState.h); nothing outside this folder uses them.
  struct State;

  // Keeps the table's lock from now until the hold ends, across any number of reads and (with
  // Exclusive) writes through this Table: several steps that other programs must see together,
  // or locks on two tables taken in a fixed order (TableHold.cpp). Taking it waits as a write
  // does (TableLocked), deals with a journal a crash left and reloads a table changed meanwhile.
  class Hold {
   public:
    Hold(Hold&& other) noexcept;
    Hold& operator=(Hold&&) = delete;
    ~Hold();

   private:
    friend class Table;
    explicit Hold(State* state) : state_(state) {}
    State* state_;
  };
  [[nodiscard]] Hold hold(LockKind kind);

 private:
  explicit Table(std::unique_ptr<State> state);
  Record decode(const std::uint8_t* bytes) const;
  std::unique_ptr<State> state_;
};

}  // namespace kavintor::paradox
