// The plan window's "Print": after the plan window's print dialog, one page holding the window's
// client area as it looks at that moment, the visible part of the plan with the labels, record
// texts and buttons over it. A cancelled dialog prints nothing.
#pragma once

namespace kavintor::diagrams {

class TForm4;

void printPlanWindow(TForm4& window);

}  // namespace kavintor::diagrams
