// SPDX-License-Identifier: Apache-2.0
// The chart window's "Print": the whole chart picture under the record's address and date line,
// on white, across the page's width, then the pages that follow it (the data sheet), after the
// chart window's print dialog. The page does not depend on how far the window is scrolled nor on
// its size, and it shows none of the window's buttons.
//
// The window is restored in every case, confirmed, cancelled or failed: the buttons come back,
// the address and date line goes, "Relative Bearing" is aqua again. The picture itself is not
// redrawn, so it stays white on the screen until the next drawing, which is on aqua: the print's
// drawing is made with a copy of the chart state, so printing never changes the program's.
#pragma once

#include <QPainter>
#include <QSize>
#include <functional>

#include "diagrams/ChartState.h"
#include "platform/ui/WindowPrinting.h"

namespace kavintor::diagrams {

class ChartWindow;

// Pages printed right after the chart, in the same print job.
using FollowingPages = std::function<void(platform::PrintJob& job)>;

// The main window's chart command, drawing with the chart state it is given.
using ChartRedraw = std::function<void(const ChartState& chart)>;

// `redraw` is given the window's chart state on white. The chart and the following pages share
// one job, a page each, so a printer that is a file keeps both. A failure of the chart's page
// (or of the redraw) abandons the command before the following pages.
void printChartWindow(ChartWindow& window, const ChartRedraw& redraw,
                      const FollowingPages& followingPages);

// What the chart's page holds, laid out in the picture's own pixels: the address and date line
// as the window lays it out, then the chart (1000 by 500 once drawn) painted afresh through the
// painter, with "Relative Bearing" where it lies over it. Through a printer's scaled painter the
// lines and texts stay lines and texts at the printer's resolution.
void paintChartPage(QPainter& painter, ChartWindow& window);
// The page's size in those pixels.
QSize chartPageSize(ChartWindow& window);

}  // namespace kavintor::diagrams
