// SPDX-License-Identifier: Apache-2.0
// The plan window's "Print": after the plan window's print dialog, one page holding the whole
// plan picture with the labels and record texts over it as the window shows them, without the
// buttons, across the page's width. How far the window is scrolled does not matter. A cancelled
// dialog prints nothing.
#pragma once

#include <QImage>

namespace kavintor::diagrams {

class PlanWindow;

void printPlanWindow(PlanWindow& window);

// What the page holds, at the window's pixels: the window's scrolled content (the picture, at
// least 1000 wide and the client's height) with its labels and record texts.
QImage planPrintPicture(PlanWindow& window);

}  // namespace kavintor::diagrams
