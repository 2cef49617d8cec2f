// SPDX-License-Identifier: Apache-2.0
// The program's four windows, created hidden in the order main window, chart window, data
// sheet, plan window; the one place that owns them, and that hands the chart and plan windows
// the program's chart and plan states. The chart and plan windows show the main
// window's record texts and redraw through its commands; the main window reaches the others
// through this set, which it is handed.
#pragma once

#include <memory>

#include "app/MainWindow.h"
#include "diagrams/ChartWindow.h"
#include "diagrams/DataSheet.h"
#include "diagrams/PlanWindow.h"

namespace kavintor::app {

class ProgramWindows {
 public:
  ProgramWindows();
  // Destroys the windows, the main window (and with it the site table) last.
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  MainWindow& mainWindow() { return *mainWindow_; }
  diagrams::ChartWindow& chartWindow() { return *chartWindow_; }
  diagrams::DataSheet& dataSheet() { return *dataSheet_; }
  diagrams::PlanWindow& planWindow() { return *planWindow_; }

 private:
  void bindOtherWindows();

  std::unique_ptr<MainWindow> mainWindow_;
  std::unique_ptr<diagrams::ChartWindow> chartWindow_;
  std::unique_ptr<diagrams::DataSheet> dataSheet_;
  std::unique_ptr<diagrams::PlanWindow> planWindow_;
  int recordTextsSubscription_ = 0;
};

}  // namespace kavintor::app
