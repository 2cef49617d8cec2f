// SPDX-License-Identifier: Apache-2.0
// The main window "Kavintor": the site table's grid and navigator, the three command buttons,
// Exit, the File and Help menus and the pop-up menu of help topics. It holds the site table
// and the open dialog's settings, and reaches the chart window, the data sheet and the plan
// window through the program's window set it is given.
//
// Every handler runs through the error box: a failure abandons the command, its message is
// shown, and the window goes on. Closing the window posts a pending edit first; when that post
// is refused, its message is shown and the window stays open with the record still being
// edited, so nothing typed is lost. Text still in a grid cell counts as part of the record: the
// commands that post take it with the post, and the three site commands and printing hand it to
// the record first.
//
// Beyond the designed layout: a Site menu between File and Help offers the three site commands
// with shortcuts, Shift+F10 opens the pop-up help menu as the right button does, and the grid
// grows with the window while the buttons keep their places below it; the window cannot be
// made smaller than its start layout. The title names the open table. F1 opens the topic of
// whatever has the focus (HelpTopics.h). The site commands refuse a table without records
// rather than start a blank record of their own.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "diagrams/ChartState.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/Dialogs.h"
#include "records/SiteTable.h"

namespace kavintor::app {

class ProgramWindows;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // `windows`: the window set this window belongs to, whose other windows the commands show
  // and print; they need not exist yet, only by the time a command runs.
  explicit MainWindow(ProgramWindows& windows, QWidget* parent = nullptr);
  ~MainWindow() override;

  records::SiteTable& siteTable() { return siteTable_; }

  // Opens a table file as File, Open does once its dialog has answered (the table named on the
  // command line). Throws what Open throws.
  void openTable(const std::string& path);

  // The command handlers; each throws its failure. The controls and menu items call them
  // through the error box.
  void calculateSunPosition();  // "Calculate Azimuth and Elevation angles"
  void plotSunPath();           // "Plot Sun's path and obstruction"
  // The same with the zoom and colour of `chart` (printing draws on white with a copy).
  void plotChart(const diagrams::ChartState& chart);
  void drawShadowPlan();    // "Draw shadow diagram"
  void newTable();          // File, New
  void openChosenTable();   // File, Open
  void saveRecord();        // File, Save
  void printDataSheet();    // File, Print
  void previewDataSheet();  // File, Print Preview
  void exitProgram();       // File, Exit
  void showAbout();         // Help, About

  platform::FileDialogOptions openDialog;

  QLabel* hintLabel;
  platform::DBGrid* grid;
  platform::DBNavigator* navigator;
  QPushButton* calculateButton;
  QPushButton* plotButton;
  QPushButton* exitButton;
  QPushButton* shadowButton;

  QMenu* fileMenu;
  QAction* newItem;
  QAction* openItem;
  QAction* saveItem;
  QAction* printItem;
  QAction* printPreviewItem;
  QAction* exitItem;
  QMenu* siteMenu;
  QAction* calculateItem;
  QAction* plotItem;
  QAction* shadowItem;
  QAction* sunHoursItem;
  QAction* shadowDiagramsItem = nullptr;
  QMenu* helpMenu;
  QAction* aboutItem;
  QMenu* helpPopup;

 signals:
  // The window has closed: the program ends.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createControls(QWidget* client);
  void createMenus();
  void createPopupHelpMenu();
  void createSiteMenu();
  // Shift+F10: the pop-up help menu at the control that has the focus.
  void popupHelpMenuAtFocus();
  // Notes where the controls stand in the start layout, for resizing.
  void anchorLayout();
  void followClientSize(QSize size);
  void showTableInTitle();
  QPushButton* createButton(QWidget* client, const char* caption, QRect bounds,
                            void (MainWindow::*handler)());
  QAction* createMenuItem(QMenu* menu, const char* name, const char* caption,
                          void (MainWindow::*handler)());

  ProgramWindows& windows_;
  records::SiteTable siteTable_;

  // The client area and the controls that move with it, as the start layout has them.
  QSize startClientSize_;
  QRect startGrid_;
  struct Anchored {
    QWidget* control;
    QPoint start;
    double followWidth;  // the share of the window's extra width the control moves by
  };
  std::vector<Anchored> belowGrid_;
  int titleSubscription_ = 0;
};

// The About box's one line: product, author, year, maker and the maker's web address.
extern const char* const kAboutText;

}  // namespace kavintor::app
