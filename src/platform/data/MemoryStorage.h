// SPDX-License-Identifier: Apache-2.0
// A table held in memory: the storage of tests and of data sets that need no file.
#pragma once

#include "platform/data/TableStorage.h"

namespace kavintor::platform {

class MemoryStorage : public TableStorage {
 public:
  explicit MemoryStorage(std::vector<ColumnInfo> columns) : columns_(std::move(columns)) {}

  const std::vector<ColumnInfo>& columns() const override { return columns_; }
  int recordCount() const override { return static_cast<int>(records_.size()); }
  RecordValues read(int position) const override;
  void write(int position, const RecordValues& values) override;
  void insert(int position, const RecordValues& values) override;
  void remove(int position) override;
  void check(const RecordValues& values) const override { checkWidth(values); }

 private:
  void checkPosition(int position, int limit) const;
  void checkWidth(const RecordValues& values) const;
  std::vector<ColumnInfo> columns_;
  std::vector<RecordValues> records_;
};

}  // namespace kavintor::platform
