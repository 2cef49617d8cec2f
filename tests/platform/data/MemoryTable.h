// SPDX-License-Identifier: Apache-2.0
// A data set over an in-memory table that outlives it, so tests can look at what was stored
// after the data set closes, and open the same table again.
#pragma once

#include <memory>

#include "platform/data/DataSet.h"
#include "platform/data/MemoryStorage.h"

namespace kavintor::platform::testing {

class SharedStorage : public TableStorage {
 public:
  explicit SharedStorage(std::shared_ptr<MemoryStorage> table) : table_(std::move(table)) {}
  const std::vector<ColumnInfo>& columns() const override { return table_->columns(); }
  int recordCount() const override { return table_->recordCount(); }
  RecordValues read(int position) const override { return table_->read(position); }
  void write(int position, const RecordValues& values) override { table_->write(position, values); }
  void insert(int position, const RecordValues& values) override {
    table_->insert(position, values);
  }
  void remove(int position) override { table_->remove(position); }

 private:
  std::shared_ptr<MemoryStorage> table_;
};

inline StorageOpener openerOf(std::shared_ptr<MemoryStorage> table) {
  return [table](const std::string&) -> std::unique_ptr<TableStorage> {
    return std::make_unique<SharedStorage>(table);
  };
}

}  // namespace kavintor::platform::testing
