// SPDX-License-Identifier: Apache-2.0
// The "Sun Hours" window: for the site table's current record, the day's sun at the observer
// (intervals and totals, with and without the obstruction), a check chosen from a list with its
// result in words, and the year plot; Copy and Save Numbers (CSV), Save Plot (PNG, SVG or PDF)
// and Print (the one-page report). It follows the current record: every move or change of the
// record while the window is shown works the numbers out again.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <optional>

#include "diagrams/SunHoursReport.h"
#include "platform/data/DataSet.h"
#include "solar/Site.h"
#include "solar/SunModel.h"

class QMenu;
class QAction;

namespace kavintor::diagrams {

class SunHoursWindow : public QWidget {
  Q_OBJECT

 public:
  // Which sun model to work with, asked at every refresh, so the window follows the choice in
  // Options; the classic model without it.
  using ModelChoice = std::function<solar::SunModel()>;

  // The table's current record as a site value, refused where the model cannot use it.
  using ReadSite =
      std::function<solar::Site(const platform::DataSet& table, solar::SunModel model)>;

  // `table` tells which record is current and when it changes; `read` reads it.
  SunHoursWindow(platform::DataSet& table, ReadSite read, QWidget* parent = nullptr,
                 ModelChoice model = {});

  // Shows the window in front (not modal) with the current record's numbers.
  void open();
  // Works the current record out again; a record that cannot be worked out (no record, a
  // column out of range) leaves its message in place of the numbers.
  void refresh();

  // What the window shows now; nothing when the record could not be worked out.
  const std::optional<SunHoursReport>& report() const { return report_; }
  // The numbers as Copy and Save Numbers give them.
  const std::string& numbersCsv() const { return csv_; }

  QLabel* placeLabel;
  QComboBox* checkList;    // "No check", then the built-in checks in their numbers
  QComboBox* outlineList;  // "Below the outline", "Closed outline"
  QLabel* resultLabel;     // the check's result
  QLabel* dayLabel;        // the intervals and totals
  QLabel* plotLabel;       // the year plot
  QPushButton* copyButton;
  QPushButton* saveNumbersButton;
  QPushButton* savePlotButton;
  QPushButton* printButton;
  QPushButton* helpButton;
  QPushButton* closeButton;

 public slots:
  void copyNumbers();
  void saveNumbers();
  void savePlot();
  void print();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void compute();
  void showReport();
  void showProblem(const QString& message);
  shading::SunHoursRequest request() const;

  platform::DataSet& table_;
  ReadSite read_;
  ModelChoice model_;
  std::optional<SunHoursReport> report_;
  std::string csv_;
};

// Adds "Sun Hours" to the main window's Site menu: choosing it opens the window for `table`'s
// current record. The window is made on first use, as a window of its own owned by `owner`,
// working with the sun model that `model` names when it is asked.
QAction* addSunHoursMenuItem(QMenu& siteMenu, QWidget& owner, platform::DataSet& table,
                             SunHoursWindow::ReadSite read, SunHoursWindow::ModelChoice model = {});

}  // namespace kavintor::diagrams
