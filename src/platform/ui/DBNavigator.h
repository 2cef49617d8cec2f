// SPDX-License-Identifier: Apache-2.0
// The data navigator: ten buttons that move through, insert, delete, edit, post, cancel and
// refresh the records of a data source, each with its hint. Every button runs through the
// error box; delete asks "Delete record?" first.
//
// Enabling follows the data set: all disabled while it is closed; first and prior disabled at
// the first record, next and last at the last; edit disabled while editing, post and cancel
// enabled only then; delete disabled in an empty table; refresh disabled while editing (it
// reads the file again, which would drop the edit).
#pragma once

#include <QToolButton>
#include <QWidget>
#include <array>

#include "platform/data/DataSource.h"

namespace kavintor::platform {

enum class NavigateButton { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };
inline constexpr int kNavigateButtonCount = 10;

class DBNavigator : public QWidget {
  Q_OBJECT

 public:
  explicit DBNavigator(DataSource& source, QWidget* parent = nullptr);
  ~DBNavigator() override;

  QToolButton* button(NavigateButton which) const { return buttons_[static_cast<size_t>(which)]; }
  // What a click on the button does, through the error box.
  void click(NavigateButton which);
  // The button the keyboard has chosen, which shows the focus mark while the bar has the focus.
  NavigateButton keyboardButton() const { return keyboardButton_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void act(NavigateButton which);
  void refreshTable(DataSet& set);
  void updateButtons();
  void layoutButtons();
  // Moves the keyboard's choice by `step` enabled buttons (or to the first or last enabled one
  // when `toEnd`); an enabled choice stays where it is when `step` is 0.
  void chooseButton(int step, bool toEnd = false);
  void markKeyboardButton();

  DataSource& source_;
  int subscription_ = 0;
  std::array<QToolButton*, kNavigateButtonCount> buttons_{};
  NavigateButton keyboardButton_ = NavigateButton::First;
};

}  // namespace kavintor::platform
