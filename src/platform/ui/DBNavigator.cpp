// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/DBNavigator.h"

#include "platform/ui/ErrorBox.h"
#include "platform/ui/MessageService.h"

namespace kavintor::platform {
namespace {

struct ButtonLook {
  const char* glyph;
  const char* hint;
};

// In the order of NavigateButton.
constexpr std::array<ButtonLook, kNavigateButtonCount> kButtons = {{
    {"|\u25C0", "First record"},
    {"\u25C0", "Prior record"},
    {"\u25B6", "Next record"},
    {"\u25B6|", "Last record"},
    {"+", "Insert record"},
    {"\u2212", "Delete record"},
    {"\u25B2", "Edit record"},
    {"\u2714", "Post edit"},
    {"\u2718", "Cancel edit"},
    {"\u21BB", "Refresh data"},
}};

constexpr const char* kDeleteQuestion = "Delete record?";
constexpr const char* kConfirmCaption = "Confirm";

}  // namespace

DBNavigator::DBNavigator(DataSource& source, QWidget* parent) : QWidget(parent), source_(source) {
  for (int i = 0; i < kNavigateButtonCount; ++i) {
    auto* b = new QToolButton(this);
    b->setText(QString::fromUtf8(kButtons[static_cast<size_t>(i)].glyph));
    b->setToolTip(QString::fromUtf8(kButtons[static_cast<size_t>(i)].hint));
    b->setFocusPolicy(Qt::NoFocus);
    const auto which = static_cast<NavigateButton>(i);
    connect(b, &QToolButton::clicked, this, [this, which] { click(which); });
    buttons_[static_cast<size_t>(i)] = b;
  }
  if (DataSet* set = source_.dataSet())
    subscription_ = set->subscribe([this](DataEvent, const Field*) { updateButtons(); });
  updateButtons();
}

DBNavigator::~DBNavigator() {
  if (DataSet* set = source_.dataSet()) set->unsubscribe(subscription_);
}

void DBNavigator::click(NavigateButton which) {
  runCommand([&] { act(which); });
  updateButtons();  // a refused action changes no state the data set announces
}

void DBNavigator::act(NavigateButton which) {
  DataSet* set = source_.dataSet();
  if (!set) return;
  switch (which) {
    case NavigateButton::First: return set->first();
    case NavigateButton::Prior: return set->prior();
    case NavigateButton::Next: return set->next();
    case NavigateButton::Last: return set->last();
    case NavigateButton::Insert: return set->insert();
    case NavigateButton::Delete:
      set->checkModifiable();  // a table that cannot be changed: refused before the question
      if (messages().ask(kConfirmCaption, kDeleteQuestion)) set->deleteRecord();
      return;
    case NavigateButton::Edit:
      set->checkModifiable();  // the data set itself lets a calculation edit such a table
      return set->edit();
    case NavigateButton::Post: return set->post();
    case NavigateButton::Cancel: return set->cancel();
    case NavigateButton::Refresh: return refreshTable(*set);
  }
}

// Reads the file again, on the same record: closing in browse state posts nothing.
void DBNavigator::refreshTable(DataSet& set) {
  const int recNo = set.recNo();
  set.disableControls();
  try {
    set.close();
    set.open();
    set.moveTo(recNo);
  } catch (...) {
    set.enableControls();
    throw;
  }
  set.enableControls();
}

void DBNavigator::updateButtons() {
  const DataSet* set = source_.dataSet();
  const bool active = set && set->active();
  const bool editing =
      active && (set->state() == DataSetState::Edit || set->state() == DataSetState::Insert);
  const int count = active ? set->recordCount() : 0;
  const int recNo = active ? set->recNo() : 0;
  const bool atFirst = !active || set->bof() || recNo <= 1;
  const bool atLast = !active || set->eof() || recNo >= count;
  const auto enable = [this](NavigateButton which, bool on) { button(which)->setEnabled(on); };
  enable(NavigateButton::First, !atFirst);
  enable(NavigateButton::Prior, !atFirst);
  enable(NavigateButton::Next, !atLast);
  enable(NavigateButton::Last, !atLast);
  enable(NavigateButton::Insert, active);
  enable(NavigateButton::Delete, active && (count > 0 || editing));
  enable(NavigateButton::Edit, active && !editing);
  enable(NavigateButton::Post, editing);
  enable(NavigateButton::Cancel, editing);
  enable(NavigateButton::Refresh, active && !editing);
}

void DBNavigator::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutButtons();
}

// The buttons share the width evenly; the last takes what the division leaves.
void DBNavigator::layoutButtons() {
  const int w = width() / kNavigateButtonCount;
  for (int i = 0; i < kNavigateButtonCount; ++i) {
    const int x = i * w;
    const int bw = i == kNavigateButtonCount - 1 ? width() - x : w;
    buttons_[static_cast<size_t>(i)]->setGeometry(x, 0, bw, height());
  }
}

}  // namespace kavintor::platform
