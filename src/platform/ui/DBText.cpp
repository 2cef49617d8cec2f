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
}

}  // namespace kavintor::platform
