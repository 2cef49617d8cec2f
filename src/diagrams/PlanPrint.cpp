// SPDX-License-Identifier: Apache-2.0
#include "diagrams/PlanPrint.h"

#include <QPainter>
#include <QPrinter>

#include "diagrams/PlanGeometry.h"
#include "diagrams/PlanWindow.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowPrinting.h"

namespace kavintor::diagrams {

// Prints the plan window on one page, laid out in the window's own pixels. printPlanWindow asks
// for the printer and fits the width given by planPageSize across the page; paintPlanPage then
// paints the picture and, over it, the labels. Without a painting the page takes the default width
// and the client height, and the labels stand on plain white.
QSize planPageSize(const PlanWindow& window) {
  return window.painting().empty() ? QSize(kPlanImageWidthPx, window.clientSize().height())
                                   : window.painting().sizePx;
}

void paintPlanPage(QPainter& painter, PlanWindow& window) {
  const QRect page(QPoint(0, 0), planPageSize(window));
  painter.save();
  // Cuts off a label that reaches past the plan's edge; restore lifts the clip again for the
  // caller.
  painter.setClipRect(page);
  painter.fillRect(page, Qt::white);
  if (!window.painting().empty()) {
    platform::Canvas canvas(painter);
    window.painting().paint(canvas);
  }
  // In the order they stack on the screen, over the picture.
  for (QLabel* part : {window.addressCaption, window.dateCaption, window.timeCaption,
                       window.addressText, window.dateText, window.timeText})
    platform::paintLabel(painter, *part, part->pos());
  painter.restore();
}

void printPlanWindow(PlanWindow& window) {
  QPrinter printer(QPrinter::HighResolution);
  if (!platform::dialogs().print(&window, printer)) return;
  platform::PrintJob job(printer);
  job.paintPage(job.acrossPage(planPageSize(window).width()),
                [&window](QPainter& painter) { paintPlanPage(painter, window); });
  job.finish();
}

}  // namespace kavintor::diagrams
