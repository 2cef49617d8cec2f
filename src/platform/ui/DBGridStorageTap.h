// Lets a grid read the stored records around the current one. The data set shows only its
// current record through its fields; a grid shows a page of records. The tap wraps the data
// set's storage opener, keeps hold of the storage it opened (owned by the data set) and lets go
// of it when the data set is closed, so the grid reads rows straight from the storage that the data
// set itself writes to.
#pragma once

#include <memory>

#include "platform/data/DataSet.h"
#include "platform/data/TableStorage.h"

namespace kavintor::platform {

class DBGridStorageTap {
 public:
  // Installs `opener`, wrapped, as the data set's storage opener. Call while it is closed.
  void install(DataSet& dataSet, StorageOpener opener);

  // The open data set's storage; nullptr while it is closed or before install.
  const TableStorage* storage() const;

 private:
  struct Slot {
    const TableStorage* storage = nullptr;
  };
  std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
  const DataSet* dataSet_ = nullptr;
};

}  // namespace kavintor::platform
