// SPDX-License-Identifier: Apache-2.0
// The print commands that involve the data sheet: File, Print prints it after its own print
// dialog, File, Print Preview shows the same page first, and the chart window's Print follows
// the chart with it. Each refuses, before any dialog, a record holding a number that is not
// finite (records::requireFiniteNumbers), as kavintor-cli sheet does.
#pragma once

class QWidget;

namespace kavintor::diagrams {
class ChartWindow;
class DataSheet;
}  // namespace kavintor::diagrams

namespace kavintor::app {

class MainWindow;

// File, Print: the data sheet's print dialog (placed over `dialogParent`, the window the user
// chose the command in), then the sheet on the chosen printer. Cancelled: nothing printed.
void printDataSheet(diagrams::DataSheet& sheet, QWidget* dialogParent);

// The data sheet's page in the print preview, from which the user may print it.
void previewDataSheet(diagrams::DataSheet& sheet, QWidget* parent);

// The chart window's Print: its print dialog, the chart, then the data sheet; the chart is
// redrawn by the main window's chart command. What `ChartWindow::setPrint` runs.
void printChartWithDataSheet(diagrams::ChartWindow& chart, diagrams::DataSheet& sheet,
                             MainWindow& mainWindow);

}  // namespace kavintor::app
