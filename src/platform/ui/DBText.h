// SPDX-License-Identifier: Apache-2.0
// A data-aware text: a label that shows the display text of one field of the current record
// of a data source, and follows every change of the record. Empty while the data set is closed
// or has no such field. The text is aligned as the field is (Field::alignment).
#pragma once

#include <QLabel>
#include <string>

#include "platform/data/DataSource.h"

namespace kavintor::platform {

class DBText : public QLabel {
  Q_OBJECT

 public:
  DBText(DataSource& source, std::string fieldName, QWidget* parent = nullptr);
  ~DBText() override;

  const std::string& dataField() const { return fieldName_; }
  void refresh();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void alignAsField();

  DataSource& source_;
  Alignment alignment_ = Alignment::Left;
  std::string fieldName_;
  int subscription_ = 0;
};

}  // namespace kavintor::platform
