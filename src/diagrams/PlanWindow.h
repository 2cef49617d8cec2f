// SPDX-License-Identifier: Apache-2.0
// The plan window "Plan View of Shadow": shows the shadow plan picture under the current record's
// address, date and time, with the Move Left/Right, Print and Close buttons.
//
// The window only shows what it is given: the drawing comes from drawPlan through
// drawShadowDiagram (PlanCommand.h), and Move Left/Right changes the plan state it is handed and
// asks the main window to draw again through the redraw callback.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <string_view>

#include "diagrams/PlanState.h"

namespace kavintor::diagrams {

class PlanWindow : public QWidget {
  Q_OBJECT

 public:
  // The display text of a column of the current record. The main window provides it over its
  // site table; until then the record texts stay empty.
  using ColumnText = std::function<QString(std::string_view column)>;

  // `state`: the plan state the window's commands change and its drawings use, the program's;
  // it outlives the window.
  explicit PlanWindow(PlanState& state, QWidget* parent = nullptr);

  PlanState& state() const { return state_; }

  // The visible client area the drawing sizes itself to: without the scroll bar.
  QSize clientSize() const;

  // Shows the window in front (not modal) and gives the image its own copy of the picture.
  void showPlan(const QImage& picture);

  // What Move Left/Right runs after changing the shift: the main window's shadow diagram command.
  void setRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

  // The seam of the data-aware texts: binds addressText, dateText and timeText to the columns
  // "Address", "Date" and "Time" through columnText and shows them; refreshRecordTexts runs
  // again on every change of the current record, so the texts follow it while the picture
  // stays as drawn.
  void bindRecordTexts(ColumnText columnText);
  void refreshRecordTexts();

  // What scrolls: the picture with the controls over it, as wide as the picture at least.
  QWidget* content() const { return scrollArea_->widget(); }

  // Controls in the order of the window's design.
  QLabel* image;
  QPushButton* moveButton;   // "Move Left/Right"
  QPushButton* printButton;  // "Print"
  QPushButton* closeButton;  // "Close"
  QLabel* addressCaption;
  QLabel* dateCaption;
  QLabel* timeCaption;
  QLabel* addressText;
  QLabel* dateText;
  QLabel* timeText;

 public slots:
  // Move Left/Right: shifts the plan 100 pixels along its cycle, then redraws.
  void moveLeftRight();
  // Print: the plan with its labels and record texts, after the print dialog (PlanPrint.h).
  void printPlan();
  // Close: forgets the shift and hides the window. The title bar's close box hides it too but
  // keeps the shift.
  void closePlan();

 private:
  QWidget* createContent();
  QLabel* createLabel(QWidget* parent, const QString& text, QRect geometry);
  QPushButton* createButton(QWidget* parent, const QString& text, QRect geometry);

  PlanState& state_;
  QScrollArea* scrollArea_;
  std::function<void()> redraw_;
  ColumnText columnText_;
};

}  // namespace kavintor::diagrams
