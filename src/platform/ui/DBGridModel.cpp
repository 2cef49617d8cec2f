// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/DBGridModel.h"

#include <algorithm>
#include <cctype>

#include "platform/data/DateTimeText.h"
#include "platform/data/DisplayFormat.h"
#include "platform/data/NumberFormat.h"
#include "platform/ui/ErrorBox.h"

namespace kavintor::platform {
namespace {

// Rows kept from the storage before the cache starts again: a few screens' worth.
constexpr size_t kCachedRows = 512;

QString indicatorFor(DataSetState state) {
  switch (state) {
    case DataSetState::Edit: return QStringLiteral("I");
    case DataSetState::Insert: return QStringLiteral("*");
    default: return QStringLiteral("\u25B6");  // a right-pointing triangle
  }
}

}  // namespace

DBGridModel::DBGridModel(DataSource& source, QObject* parent)
    : QAbstractTableModel(parent), source_(source) {
  if (DataSet* set = dataSet())
    subscription_ =
        set->subscribe([this](DataEvent event, const Field* field) { dataSetEvent(event, field); });
  shownRows_ = rowCount();
  shownCurrentRow_ = currentRow();
}

DBGridModel::~DBGridModel() {
  if (DataSet* set = dataSet()) set->unsubscribe(subscription_);
}

int DBGridModel::rowCount(const QModelIndex& parent) const {
  const DataSet* set = dataSet();
  if (parent.isValid() || !set || !set->active()) return 0;
  const int inserting = set->state() == DataSetState::Insert ? 1 : 0;
  return std::max(set->recordCount() + inserting, 1);  // an empty table shows one blank row
}

int DBGridModel::columnCount(const QModelIndex& parent) const {
  const DataSet* set = dataSet();
  return parent.isValid() || !set ? 0 : static_cast<int>(set->fields().size());
}

Field* DBGridModel::fieldAt(int column) const {
  const DataSet* set = dataSet();
  if (!set || column < 0 || column >= static_cast<int>(set->fields().size())) return nullptr;
  return set->fields()[static_cast<size_t>(column)].get();
}

int DBGridModel::currentRow() const {
  const DataSet* set = dataSet();
  if (!set || !set->active()) return -1;
  return std::max(set->recNo() - 1, 0);
}

// The stored position shown in a row: rows below a record being inserted show the one above.
int DBGridModel::storedPosition(int row) const {
  const DataSet* set = dataSet();
  if (set->state() == DataSetState::Insert && row > currentRow()) return row - 1;
  return row;
}

const RecordValues* DBGridModel::storedRecord(int position) const {
  const DataSet* set = dataSet();
  if (!set || !set->active() || position < 0 || position >= set->recordCount()) return nullptr;
  auto found = cache_.find(position);
  if (found == cache_.end()) {
    if (cache_.size() >= kCachedRows) cache_.clear();
    found = cache_.emplace(position, set->recordAt(position)).first;
  }
  return &found->second;
}

QString DBGridModel::storedText(int column, int position) const {
  const RecordValues* record = storedRecord(position);
  const Field* field = fieldAt(column);
  if (!record || !field || static_cast<size_t>(column) >= record->size()) return QString();
  return QString::fromStdString(field->displayTextOf((*record)[static_cast<size_t>(column)]));
}

QVariant DBGridModel::data(const QModelIndex& index, int role) const {
  const Field* field = fieldAt(index.column());
  if (!index.isValid() || !field || index.row() >= rowCount()) return {};
  if (role == Qt::TextAlignmentRole) {
    const Qt::Alignment horizontal =
        field->alignment() == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft;
    return QVariant::fromValue(horizontal | Qt::AlignVCenter);
  }
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  // A file may hold a value its field cannot read (text in a number column): show it empty
  // rather than fail inside painting; reading it in a command reports it.
  try {
    if (index.row() == currentRow())
      return QString::fromStdString(role == Qt::EditRole ? field->asText() : field->displayText());
    return storedText(index.column(), storedPosition(index.row()));
  } catch (const std::exception&) {
    return QString();
  }
}

QVariant DBGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) {
    const Field* field = fieldAt(section);
    return field ? QString::fromStdString(field->displayLabel()) : QVariant();
  }
  if (section == currentRow()) return indicatorFor(dataSet()->state());
  return QString();
}

// Only the current record takes typing: the grid moves to a record before its cells are edited.
Qt::ItemFlags DBGridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.isValid() && index.row() == currentRow()) flags |= Qt::ItemIsEditable;
  return flags;
}

bool DBGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  Field* field = fieldAt(index.column());
  if (role != Qt::EditRole || !field || index.row() != currentRow()) return false;
  const std::string text = value.toString().toStdString();
  const bool accepted = runCommand([&] {
    if (field->isNull() ? text.empty() : text == field->asText()) return;  // nothing typed
    field->dataSet().checkModifiable();
    field->dataSet().edit();
    field->setText(text);
  });
  refreshRow(index.row());  // a refused value shows the one kept
  return accepted;
}

void DBGridModel::moveToRow(int row) {
  DataSet* set = dataSet();
  if (!set || !set->active() || row == currentRow()) return;
  // A blank new record that is left is dropped, so rows below it move up by one.
  if (set->state() == DataSetState::Insert && !set->modified() && row > currentRow()) --row;
  set->moveTo(row + 1);
}

void DBGridModel::dataSetEvent(DataEvent event, const Field* field) {
  switch (event) {
    case DataEvent::DataSetChanged: return reset();
    case DataEvent::StateChanged:
      if (rowCount() != shownRows_) return reset();
      refreshRow(currentRow());
      return;
    case DataEvent::RecordMoved:
      if (rowCount() != shownRows_) return reset();
      refreshRow(shownCurrentRow_);
      refreshRow(currentRow());
      shownCurrentRow_ = currentRow();
      emit currentRowChanged(shownCurrentRow_);
      return;
    case DataEvent::FieldChanged: {
      const int row = currentRow();
      if (row < 0) return;
      if (!field) return refreshRow(row);
      // The whole column: a new display format changes how every row shows it.
      emit dataChanged(index(0, field->index()), index(rowCount() - 1, field->index()));
      return;
    }
  }
}

void DBGridModel::reset() {
  beginResetModel();
  cache_.clear();
  shownRows_ = rowCount();
  endResetModel();
  shownCurrentRow_ = currentRow();
  emit currentRowChanged(shownCurrentRow_);
}

void DBGridModel::refreshRow(int row) {
  if (row < 0 || row >= rowCount() || columnCount() == 0) return;
  emit dataChanged(index(row, 0), index(row, columnCount() - 1));
  emit headerDataChanged(Qt::Vertical, row, row);
}

}  // namespace kavintor::platform
