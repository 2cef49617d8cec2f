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
  QWidget* const parts[] = {window.image,       window.addressCaption, window.dateCaption,
                            window.timeCaption, window.addressText,    window.dateText,
                            window.timeText};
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
