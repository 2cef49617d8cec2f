// SPDX-License-Identifier: Apache-2.0
#include "platform/data/MemoryStorage.h"

#include <stdexcept>

namespace kavintor::platform {

// Keeps the records in a vector indexed by position; reads and changes pass their checks before
// the vector is touched, so a refused change throws with the records as they were.
void MemoryStorage::checkPosition(int position, int limit) const {
  if (position < 0 || position > limit)
    throw std::out_of_range("No record at position " + std::to_string(position));
}

void MemoryStorage::checkWidth(const RecordValues& values) const {
  if (values.size() != columns_.size())
    throw std::invalid_argument("A record needs one value per column");
}

RecordValues MemoryStorage::read(int position) const {
  // An empty table makes the limit -1, so even position 0 is refused.
  checkPosition(position, recordCount() - 1);
  return records_[static_cast<size_t>(position)];
}

void MemoryStorage::write(int position, const RecordValues& values) {
  checkPosition(position, recordCount() - 1);
  checkWidth(values);
  records_[static_cast<size_t>(position)] = values;
}

void MemoryStorage::insert(int position, const RecordValues& values) {
  // The limit is one higher than for read: with 3 records, position 3 appends and 4 throws.
  checkPosition(position, recordCount());
  checkWidth(values);
  records_.insert(records_.begin() + position, values);
}

void MemoryStorage::remove(int position) {
  checkPosition(position, recordCount() - 1);
  records_.erase(records_.begin() + position);
}

}  // namespace kavintor::platform
