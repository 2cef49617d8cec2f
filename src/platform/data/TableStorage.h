// SPDX-License-Identifier: Apache-2.0
// What the data set needs of a stored table: its columns, its records by position, and the
// changes it writes. The Paradox engine serves it through ParadoxStorage; tests can use
// MemoryStorage. Positions are 0-based; every failure is an exception carrying the message the
// user sees, and a failed change leaves the stored records as they were.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/FieldValue.h"

namespace kavintor::platform {

// A record with the storage's own image of it as stored (empty where the storage has no
// writers but us), which update() checks is still there.
struct StoredRecord {
  RecordValues values;
  std::vector<std::uint8_t> image;
};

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

  // Storage that other programs may write at the same time overrides these three.
  virtual StoredRecord readStored(int position) const { return {read(position), {}}; }
  // Writes the record read as `image` by readStored, refusing (and changing nothing) when the
  // stored record is no longer that one.
  virtual void update(int position, const RecordValues& values,
                      const std::vector<std::uint8_t>& image) {
    (void)image;
    write(position, values);
  }
  // Stores a new record after the last one there is at the time of writing.
  virtual void append(const RecordValues& values) { insert(recordCount(), values); }

  // Throws what storing these values as a record would refuse, storing nothing.
  virtual void check(const RecordValues& values) const { (void)values; }
  // Stores new records after the last one there is: all of them or, when one is refused, none.
  // Storage whose writes can fail partway (a file) overrides this with a single write.
  virtual void appendAll(const std::vector<RecordValues>& records) {
    for (const auto& values : records) check(values);
    for (const auto& values : records) append(values);
  }
  // Why no change can be stored (a file the user may not write...), or nothing when one can.
  virtual std::optional<std::string> readOnlyReason() const { return std::nullopt; }
};

// Opens the stored table at a file path (the data set's resolved table name).
using StorageOpener = std::function<std::unique_ptr<TableStorage>(const std::string& path)>;

}  // namespace kavintor::platform
