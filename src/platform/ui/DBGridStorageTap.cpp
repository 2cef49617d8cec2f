#include "platform/ui/DBGridStorageTap.h"

namespace kavintor::platform {

void DBGridStorageTap::install(DataSet& dataSet, StorageOpener opener) {
  dataSet_ = &dataSet;
  std::shared_ptr<Slot> slot = slot_;
  dataSet.setStorageOpener([slot, opener = std::move(opener)](const std::string& path) {
    std::unique_ptr<TableStorage> storage = opener(path);
    slot->storage = storage.get();
    return storage;
  });
}

// Only an active data set has storage: a close destroys it, and so does a failed open, which
// leaves the data set closed. The next open replaces the slot before the data set is active.
const TableStorage* DBGridStorageTap::storage() const {
  if (!dataSet_ || !dataSet_->active()) return nullptr;
  return slot_->storage;
}

}  // namespace kavintor::platform
