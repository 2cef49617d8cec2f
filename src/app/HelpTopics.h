// SPDX-License-Identifier: Apache-2.0
// The help topic of everything the user can reach, for F1: every menu item, window and control
// of the main window, the chart and plan windows and the Sun Hours window. Each command has a
// topic of its own; a button that gives a menu command again (Calculate, Exit) shares the menu
// item's topic, and a window shares the topic of the command that fills it. The eighteen help
// commands keep their numbers (HelpCommands.h); the topics live in help/Kavintor.hlp.
#pragma once

#include <array>

class QMenu;

namespace kavintor::diagrams {
class ChartWindow;
class PlanWindow;
class SunHoursWindow;
}  // namespace kavintor::diagrams

namespace kavintor::app {

class MainWindow;

namespace topic {
inline constexpr int kOverview = 100;
inline constexpr int kFirstColumn = 101;        // "Address"; the columns follow in column order
inline constexpr int kObstructionPoints = 115;  // all 24 corner columns
inline constexpr int kSunHours = 118;
inline constexpr int kSunAccessChecks = 119;
inline constexpr int kOutlineModes = 120;
inline constexpr int kNew = 122;
inline constexpr int kOpen = 123;
inline constexpr int kSave = 124;
inline constexpr int kPrint = 125;
inline constexpr int kPrintPreview = 126;
inline constexpr int kExit = 127;
inline constexpr int kCalculate = 128;
inline constexpr int kPlot = 129;
inline constexpr int kShadow = 130;
inline constexpr int kAbout = 131;
inline constexpr int kChartZoom = 132;
inline constexpr int kChartPrint = 133;
inline constexpr int kChartClose = 134;
inline constexpr int kPlanMove = 135;
inline constexpr int kPlanPrint = 136;
inline constexpr int kPlanClose = 137;
inline constexpr int kSunHoursCopy = 138;
inline constexpr int kSunHoursSaveNumbers = 139;
inline constexpr int kSunHoursSavePlot = 140;
inline constexpr int kSunHoursPrint = 141;
inline constexpr int kSunHoursClose = 142;
// The navigator's ten buttons, in their order: First, Prior, Next, Last, Insert, Delete, Edit,
// Post, Cancel, Refresh.
inline constexpr std::array<int, 10> kNavigator{143, 144, 145, 146, 147, 148, 149, 150, 151, 152};
inline constexpr int kShadowDiagrams = 153;
}  // namespace topic

// The topic of a column of the site record, by its position: one per column, the obstruction's
// corners sharing theirs.
int columnTopic(int column);

void assignHelpTopics(MainWindow& window);
void assignHelpTopics(diagrams::ChartWindow& window);
void assignHelpTopics(diagrams::PlanWindow& window);
void assignHelpTopics(diagrams::SunHoursWindow& window);

}  // namespace kavintor::app
