// SPDX-License-Identifier: Apache-2.0
#include "diagrams/PlanPrint.h"

#include <QPainter>
#include <QPrinter>

#include "diagrams/PlanWindow.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowPrinting.h"

namespace kavintor::diagrams {

QImage planPrintPicture(PlanWindow& window) {
  QWidget& content = *window.content();
  QImage page(content.size(), QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  // In the order they stack on the screen: the picture beneath the texts.
  QWidget* const parts[] = {window.Image4,  window.Label1,  window.Label2, window.Label3,
                            window.DBText1, window.DBText2, window.DBText3};
  for (QWidget* part : parts) platform::paintControl(painter, *part, part->pos());
  return page;
}

void printPlanWindow(PlanWindow& window) {
  QPrinter printer(QPrinter::HighResolution);
  if (!platform::dialogs().print(&window, printer)) return;
  platform::PrintJob job(printer);
  job.printAcrossPage(planPrintPicture(window));
  job.finish();
}

}  // namespace kavintor::diagrams
