#include "platform/ui/DBGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

#include "platform/ui/ErrorBox.h"

namespace kavintor::platform {
namespace {

// How many characters wide a column starts, by kind, when its title is narrower.
int displayWidthChars(const Field& field) {
  switch (field.kind()) {
    case FieldKind::Text: return std::clamp(field.definition().size, 1, 30);
    case FieldKind::Boolean: return 5;
    default: return 10;
  }
}

}  // namespace

DBGrid::DBGrid(DataSource& source, QWidget* parent)
    : QTableView(parent), model_(new DBGridModel(source, this)) {
  setModel(model_);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setWordWrap(false);
  // Fixed row heights: the view then never measures rows it does not show.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  verticalHeader()->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("W")) + 6);
  horizontalHeader()->setHighlightSections(false);
  connect(model_, &DBGridModel::currentRowChanged, this, &DBGrid::followDataSet);
  sizeColumns();
  followDataSet(model_->currentRow());
}

void DBGrid::sizeColumns() {
  const QFontMetrics metrics = fontMetrics();
  for (int column = 0; column < model_->columnCount(); ++column) {
    const Field* field = model_->fieldAt(column);
    const int title = metrics.horizontalAdvance(QString::fromStdString(field->displayLabel()));
    const int values = metrics.averageCharWidth() * displayWidthChars(*field);
    setColumnWidth(column, std::max(title, values) + 8);
  }
}

void DBGrid::focusField(const Field& field) {
  const int row = model_->currentRow();
  if (row < 0) return;
  following_ = true;
  setCurrentIndex(model_->index(row, field.index()));
  following_ = false;
  setFocus();
}

void DBGrid::followDataSet(int row) {
  if (row < 0) return;
  const int column = std::max(currentIndex().column(), 0);
  following_ = true;
  setCurrentIndex(model_->index(row, column));
  following_ = false;
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (following_ || !current.isValid() || current.row() == model_->currentRow()) return;
  runCommand([&] { model_->moveToRow(current.row()); });
  // Moved or not, the cursor shows the data set's current record.
  if (current.row() != model_->currentRow()) followDataSet(model_->currentRow());
}

void DBGrid::keyPressEvent(QKeyEvent* event) {
  DataSet* set = model_->dataSet();
  if (event->key() == Qt::Key_Escape && state() != EditingState && set && set->active()) {
    runCommand([set] { set->cancel(); });
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace kavintor::platform
