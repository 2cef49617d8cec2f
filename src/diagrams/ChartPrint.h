// The chart window's "Print": the chart with the record's address and date line and without
// the window's buttons, on white, then the pages that follow it (the data sheet), after the
// chart window's print dialog.
//
// The window is restored in every case, confirmed, cancelled or failed: the buttons come back,
// the address and date line goes, the chart colour and "Relative Bearing" are aqua again. The
// picture itself is not redrawn, so it stays white on the screen until the next drawing.
#pragma once

#include <functional>

#include "platform/ui/WindowPrinting.h"

namespace kavintor::diagrams {

class TForm2;

// Pages printed right after the chart, in the same print job.
using FollowingPages = std::function<void(platform::PrintJob& job)>;

// `redraw`: the main window's chart command. The chart and the following pages share one job,
// a page each, so a printer that is a file keeps both. A failure of the chart's page (or of
// the redraw) abandons the command before the following pages.
void printChartWindow(TForm2& window, const std::function<void()>& redraw,
                      const FollowingPages& followingPages);

}  // namespace kavintor::diagrams
