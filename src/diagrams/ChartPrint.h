// SPDX-License-Identifier: Apache-2.0
// The chart window's "Print": the whole chart picture under the record's address and date line,
// on white, across the page's width, then the pages that follow it (the data sheet), after the
// chart window's print dialog. The page does not depend on how far the window is scrolled nor on
// its size, and it shows none of the window's buttons.
//
// The window is restored in every case, confirmed, cancelled or failed: the buttons come back,
// the address and date line goes, the chart colour and "Relative Bearing" are aqua again. The
// picture itself is not redrawn, so it stays white on the screen until the next drawing.
#pragma once

#include <QImage>
#include <functional>

#include "platform/ui/WindowPrinting.h"

namespace kavintor::diagrams {

class ChartWindow;

// Pages printed right after the chart, in the same print job.
using FollowingPages = std::function<void(platform::PrintJob& job)>;

// `redraw`: the main window's chart command. The chart and the following pages share one job,
// a page each, so a printer that is a file keeps both. A failure of the chart's page (or of
// the redraw) abandons the command before the following pages.
void printChartWindow(ChartWindow& window, const std::function<void()>& redraw,
                      const FollowingPages& followingPages);

// What the chart's page holds, at the picture's own pixels: the address and date line as the
// window lays it out, then the picture (1000 by 500 once drawn) with "Relative Bearing" where
// it lies over it.
QImage chartPrintPicture(ChartWindow& window);

}  // namespace kavintor::diagrams
