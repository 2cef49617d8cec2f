// SPDX-License-Identifier: Apache-2.0
// The chart window "Sun's Path and Obstruction": shows the sun path chart with its "Close",
// "Zoom in/out" and "Print" buttons, and the record's address and date line used while printing.
//
// The window only shows what it is given: plotSunPathChart (SunPathChartCommand.h) draws the
// chart and hands it over; "Zoom in/out" changes the chart state it is handed and asks the main
// window to draw again through the redraw callback (the main window's plotSunPath).
//
// Labels sit where the window was designed, in the coordinates of the scrolled content, which is
// as large as the chart (1000 by 500): they lie over the chart's own pixels, so the content is
// not rescaled with the screen's font (Qt's device-pixel ratio serves high-DPI screens); a label
// only grows to fit its text. The three buttons stand over the content at the top of the window,
// where the opening scroll puts them, and stay there however the picture is scrolled.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <functional>
#include <string_view>

#include "diagrams/ChartState.h"

namespace kavintor::diagrams {

class ChartWindow : public QWidget {
  Q_OBJECT

 public:
  // The display text of a column of the current record. The main window provides it over its
  // site table; until then the record texts stay empty.
  using ColumnText = std::function<QString(std::string_view column)>;

  // `state`: the chart state the window's commands change, the program's; it outlives the window.
  explicit ChartWindow(ChartState& state, QWidget* parent = nullptr);

  ChartState& state() const { return state_; }

  // Gives the image its own copy of the picture; the picture stays until the next one.
  void setPicture(const QImage& picture);
  QImage picture() const;

  // What "Zoom in/out" runs after changing the zoom: the main window's chart command, so wiring
  // is `chart.setRedraw([&main] { main.plotSunPath(); });`.
  void setRedraw(std::function<void()> redraw) { redraw_ = std::move(redraw); }

  // What "Print" runs: the program's print of the chart followed by the data sheet
  // (app/PrintCommands.h). Until one is set the button does nothing.
  void setPrint(std::function<void()> print) { print_ = std::move(print); }

  // The seam of the data-aware texts: binds addressText and dateText to the columns "Address" and
  // "Date" through columnText; refreshRecordTexts runs again on every change of the current
  // record, so the texts follow it while the picture stays as drawn.
  void bindRecordTexts(ColumnText columnText);
  void refreshRecordTexts();

  QScrollArea* scrollArea() const { return scroll_; }

  // Controls in the order of the window's design.
  QLabel* image;
  QPushButton* closeButton;  // "Close"
  QPushButton* zoomButton;   // "Zoom in/out"
  QPushButton* printButton;  // "Print"
  QLabel* bearingLabel;      // "Relative Bearing"
  QLabel* addressCaption;    // "Address = ", shown only while printing
  QLabel* addressText;       // the record's "Address"
  QLabel* dateCaption;       // "Date = ", shown only while printing
  QLabel* dateText;          // the record's "Date"

 public slots:
  // Close: the next chart is drawn at the start zoom, the next zoom step shrinks; hides the
  // window, whose picture stays.
  void closeChart();
  // Zoom in/out: one zoom step, then the redraw.
  void zoomInOut();
  // Print: runs the print command set with setPrint.
  void printChart();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* createContent();
  void createControls(QWidget* content);
  void createButtons();
  void layOutPrintLine();
  void connectButtons();

  ChartState& state_;
  QScrollArea* scroll_;
  ColumnText columnText_;
  std::function<void()> redraw_;
  std::function<void()> print_;
  bool openedOnce_ = false;
};

}  // namespace kavintor::diagrams
