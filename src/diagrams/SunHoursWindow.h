// SPDX-License-Identifier: Apache-2.0
// The "Sun Hours" window: for the site table's current record, the day's sun at the observer
// (intervals and totals, with and without the obstruction), a check chosen from a list with its
// result in words, and the year plot; Copy and Save Numbers (the day as CSV), Save Year Numbers
// (the year as CSV), Save Plot (PNG, SVG or PDF) and Print (the one-page report).
//
// It follows the current record while it is shown: a move or change of the record, a choice in
// its lists or a change of the sun's model asks for the numbers again. The record is read at
// once; the numbers are worked out off the window's thread, once per change (a request equal to
// the last one asks for nothing), and the last request wins: one worked out meanwhile for an
// earlier request is dropped. The window never waits for a year to be worked out.
#pragma once

#include <QComboBox>
#include <QFutureWatcher>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <functional>
#include <optional>

#include "diagrams/SunHoursReport.h"
#include "platform/data/DataSet.h"
#include "shading/SunHours.h"
#include "solar/Site.h"
#include "solar/SunModel.h"

class QMenu;
class QAction;

namespace kavintor::diagrams {

class SunHoursWindow : public QWidget {
  Q_OBJECT

 public:
  // Which sun model to work with, asked at every request, so the window follows the choice in
  // Options; the classic model without it.
  using ModelChoice = std::function<solar::SunModel()>;

  // The table's current record as a site value, refused where the model cannot use it.
  using ReadSite =
      std::function<solar::Site(const platform::DataSet& table, solar::SunModel model)>;

  // What is worked out off the window's thread for a record: the numbers with the year
  // (shading::sunHoursFor with the model of that kind), unless told otherwise.
  using Compute = std::function<shading::SunHoursResult(
      const solar::Site& record, solar::SunModel model, const shading::SunHoursRequest& request)>;

  // `table` tells which record is current and when it changes; `read` reads it.
  SunHoursWindow(platform::DataSet& table, ReadSite read, QWidget* parent = nullptr,
                 ModelChoice model = {}, Compute compute = {});

  // Shows the window in front (not modal) and asks for the current record's numbers.
  void open();
  // Asks for the current record's numbers now: a record that cannot be worked out (no record,
  // a column out of range) leaves its message in place of the numbers at once.
  void refresh();
  // The sun's model chosen in Options has changed: a shown window asks again.
  void sunModelChanged();

  // Whether a request waits to be read or is being worked out: false once the window shows the
  // numbers (or the problem) of the last one.
  bool busy() const { return followTimer_.isActive() || inFlight_.has_value(); }
  // What the window shows now; nothing while working or when the record could not be worked out.
  const std::optional<SunHoursReport>& report() const { return report_; }
  // The day's numbers as Copy and Save Numbers give them; the year's as Save Year Numbers does.
  const std::string& numbersCsv() const { return csv_; }
  const std::string& yearCsv() const { return yearCsv_; }

  QLabel* placeLabel;
  QComboBox* checkList;    // "No check", then the built-in checks in their numbers
  QComboBox* outlineList;  // "Below the outline", "Closed outline"
  QLabel* resultLabel;     // the check's result
  QLabel* dayLabel;        // the intervals and totals
  QLabel* plotLabel;       // the year plot, drawn at the label's size
  QPushButton* copyButton;
  QPushButton* saveNumbersButton;
  QPushButton* saveYearButton;
  QPushButton* savePlotButton;
  QPushButton* printButton;
  QPushButton* helpButton;
  QPushButton* closeButton;

 public slots:
  void copyNumbers();
  void saveNumbers();
  void saveYearNumbers();
  void savePlot();
  void print();

 signals:
  // The numbers of the last request, or its problem, are shown.
  void numbersShown();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What a request asks: the record as read, the model and the window's choices.
  struct Request {
    solar::Site record;
    solar::SunModel model = solar::SunModel::Classic;
    shading::SunHoursRequest asked;
    bool operator==(const Request&) const = default;
  };
  // What comes back from off the window's thread.
  struct Outcome {
    std::optional<shading::SunHoursResult> hours;
    std::exception_ptr error;
  };

  void buildControls();
  void connectControls();
  shading::SunHoursRequest chosenRequest() const;
  std::optional<Request> readRequest();
  void start(const Request& request);
  void finished();
  void showNumbers(const Request& request, const shading::SunHoursResult& hours);
  void showWorking(const Request& request);
  void showProblem(const QString& message);
  void drawPlot();
  void enableCommands(bool enabled);

  platform::DataSet& table_;
  ReadSite read_;
  ModelChoice model_;
  Compute compute_;
  QTimer followTimer_;  // gathers the table's several notices of one change into one request
  QFutureWatcher<Outcome> watcher_;
  std::optional<Request> inFlight_;  // being worked out
  std::optional<Request> pending_;   // asked for meanwhile; the last one wins
  bool dropInFlight_ = false;        // the record went meanwhile: the work under way is dropped
  std::optional<Request> shown_;     // the numbers on show
  std::optional<SunHoursReport> report_;
  std::string csv_, yearCsv_;
};

// Adds "Sun Hours" to the main window's Site menu: choosing it opens the window for `table`'s
// current record. The window is made on first use, as a window of its own owned by `owner`,
// working with the sun model that `model` names when it is asked.
QAction* addSunHoursMenuItem(QMenu& siteMenu, QWidget& owner, platform::DataSet& table,
                             SunHoursWindow::ReadSite read, SunHoursWindow::ModelChoice model = {});

}  // namespace kavintor::diagrams
