// SPDX-License-Identifier: Apache-2.0
#include "app/ProgramWindows.h"

#include "app/HelpTopics.h"
#include "app/PrintCommands.h"
#include "platform/ui/WindowPlacement.h"

namespace kavintor::app {

ProgramWindows::ProgramWindows() {
  mainWindow_ = std::make_unique<MainWindow>(*this);
  chartWindow_ = std::make_unique<diagrams::ChartWindow>(diagrams::chartState());
  dataSheet_ = std::make_unique<diagrams::DataSheet>(&mainWindow_->siteTable().dataSet);
  planWindow_ = std::make_unique<diagrams::PlanWindow>(diagrams::planState());
  assignHelpTopics(*chartWindow_);
  assignHelpTopics(*planWindow_);
  bindOtherWindows();
}

ProgramWindows::~ProgramWindows() {
  mainWindow_->siteTable().dataSet.unsubscribe(recordTextsSubscription_);
  planWindow_.reset();
  dataSheet_.reset();
  chartWindow_.reset();
  mainWindow_.reset();
}

// The chart and plan windows show the record's texts through the main window's data source and
// redraw through the main window's commands.
void ProgramWindows::bindOtherWindows() {
  platform::DataSet& table = mainWindow_->siteTable().dataSet;
  const auto columnText = [&table](std::string_view column) {
    const platform::Field* field = table.active() ? table.findField(column) : nullptr;
    return field ? QString::fromStdString(field->displayText()) : QString();
  };
  chartWindow_->bindRecordTexts(columnText);
  planWindow_->bindRecordTexts(columnText);
  recordTextsSubscription_ = table.subscribe([this](platform::DataEvent, const platform::Field*) {
    chartWindow_->refreshRecordTexts();
    planWindow_->refreshRecordTexts();
  });
  MainWindow* main = mainWindow_.get();
  chartWindow_->setRedraw([main] { main->plotSunPath(); });
  planWindow_->setRedraw([main] { main->drawShadowPlan(); });
  chartWindow_->setPrint(
      [this] { printChartWithDataSheet(*chartWindow_, *dataSheet_, *mainWindow_); });
  // The chart opens beside the main window when the screen has room, not over it.
  chartWindow_->setOpeningPlacement(
      [main](QWidget& chart) { platform::placeBeside(chart, *main); });
}

}  // namespace kavintor::app
