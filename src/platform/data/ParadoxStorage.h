// SPDX-License-Identifier: Apache-2.0
// The data set's storage over a Paradox table file.
//
// Column kinds: alpha is text (its size in characters), number is float, date, time and
// logical are themselves; every other Paradox type is Other, which no field of ours binds to:
// such columns are read as numbers or text where they can be and written back exactly as the
// file held them, so a table with extra columns keeps them intact.
#pragma once

#include <memory>
#include <string>

#include "platform/data/TableStorage.h"
#include "platform/paradox/Value.h"

namespace kavintor::paradox {
class Table;
}

namespace kavintor::platform {

class ParadoxStorage : public TableStorage {
 public:
  explicit ParadoxStorage(paradox::Table table);
  ~ParadoxStorage() override;

  const std::vector<ColumnInfo>& columns() const override { return columns_; }
  int recordCount() const override;
  RecordValues read(int position) const override;
  void write(int position, const RecordValues& values) override;
  void insert(int position, const RecordValues& values) override;
  void remove(int position) override;
  StoredRecord readStored(int position) const override;
  void update(int position, const RecordValues& values,
              const std::vector<std::uint8_t>& image) override;
  void append(const RecordValues& values) override;
  void check(const RecordValues& values) const override;
  void appendAll(const std::vector<RecordValues>& records) override;
  std::optional<std::string> readOnlyReason() const override;

 private:
  RecordValues fromRecord(const paradox::Record& record) const;
  paradox::Record newRecord(const RecordValues& values) const;
  void fill(paradox::Record& record, const RecordValues& values) const;
  std::unique_ptr<paradox::Table> table_;
  std::vector<ColumnInfo> columns_;
};

// Opens a Paradox table file as the data set's storage.
StorageOpener paradoxOpener();

// Creates an empty Paradox table whose columns are those of `columns` (text, float, date, time
// and boolean only); fails when the file exists.
void createParadoxTable(const std::string& path, const std::vector<ColumnInfo>& columns);

}  // namespace kavintor::platform
