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

#include "diagrams/PlanDrawing.h"
#include "diagrams/PlanState.h"
#include "platform/ui/Painting.h"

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

  // Shows the window in front (not modal) with the plan: painted at the screen's device pixel
  // ratio, and painted again by `forSize` for the new client size whenever the window is sized
  // (the drawing is defined by the client area). Without `forSize` the plan stays as it is.
  void showPlan(const platform::Painting& plan, PlanForSize forSize = nullptr);
  // A finished picture instead.
  void showPlan(const QImage& picture);
  const platform::Painting& painting() const { return painting_; }
  // A word under the picture (the sun never in front of the wall that day); empty: none. Set
  // before the plan is drawn, since it takes its height from the client area.
  void setDayNote(const QString& note);

  // What Move Left/Right runs after changing the shift: the main window's shadow diagram command.
  void setRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

  // The seam of the data-aware texts: binds addressText, dateText and timeText to the columns
  // "Address", "Date" and "Time" through columnText and shows them; refreshRecordTexts runs
  // again on every change of the current record, so the texts follow it while the picture
  // stays as drawn.
  void bindRecordTexts(ColumnText columnText);
  void refreshRecordTexts();

  // What scrolls: the picture with the controls over it, as wide as the picture at least and as
  // tall as the controls need, so that a small window scrolls to every button.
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
  QLabel* dayNote;  // under the picture, shown when there is something to say

 public slots:
  // Move Left/Right: shifts the plan 100 pixels along its cycle, then redraws.
  void moveLeftRight();
  // Print: the plan with its labels and record texts, after the print dialog (PlanPrint.h).
  void printPlan();
  // Close: forgets the shift and hides the window. The title bar's close box hides it too but
  // keeps the shift.
  void closePlan();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* createContent();
  void showPainting();
  void fitClient();
  QLabel* createLabel(QWidget* parent, const QString& text, QRect geometry);
  QPushButton* createButton(QWidget* parent, const QString& text, QRect geometry);

  PlanState& state_;
  QScrollArea* scrollArea_;
  std::function<void()> redraw_;
  ColumnText columnText_;
  platform::Painting painting_;
  PlanForSize forSize_;
  QSize drawnFor_;        // the client size the plan was drawn for
  qreal shownRatio_ = 0;  // the device pixel ratio the shown picture was made for
};

}  // namespace kavintor::diagrams
