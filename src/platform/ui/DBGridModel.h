// SPDX-License-Identifier: Apache-2.0
// The data set as a table model for the data-aware grid: one column per field, titled with its
// display label and aligned as the field says, one row per stored record plus the record being
// inserted. The current record's cells come from the fields (so they show an edit at once);
// the other rows are read from the storage only when the view asks for them, so a table of any
// length costs only its visible page.
//
// Typed text goes through the field's setText, so the data set's conversions, range rule and
// constraint apply: a refused value shows its message in the error box and the cell keeps its
// previous value.
#pragma once

#include <QAbstractTableModel>
#include <unordered_map>
#include <vector>

#include "platform/data/DataSource.h"

namespace kavintor::platform {

class DBGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit DBGridModel(DataSource& source, QObject* parent = nullptr);
  ~DBGridModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  DataSet* dataSet() const { return source_.dataSet(); }
  Field* fieldAt(int column) const;
  // The row that shows the data set's current record; -1 while it is closed.
  int currentRow() const;
  // Makes the record shown in `row` current. Throws what the data set throws (a changed record
  // that cannot be posted stays current).
  void moveToRow(int row);

 signals:
  // The data set's current record now shows in `row` (after a move, an open, an insert...).
  void currentRowChanged(int row);

 private:
  void dataSetEvent(DataEvent event, const Field* field);
  void reset();
  void refreshRow(int row);
  int storedPosition(int row) const;
  const RecordValues* storedRecord(int position) const;
  QString storedText(int column, int position) const;

  DataSource& source_;
  int subscription_ = 0;
  int shownRows_ = 0;
  int shownCurrentRow_ = -1;
  // Stored rows read through the data set, by position, one value per field; emptied on every
  // change of the stored records.
  mutable std::unordered_map<int, RecordValues> cache_;
};

}  // namespace kavintor::platform
