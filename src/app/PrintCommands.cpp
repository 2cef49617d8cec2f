// SPDX-License-Identifier: Apache-2.0
#include "app/PrintCommands.h"

#include <QPrinter>

#include "app/MainWindow.h"
#include "diagrams/ChartPrint.h"
#include "diagrams/DataSheet.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/WindowPrinting.h"
#include "records/SheetRecord.h"

namespace kavintor::app {

namespace {

// Puts the data sheet's three ways to paper behind one check: the table's numbers are tested
// first, then a printer or the chart's print command takes over, and the sheet's labels are drawn
// last. A sheet with no table attached passes the check.
void requireFiniteSheet(const diagrams::DataSheet& sheet) {
  if (const platform::DataSet* table = sheet.dataSource.dataSet())
    records::requireFiniteNumbers(*table);
}

}  // namespace

void printDataSheet(diagrams::DataSheet& sheet, QWidget* dialogParent) {
  requireFiniteSheet(sheet);
  QPrinter printer(QPrinter::HighResolution);
  if (platform::dialogs().print(dialogParent, printer)) platform::printLabels(sheet, printer);
}

void previewDataSheet(diagrams::DataSheet& sheet, QWidget* parent) {
  requireFiniteSheet(sheet);
  QPrinter printer(QPrinter::HighResolution);
  // The preview hands back the printer to draw on, so its page comes from the same printLabels
  // call as the direct print.
  platform::printPreview().preview(
      parent, printer, [&sheet](QPrinter& target) { platform::printLabels(sheet, target); });
}

void printChartWithDataSheet(diagrams::ChartWindow& chart, diagrams::DataSheet& sheet,
                             MainWindow& mainWindow) {
  requireFiniteSheet(sheet);
  // The sheet's labels join the PrintJob that the chart's printing passes in, so no second printer
  // is set up here.
  diagrams::printChartWindow(
      chart, [&mainWindow](const diagrams::ChartState& onPaper) { mainWindow.plotChart(onPaper); },
      [&sheet](platform::PrintJob& job) { job.printLabels(sheet); });
}

}  // namespace kavintor::app
