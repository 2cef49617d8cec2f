// SPDX-License-Identifier: Apache-2.0
#include "app/HelpTopics.h"

#include <QMenuBar>
#include <algorithm>

#include "app/MainWindow.h"
#include "app/OptionsMenu.h"
#include "diagrams/ChartWindow.h"
#include "diagrams/PlanWindow.h"
#include "diagrams/SunHoursWindow.h"
#include "platform/ui/HelpContext.h"

namespace kavintor::app {

using platform::setHelpContext;

// Ties topic numbers to the widgets and menu actions of four windows, so that a help request on
// one of them finds its topic. Targets with one topic get a number; the main window's grid and
// navigator get a function instead, because their topic depends on the current cell or button.
// Columns become topics by clamping: column 3 gives 104, column 20 gives min(121, 115) = 115, and
// a negative column counts as 0 and gives 101. A window's controls must exist before it is passed
// in.
int columnTopic(int column) {
  return std::min(topic::kFirstColumn + std::max(column, 0), topic::kObstructionPoints);
}

// Called at the end of the MainWindow constructor, once the menus and controls are built. The
// eighteen help commands are not set here: createHelpAction has already given them their numbers.
void assignHelpTopics(MainWindow& window) {
  setHelpContext(&window, topic::kOverview);
  for (QMenu* menu : {window.fileMenu, window.siteMenu, window.helpMenu})
    setHelpContext(menu->menuAction(), topic::kOverview);
  // The window keeps no pointer to this menu, so it is found by object name; without a match the
  // step is skipped.
  if (auto* options = window.menuBar()->findChild<QMenu*>(QStringLiteral("Options1")))
    setHelpContext(options->menuAction(), kSunModelsHelpContext);
  // The pop-up menu's heading leads to the overview, whose list of columns it heads.
  if (QAction* heading = window.helpPopup->findChild<QAction*>(QStringLiteral("Helpwith1")))
    setHelpContext(heading, topic::kOverview);

  const std::pair<QAction*, int> items[] = {
      {window.newItem, topic::kNew},
      {window.openItem, topic::kOpen},
      {window.saveItem, topic::kSave},
      {window.printItem, topic::kPrint},
      {window.printPreviewItem, topic::kPrintPreview},
      {window.exitItem, topic::kExit},
      {window.calculateItem, topic::kCalculate},
      {window.plotItem, topic::kPlot},
      {window.shadowItem, topic::kShadow},
      {window.sunHoursItem, topic::kSunHours},
      {window.shadowDiagramsItem, topic::kShadowDiagrams},
      {window.aboutItem, topic::kAbout},
  };
  for (const auto& [item, context] : items) setHelpContext(item, context);

  const std::pair<QWidget*, int> controls[] = {
      {window.calculateButton, topic::kCalculate},
      {window.plotButton, topic::kPlot},
      {window.shadowButton, topic::kShadow},
      {window.exitButton, topic::kExit},
  };
  for (const auto& [control, context] : controls) setHelpContext(control, context);

  // The grid: the topic of the column the cursor stands in.
  platform::DBGrid* grid = window.grid;
  setHelpContext(grid, [grid] {
    const QModelIndex cell = grid->currentIndex();
    // Validity is tested first because an invalid index reports column -1, which columnTopic would
    // turn into 101, the first column's topic.
    return cell.isValid() ? columnTopic(cell.column()) : 0;
  });
  platform::DBNavigator* navigator = window.navigator;
  setHelpContext(navigator, [navigator] {
    return topic::kNavigator[static_cast<size_t>(navigator->keyboardButton())];
  });
  // i serves both as NavigateButton value and as index into kNavigator, so the two orders must
  // agree and the count must not exceed the array's ten entries.
  for (int i = 0; i < platform::kNavigateButtonCount; ++i)
    setHelpContext(navigator->button(static_cast<platform::NavigateButton>(i)),
                   topic::kNavigator[static_cast<size_t>(i)]);
}

void assignHelpTopics(diagrams::ChartWindow& window) {
  setHelpContext(&window, topic::kPlot);
  setHelpContext(window.zoomButton, topic::kChartZoom);
  setHelpContext(window.printButton, topic::kChartPrint);
  setHelpContext(window.closeButton, topic::kChartClose);
}

void assignHelpTopics(diagrams::PlanWindow& window) {
  setHelpContext(&window, topic::kShadow);
  setHelpContext(window.moveButton, topic::kPlanMove);
  setHelpContext(window.printButton, topic::kPlanPrint);
  setHelpContext(window.closeButton, topic::kPlanClose);
}

// The main window calls this after each run of the Sun Hours item, so one window may be assigned
// repeatedly, with the same numbers each time.
void assignHelpTopics(diagrams::SunHoursWindow& window) {
  // Its Help button opens the window's own topic, so F1 on it leads there too.
  setHelpContext(&window, topic::kSunHours);
  const std::pair<QWidget*, int> controls[] = {
      {window.checkList, topic::kSunAccessChecks},
      {window.outlineList, topic::kOutlineModes},
      {window.copyButton, topic::kSunHoursCopy},
      {window.saveNumbersButton, topic::kSunHoursSaveNumbers},
      {window.savePlotButton, topic::kSunHoursSavePlot},
      {window.printButton, topic::kSunHoursPrint},
      {window.closeButton, topic::kSunHoursClose},
  };
  for (const auto& [control, context] : controls) setHelpContext(control, context);
}

}  // namespace kavintor::app
