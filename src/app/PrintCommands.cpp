// SPDX-License-Identifier: Apache-2.0
#include "app/PrintCommands.h"

#include <QPrinter>

#include "app/TForm1.h"
#include "app/TForm3.h"
#include "app/WindowRefs.h"
#include "diagrams/ChartPrint.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ErrorBox.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/WindowPrinting.h"

namespace kavintor::app {

void printDataSheet(TForm3& sheet, QWidget* dialogParent) {
  QPrinter printer(QPrinter::HighResolution);
  if (platform::dialogs().print(dialogParent, printer)) platform::printWindow(sheet, printer);
}

void previewDataSheet(TForm3& sheet, QWidget* parent) {
  QPrinter printer(QPrinter::HighResolution);
  platform::printPreview().preview(parent, printer,
                                   [&sheet](QPrinter& target) { platform::printWindow(sheet, target); });
}

QAction* addPrintPreviewMenuItem(QMenu& fileMenu, TForm1& mainWindow) {
  auto* item = new QAction(QStringLiteral("Print Pre&view"), &fileMenu);
  item->setObjectName(QStringLiteral("PrintPreview1"));
  // Right after Print, whatever follows it.
  const QList<QAction*> items = fileMenu.actions();
  const auto print = std::find(items.begin(), items.end(), mainWindow.Print1);
  QAction* before = (print != items.end() && print + 1 != items.end()) ? *(print + 1) : nullptr;
  fileMenu.insertAction(before, item);
  QObject::connect(item, &QAction::triggered, &mainWindow, [&mainWindow] {
    platform::runCommand([&mainWindow] {
      mainWindow.Varkelin.updateRecord();
      if (Form3) previewDataSheet(*Form3, &mainWindow);
    });
  });
  return item;
}

void printChartWithDataSheet(diagrams::TForm2& chart, TForm3& sheet, TForm1& mainWindow) {
  diagrams::printChartWindow(
      chart, [&mainWindow](const diagrams::ChartState& onPaper) { mainWindow.plotChart(onPaper); },
      [&sheet](platform::PrintJob& job) { job.printWindow(sheet); });
}

}  // namespace kavintor::app
