// SPDX-License-Identifier: Apache-2.0
// The data-aware grid: a table view over a data source. Choosing a cell in another row moves
// the data set to that record (posting a changed one; when the post is refused, its message
// shows and the grid stays on the record being edited). Typing into a cell of the current
// record edits it through the field's setter. Escape outside a cell editor cancels the edit.
//
// Typed text belongs to the record from the first keystroke: the record goes into edit state at
// once, and whatever hands the record over (a post, a move, a command about to use it) first
// hands the open cell's text to its field through the data set's updateRecord. Tab and
// Shift+Tab move between cells; Ctrl+Tab and Ctrl+Shift+Tab leave the grid. The grid keeps its
// column when it follows the data set to another record, and its highlight always stands on the
// record the data set is on, also when a move to another row was refused.
#pragma once

#include <QTableView>

#include "platform/ui/DBGridModel.h"

namespace kavintor::platform {

class DBGrid : public QTableView {
  Q_OBJECT

 public:
  explicit DBGrid(DataSource& source, QWidget* parent = nullptr);
  ~DBGrid() override;

  DBGridModel& gridModel() { return *model_; }
  // Puts the cell of `field` in the current record under the cursor and takes the focus: where
  // a post stopped on a required field, so the user can fill it in.
  void focusField(const Field& field);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class DBGridCellDelegate;
  void followDataSet(int row);
  // Puts the highlight back on the data set's current record wherever a click or key left it.
  void keepHighlightOnRecord();
  void sizeColumns();
  void dataSetEvent(DataEvent event);
  // The open cell editor, if any.
  QWidget* cellEditor() const;
  // The first keystroke in a cell: the record goes into edit state.
  void startEditing();
  // Hands the typed text of the open cell to its field; throws SilentAbort when it is refused
  // (the user has seen why and the text stays in the cell).
  void handOverTypedText();
  void closeCellEditor();
  // Moves the focus to the next or previous control of the window.
  void leaveGrid(bool forward);

  DBGridModel* model_;
  DataSet* dataSet_;
  int subscription_ = 0;
  int textHolder_ = 0;
  int column_ = 0;  // the column the cursor keeps when it follows the data set
  bool following_ = false;
  bool startingEdit_ = false;
  bool keepingHighlight_ = false;
};

}  // namespace kavintor::platform
