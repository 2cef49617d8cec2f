// SPDX-License-Identifier: Apache-2.0
// A table's field list: what Table reports for an open table and what create() is given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/paradox/FieldType.h"

namespace kavintor::paradox {

struct FieldSpec {
  std::string name;  // UTF-8; stored in the table's code page
  FieldType type = FieldType::Alpha;
  // Alpha: characters (bytes in the code page), 1 to 255. BCD: decimals. Memo/blob: leader
  // size. For the fixed-size types 0 means "the type's size".
  int size = 0;

  friend bool operator==(const FieldSpec&, const FieldSpec&) = default;
};

using Schema = std::vector<FieldSpec>;

// What the header of an open table says.
struct TableInfo {
  int version = 0;     // header version byte: 3 (3.0), 4 (3.5), 5-9 (4.x), 10-11 (5.x), 12 (7)
  int codePage = 0;    // the table's code page; 0 when the header carries none
  int sortOrder = 0;   // header sort-order byte
  int blockSize = 0;   // bytes per data block
  bool keyed = false;  // has a primary key (and so a primary index file)
  int keyFields = 0;
  std::int64_t autoIncrement = 0;  // the header's next-value counter
};

}  // namespace kavintor::paradox
