// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/DBText.h"

namespace kavintor::platform {

DBText::DBText(DataSource& source, std::string fieldName, QWidget* parent)
    : QLabel(parent), source_(source), fieldName_(std::move(fieldName)) {
  if (DataSet* set = source_.dataSet())
    subscription_ = set->subscribe([this](DataEvent, const Field*) { refresh(); });
  refresh();
}

DBText::~DBText() {
  if (DataSet* set = source_.dataSet()) set->unsubscribe(subscription_);
}

void DBText::refresh() {
  const DataSet* set = source_.dataSet();
  const Field* field = set && set->active() ? set->findField(fieldName_) : nullptr;
  std::string text;
  if (field) {
    try {
      text = field->displayText();
    } catch (const std::exception&) {
      text.clear();  // an unreadable stored value shows empty; commands that read it report it
    }
  }
  setText(QString::fromStdString(text));
  if (field) alignment_ = field->alignment();
  alignAsField();
}

void DBText::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  alignAsField();
}

// The text stands as its field's column does in the grid, numbers to the right; a text too wide
// for the box starts at its left edge all the same, so that what is cut off is its end.
void DBText::alignAsField() {
  const bool right = alignment_ == Alignment::Right &&
                     fontMetrics().horizontalAdvance(text()) <= contentsRect().width();
  setAlignment((alignment() & ~Qt::AlignHorizontal_Mask) |
               (right ? Qt::AlignRight : Qt::AlignLeft));
}

}  // namespace kavintor::platform
