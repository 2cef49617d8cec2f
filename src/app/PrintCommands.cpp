// SPDX-License-Identifier: Apache-2.0
#include "app/PrintCommands.h"

#include <QPrinter>

#include "app/DataSheet.h"
#include "app/MainWindow.h"
#include "diagrams/ChartPrint.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/WindowPrinting.h"

namespace kavintor::app {

void printDataSheet(DataSheet& sheet, QWidget* dialogParent) {
  QPrinter printer(QPrinter::HighResolution);
  if (platform::dialogs().print(dialogParent, printer)) platform::printLabels(sheet, printer);
}

void previewDataSheet(DataSheet& sheet, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  platform::printPreview().preview(
      parent, printer, [&sheet](QPrinter& target) { platform::printLabels(sheet, target); });
}

void printChartWithDataSheet(diagrams::ChartWindow& chart, DataSheet& sheet,
                             MainWindow& mainWindow) {
  diagrams::printChartWindow(
      chart, [&mainWindow](const diagrams::ChartState& onPaper) { mainWindow.plotChart(onPaper); },
      [&sheet](platform::PrintJob& job) { job.printLabels(sheet); });
}

}  // namespace kavintor::app
