// SPDX-License-Identifier: Apache-2.0
// The print commands that involve the data sheet: File, Print (`Print1Click`) prints it after
// its own print dialog, File, Print Preview shows the same page first, and the chart window's
// Print follows the chart with it.
#pragma once

#include <QMenu>

namespace kavintor::diagrams {
class TForm2;
}

namespace kavintor::app {

class TForm1;
class TForm3;

// File, Print: the data sheet's print dialog (placed over `dialogParent`, the window the user
// chose the command in), then the sheet on the chosen printer. Cancelled: nothing printed.
void printDataSheet(TForm3& sheet, QWidget* dialogParent);

// The data sheet's page in the print preview, from which the user may print it.
void previewDataSheet(TForm3& sheet, QWidget* parent);

// Adds File, "Print Pre&view" to the main window's File menu, after Print.
QAction* addPrintPreviewMenuItem(QMenu& fileMenu, TForm1& mainWindow);

// The chart window's Print: its print dialog, the chart, then the data sheet; the chart is
// redrawn by the main window's chart command. What `TForm2::setPrint` runs.
void printChartWithDataSheet(diagrams::TForm2& chart, TForm3& sheet, TForm1& mainWindow);

}  // namespace kavintor::app
