// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/DBGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/data/DateTimeText.h"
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

// Dates and times show in fixed forms ("22 Dec 2023", "09:00:00"): the column is as wide as the
// widest of them, so that no date is cut short. The 28th of every month in a year of wide digits
// covers every month's name.
QStringList sampleTexts(const Field& field) {
  QStringList texts;
  if (field.kind() == FieldKind::Date) {
    for (int month = 1; month <= 12; ++month)
      if (const auto day = dayNumber(2008, month, 28))
        texts << QString::fromStdString(field.displayTextOf(Value(*day)));
  } else if (field.kind() == FieldKind::Time) {
    texts << QString::fromStdString(field.displayTextOf(Value(0.9999)));
  }
  return texts;
}

// Marks a cell editor whose text the user has changed.
constexpr const char* kTyped = "kavintorTyped";

bool leavesGrid(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
         (key.modifiers() & Qt::ControlModifier);
}

bool forwards(const QKeyEvent& key) {
  return key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
}

}  // namespace

// The cell editors: the first keystroke starts the record's edit, typed text survives the
// refreshes of its row, and Ctrl+Tab leaves the grid instead of moving to the next cell.
class DBGridCellDelegate : public QStyledItemDelegate {
 public:
  explicit DBGridCellDelegate(DBGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

  // A plain line editor: Qt's own grows with its text over the cells beside it (a long date
  // would cover the Time cell); this one keeps to its cell and scrolls its text.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex&) const override {
    auto* line = new QLineEdit(parent);
    line->setFrame(line->style()->styleHint(QStyle::SH_ItemView_DrawDelegateFrame, nullptr, line));
    DBGrid& grid = grid_;
    QObject::connect(line, &QLineEdit::textEdited, line, [&grid, line] {
      line->setProperty(kTyped, true);
      grid.startEditing();
    });
    return line;
  }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (!editor->property(kTyped).toBool()) QStyledItemDelegate::setEditorData(editor, index);
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      if (leavesGrid(key)) {
        grid_.leaveGrid(forwards(key));
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

 private:
  DBGrid& grid_;
};

DBGrid::DBGrid(DataSource& source, QWidget* parent)
    : QTableView(parent), model_(new DBGridModel(source, this)), dataSet_(source.dataSet()) {
  setModel(model_);
  setItemDelegate(new DBGridCellDelegate(*this));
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
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &DBGrid::keepHighlightOnRecord);
  sizeColumns();
  followDataSet(model_->currentRow());
  if (dataSet_) {
    subscription_ =
        dataSet_->subscribe([this](DataEvent event, const Field*) { dataSetEvent(event); });
    textHolder_ = dataSet_->addTextHolder([this] { handOverTypedText(); });
  }
}

DBGrid::~DBGrid() {
  if (!dataSet_) return;
  dataSet_->unsubscribe(subscription_);
  dataSet_->removeTextHolder(textHolder_);
}

void DBGrid::sizeColumns() {
  const QFontMetrics metrics = fontMetrics();
  // The cell's text stands this far inside the cell on each side.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  for (int column = 0; column < model_->columnCount(); ++column) {
    const Field* field = model_->fieldAt(column);
    const int title = metrics.horizontalAdvance(QString::fromStdString(field->displayLabel()));
    int values = metrics.averageCharWidth() * displayWidthChars(*field);
    for (const QString& text : sampleTexts(*field))
      values = std::max(values, metrics.horizontalAdvance(text) + 2 * margin);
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

// A post resets the rows and so forgets the view's current cell: the column is the grid's own.
void DBGrid::followDataSet(int row) {
  if (row < 0) return;
  following_ = true;
  setCurrentIndex(model_->index(row, std::min(column_, model_->columnCount() - 1)));
  following_ = false;
}

// A click or a key selects the cell it reaches, before or after the grid has tried to move the
// record there. When the move is refused (a post that failed) the record stays where it was,
// and so must the highlight: typing goes to the record the highlight shows.
void DBGrid::keepHighlightOnRecord() {
  const int row = model_->currentRow();
  if (row < 0 || keepingHighlight_) return;
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  const bool elsewhere = std::any_of(selected.begin(), selected.end(),
                                     [row](const QModelIndex& cell) { return cell.row() != row; });
  if (!elsewhere) return;
  keepingHighlight_ = true;
  const QModelIndex cell =
      model_->index(row, std::clamp(column_, 0, std::max(model_->columnCount() - 1, 0)));
  selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect);
  keepingHighlight_ = false;
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (current.isValid()) column_ = current.column();
  if (following_ || !current.isValid() || current.row() == model_->currentRow()) return;
  runCommand([&] { model_->moveToRow(current.row()); });
  // Moved or not, the cursor shows the data set's current record.
  if (current.row() != model_->currentRow()) followDataSet(model_->currentRow());
}

void DBGrid::keyPressEvent(QKeyEvent* event) {
  if (leavesGrid(*event)) return leaveGrid(forwards(*event));
  DataSet* set = model_->dataSet();
  if (event->key() == Qt::Key_Escape && state() != EditingState && set && set->active()) {
    runCommand([set] { set->cancel(); });
    return;
  }
  QTableView::keyPressEvent(event);
}

// A record handed over (posted, cancelled, left) takes its cell's editor with it: the editor
// would otherwise hand old text to the next record.
void DBGrid::dataSetEvent(DataEvent event) {
  if (startingEdit_ || (event != DataEvent::RecordMoved && event != DataEvent::DataSetChanged))
    return;
  const DataSetState state = dataSet_->state();
  if (state != DataSetState::Edit && state != DataSetState::Insert) closeCellEditor();
}

QWidget* DBGrid::cellEditor() const {
  return state() == EditingState ? indexWidget(currentIndex()) : nullptr;
}

void DBGrid::startEditing() {
  if (!dataSet_ || !dataSet_->active() || dataSet_->state() != DataSetState::Browse) return;
  if (dataSet_->readOnlyReason()) {
    // The key typed goes with its editor first: the message would take the focus from the
    // editor, which would then hand its text over.
    closeCellEditor();
    runCommand([this] { dataSet_->checkModifiable(); });
    return;
  }
  startingEdit_ = true;
  runCommand([this] { dataSet_->edit(); });
  startingEdit_ = false;
}

void DBGrid::handOverTypedText() {
  auto* editor = qobject_cast<QLineEdit*>(cellEditor());
  if (!editor || !editor->property(kTyped).toBool()) return;
  if (!model_->setData(currentIndex(), editor->text())) throw SilentAbort();
  closeCellEditor();
}

void DBGrid::closeCellEditor() {
  if (QWidget* editor = cellEditor()) closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DBGrid::leaveGrid(bool forward) {
  if (QWidget* editor = cellEditor()) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
  setTabKeyNavigation(false);
  focusNextPrevChild(forward);
  setTabKeyNavigation(true);
}

}  // namespace kavintor::platform
