// SPDX-License-Identifier: Apache-2.0
// The plan window's "Print": after the plan window's print dialog, one page holding the whole
// plan picture with the labels and record texts over it as the window shows them, without the
// buttons, across the page's width. How far the window is scrolled does not matter. A cancelled
// dialog prints nothing.
#pragma once

#include <QPainter>
#include <QSize>

namespace kavintor::diagrams {

class PlanWindow;

void printPlanWindow(PlanWindow& window);

// What the page holds, laid out in the window's pixels: the plan painted afresh through the
// painter (as vectors on a printer), with the labels and record texts as the window shows them
// over it, and nothing beyond the drawing.
void paintPlanPage(QPainter& painter, PlanWindow& window);
// The page's size in those pixels: the plan's.
QSize planPageSize(const PlanWindow& window);

}  // namespace kavintor::diagrams
