// What the data set needs of a stored table: its columns, its records by position, and the
// changes it writes. The Paradox engine serves it through ParadoxStorage; tests can use
// MemoryStorage. Positions are 0-based; every failure is an exception carrying the message the
// user sees, and a failed change leaves the stored records as they were.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/data/FieldValue.h"

namespace kavintor::platform {

class TableStorage {
 public:
  virtual ~TableStorage() = default;
  virtual const std::vector<ColumnInfo>& columns() const = 0;
  virtual int recordCount() const = 0;
  // The record at a position, one value per column, in column order.
  virtual RecordValues read(int position) const = 0;
  virtual void write(int position, const RecordValues& values) = 0;
  // Stores a new record so that it stands at `position` (recordCount() appends).
  virtual void insert(int position, const RecordValues& values) = 0;
  virtual void remove(int position) = 0;
};

// Opens the stored table at a file path (the data set's resolved table name).
using StorageOpener = std::function<std::unique_ptr<TableStorage>(const std::string& path)>;

}  // namespace kavintor::platform
