// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/DBNavigator.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "platform/data/ControlsHeld.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/MessageService.h"

namespace kavintor::platform {
namespace {

// Shows a bar of buttons that move through, change and reload the data set behind a data source. A
// mouse click and a key press on the bar meet in `click`, which runs `act` as a command and then
// recomputes which buttons are enabled; the data set's own events trigger the same recomputation.
// The keyboard's choice is kept apart from the Qt focus, which stays with the bar, and is shown as
// a mark on one button. The button table, the enum and `buttons_` share one index, so their orders
// must agree.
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

// A button of the bar: it never takes the focus itself, but shows the bar's focus mark when the
// keyboard has chosen it.
class NavigatorButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

  void setFocusMark(bool on) {
    // `markKeyboardButton` calls this on every button each time, so only a button whose mark
    // changes is repainted.
    if (on == focusMark_) return;
    focusMark_ = on;
    update();
  }
  bool focusMark() const { return focusMark_; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QToolButton::paintEvent(event);
    if (!focusMark_) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    // `initFrom` has set the rectangle to the whole button, so the inset must come after it: a 30
    // by 24 button gets a 26 by 20 mark.
    mark.rect = rect().adjusted(2, 2, -2, -2);
    mark.backgroundColor = palette().color(QPalette::Button);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, mark);
  }

 private:
  bool focusMark_ = false;
};

}  // namespace

DBNavigator::DBNavigator(DataSource& source, QWidget* parent) : QWidget(parent), source_(source) {
  for (int i = 0; i < kNavigateButtonCount; ++i) {
    auto* b = new NavigatorButton(this);
    b->setText(QString::fromUtf8(kButtons[static_cast<size_t>(i)].glyph));
    b->setToolTip(QString::fromUtf8(kButtons[static_cast<size_t>(i)].hint));
    // A click on a button leaves the focus where it was, and the arrow keys go to the bar instead
    // of to a button.
    b->setFocusPolicy(Qt::NoFocus);
    const auto which = static_cast<NavigateButton>(i);
    connect(b, &QToolButton::clicked, this, [this, which] { click(which); });
    buttons_[static_cast<size_t>(i)] = b;
  }
  // Subscribed only once the buttons exist, because the callback reaches into `buttons_`.
  if (DataSet* set = source_.dataSet())
    subscription_ = set->subscribe([this](DataEvent, const Field*) { updateButtons(); });
  updateButtons();
}

DBNavigator::~DBNavigator() {
  // The callback holds `this`, so it must not outlive the bar.
  if (DataSet* set = source_.dataSet()) set->unsubscribe(subscription_);
}

void DBNavigator::click(NavigateButton which) {
  runCommand([&] { act(which); });
  updateButtons();  // a refused action changes no state the data set announces
}

void DBNavigator::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: return chooseButton(-1);
    case Qt::Key_Right: return chooseButton(1);
    case Qt::Key_Home: return chooseButton(-1, true);
    case Qt::Key_End: return chooseButton(1, true);
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The choice can rest on a disabled button when none is enabled, and calling `click`
      // directly bypasses the button's own check.
      if (button(keyboardButton_)->isEnabled()) click(keyboardButton_);
      return;
    default: QWidget::keyPressEvent(event);
  }
}

void DBNavigator::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Without the focus the bar does not adjust its choice, so the chosen button may have been
  // disabled meanwhile; step 0 keeps it if enabled and otherwise finds the nearest.
  chooseButton(0);
}

void DBNavigator::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  markKeyboardButton();
}

// The sign of `step` gives the direction and 0 means stay if possible. Disabled buttons are
// skipped: in browse state, Right on Edit (6) passes Post and Cancel and lands on Refresh (9).
// When the search finds nothing the choice is unchanged.
void DBNavigator::chooseButton(int step, bool toEnd) {
  const auto enabled = [this](int i) {
    // The range test comes first, so the searches may ask about positions beyond either end.
    return i >= 0 && i < kNavigateButtonCount && buttons_[static_cast<size_t>(i)]->isEnabled();
  };
  const int current = static_cast<int>(keyboardButton_);
  int chosen = current;
  if (toEnd) {
    // Home: the first enabled button; End: the last.
    const int direction = step < 0 ? 1 : -1;
    for (int i = step < 0 ? 0 : kNavigateButtonCount - 1; i >= 0 && i < kNavigateButtonCount;
         i += direction)
      if (enabled(i)) {
        chosen = i;
        break;
      }
  } else if (step != 0) {
    // The next enabled button that way; none: the choice stays.
    for (int i = current + step; i >= 0 && i < kNavigateButtonCount; i += step)
      if (enabled(i)) {
        chosen = i;
        break;
      }
  } else if (!enabled(current)) {
    // The nearest enabled button, the one to the right first.
    for (int distance = 1; distance < kNavigateButtonCount; ++distance) {
      // When Next (2) is disabled at the last of several records, distance 1 tries Last (3), also
      // disabled, and then takes Prior (1).
      if (enabled(current + distance))
        chosen = current + distance;
      else if (enabled(current - distance))
        chosen = current - distance;
      else
        continue;
      break;
    }
  }
  keyboardButton_ = static_cast<NavigateButton>(chosen);
  markKeyboardButton();
}

// Without the focus every mark is cleared but the choice is kept for the next time. The cast holds
// because the constructor fills `buttons_` with NavigatorButton objects only.
void DBNavigator::markKeyboardButton() {
  for (int i = 0; i < kNavigateButtonCount; ++i)
    static_cast<NavigatorButton*>(buttons_[static_cast<size_t>(i)])
        ->setFocusMark(hasFocus() && static_cast<int>(keyboardButton_) == i);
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
  // Read before the close, since the position is needed again once the table has been reopened.
  const int recNo = set.recNo();
  const ControlsHeld still(&set);
  set.close();
  set.open();
  set.moveTo(recNo);
}

void DBNavigator::updateButtons() {
  const DataSet* set = source_.dataSet();
  const bool active = set && set->active();
  const bool editing =
      active && (set->state() == DataSetState::Edit || set->state() == DataSetState::Insert);
  const int count = active ? set->recordCount() : 0;
  const int recNo = active ? set->recNo() : 0;
  // `!active` is tested first, so a null `set` is never dereferenced here or in the next line.
  const bool atFirst = !active || set->bof() || recNo <= 1;
  const bool atLast = !active || set->eof() || recNo >= count;
  const auto enable = [this](NavigateButton which, bool on) { button(which)->setEnabled(on); };
  enable(NavigateButton::First, !atFirst);
  enable(NavigateButton::Prior, !atFirst);
  enable(NavigateButton::Next, !atLast);
  enable(NavigateButton::Last, !atLast);
  enable(NavigateButton::Insert, active);
  // With no stored records, Delete is still offered while a new one is being entered.
  enable(NavigateButton::Delete, active && (count > 0 || editing));
  enable(NavigateButton::Edit, active && !editing);
  enable(NavigateButton::Post, editing);
  enable(NavigateButton::Cancel, editing);
  // Disabled during an edit, so that a refresh from the bar starts in browse state, as
  // `refreshTable` expects.
  enable(NavigateButton::Refresh, active && !editing);
  // A chosen button that has just been disabled (Next at the last record) hands the choice on.
  if (hasFocus()) chooseButton(0);
}

void DBNavigator::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutButtons();
}

// The buttons share the width evenly; the last takes what the division leaves.
void DBNavigator::layoutButtons() {
  // With ten buttons and a width of 205, each is 20 wide and the last, starting at 180, gets 25.
  const int w = width() / kNavigateButtonCount;
  for (int i = 0; i < kNavigateButtonCount; ++i) {
    const int x = i * w;
    const int bw = i == kNavigateButtonCount - 1 ? width() - x : w;
    buttons_[static_cast<size_t>(i)]->setGeometry(x, 0, bw, height());
  }
}

}  // namespace kavintor::platform
