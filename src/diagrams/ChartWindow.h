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
#include <utility>
#include <vector>

#include "diagrams/ChartState.h"
#include "platform/ui/Painting.h"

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

  // The chart to show, as what paints it: shown at the screen's device pixel ratio (sharp on a
  // dense screen, the same layout in logical pixels) and painted afresh by Print. It stays until
  // the next one.
  void setDrawing(const platform::Painting& painting);
  const platform::Painting& painting() const { return painting_; }
  // The elevation grid's lines of the drawing (row on the picture, degrees): a ruler beside the
  // picture shows them whenever the picture's own numbers are scrolled out of view.
  void setElevationMarks(std::vector<std::pair<int, int>> marks);
  // A word under the picture (the sun never in front of the wall that day); empty: none.
  void setDayNote(const QString& note);
  // Runs once, as the window first opens: where the program places it (beside the main window).
  void setOpeningPlacement(std::function<void(QWidget&)> place) {
    openingPlacement_ = std::move(place);
  }
  // A finished picture instead (setDrawing(pictureOf(picture))).
  void setPicture(const QImage& picture);
  // What the window shows, at the screen's density.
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
  QLabel* dayNote;           // under the picture, shown when there is something to say
  QWidget* elevationRuler;   // beside the scrolled picture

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
  bool event(QEvent* event) override;

 private:
  QWidget* createContent();
  void createControls(QWidget* content);
  void createButtons();
  void layOutPrintLine();
  void connectButtons();
  void showPainting();
  void fitContent();
  void showRuler();

  ChartState& state_;
  QScrollArea* scroll_;
  ColumnText columnText_;
  std::function<void()> redraw_;
  std::function<void()> print_;
  platform::Painting painting_;
  std::vector<std::pair<int, int>> elevationMarks_;
  std::function<void(QWidget&)> openingPlacement_;
  qreal shownRatio_ = 0;  // the device pixel ratio the shown picture was made for
  bool openedOnce_ = false;
};

}  // namespace kavintor::diagrams
