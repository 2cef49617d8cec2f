// SPDX-License-Identifier: Apache-2.0
// Holds a data set's data-aware controls still while some work reads or changes it: they stop
// following the data set when this is made and follow it again when it goes, also when the work
// in between fails.
#pragma once

#include "platform/data/DataSet.h"

namespace kavintor::platform {

class ControlsHeld {
 public:
  // A null data set holds nothing.
  explicit ControlsHeld(DataSet* table) : table_(table) {
    if (table_) table_->disableControls();
  }
  ~ControlsHeld() {
    if (table_) table_->enableControls();
  }
  ControlsHeld(const ControlsHeld&) = delete;
  ControlsHeld& operator=(const ControlsHeld&) = delete;

 private:
  DataSet* table_;
};

}  // namespace kavintor::platform
