// SPDX-License-Identifier: Apache-2.0
// The main window "Kavintor": the site table's grid and navigator, the three command buttons,
// Exit, the File and Help menus and the pop-up menu of help topics. It owns the site table
// (`Varkelin`, `dsVarkelin`, `Session1` and the before-close handler `Post`, inherited from
// SiteTable) and the open dialog's settings `OpenDialog1`.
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
// grows with the window while the buttons keep their places below it.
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

class TForm1 : public QMainWindow, public records::SiteTable {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Opens a table file as File, Open does once its dialog has answered (the table named on the
  // command line). Throws what Open throws.
  void openTable(const std::string& path);

  // The command handlers; each throws its failure. The controls and menu items call them
  // through the error box.
  void Button1Click();  // "Calculate Azimuth and Elevation angles"
  void Button4Click();  // "Plot Sun's path and obstruction"
  // The same with the zoom and colour of `chart` (printing draws on white with a copy).
  void plotChart(const diagrams::ChartState& chart);
  void Button2Click();  // "Draw shadow diagram"
  void New1Click();
  void Open1Click();
  void Save1Click();
  void Print1Click();
  void Exit1Click();
  void About1Click();

  platform::FileDialogOptions OpenDialog1;

  QLabel* Label1;
  platform::DBGrid* DBGrid1;
  platform::DBNavigator* DBNavigator1;
  QPushButton* Button1;
  QPushButton* Button4;
  QPushButton* BitBtn1;
  QPushButton* Button2;

  QMenu* File1;
  QAction* New1;
  QAction* Open1;
  QAction* Save1;
  QAction* Print1;
  QAction* Exit1;
  QMenu* Site1;
  QAction* Calculate1;
  QAction* Plot1;
  QAction* Shadow1;
  QMenu* Help1;
  QAction* About1;
  QMenu* PopupMenu1;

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
  QPushButton* createButton(QWidget* client, const char* caption, QRect bounds, void (TForm1::*handler)());
  QAction* createMenuItem(QMenu* menu, const char* name, const char* caption, void (TForm1::*handler)());

  // The client area and the controls that move with it, as the start layout has them.
  QSize startClientSize_;
  QRect startGrid_;
  struct Anchored {
    QWidget* control;
    QPoint start;
    double followWidth;  // the share of the window's extra width the control moves by
  };
  std::vector<Anchored> belowGrid_;
};

// The About box's one line: product, author, year, maker and the maker's web address.
extern const char* const kAboutText;

}  // namespace kavintor::app
