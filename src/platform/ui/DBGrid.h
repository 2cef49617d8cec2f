// The data-aware grid: a table view over a data source. Choosing a cell in another row moves
// the data set to that record (posting a changed one; when the post is refused, its message
// shows and the grid stays on the record being edited). Typing into a cell of the current
// record edits it through the field's setter. Escape outside a cell editor cancels the edit.
#pragma once

#include <QTableView>

#include "platform/ui/DBGridModel.h"

namespace kavintor::platform {

class DBGrid : public QTableView {
  Q_OBJECT

 public:
  explicit DBGrid(DataSource& source, QWidget* parent = nullptr);

  DBGridModel& gridModel() { return *model_; }
  // Puts the cell of `field` in the current record under the cursor and takes the focus: where
  // a post stopped on a required field, so the user can fill it in.
  void focusField(const Field& field);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void followDataSet(int row);
  void sizeColumns();

  DBGridModel* model_;
  bool following_ = false;
};

}  // namespace kavintor::platform
