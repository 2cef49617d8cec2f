#include "diagrams/PlanPrint.h"

#include <QPrinter>

#include "diagrams/TForm4.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/WindowPrinting.h"

namespace kavintor::diagrams {

void printPlanWindow(TForm4& window) {
  QPrinter printer(QPrinter::HighResolution);
  if (platform::dialogs().print(&window, printer)) platform::printWindow(window, printer);
}

}  // namespace kavintor::diagrams
