// SPDX-License-Identifier: Apache-2.0
// A data source: the link between data-aware controls and the data set they show. Several
// sources may name the same data set; every control then follows the same current record.
#pragma once

#include "platform/data/DataSet.h"

namespace kavintor::platform {

class DataSource {
 public:
  explicit DataSource(DataSet* dataSet = nullptr) : dataSet_(dataSet) {}
  DataSet* dataSet() const { return dataSet_; }
  void setDataSet(DataSet* dataSet) { dataSet_ = dataSet; }

 private:
  DataSet* dataSet_;
};

}  // namespace kavintor::platform
