// SPDX-License-Identifier: Apache-2.0
// The classic names of the program's windows, handlers, table component, dialogs and controls,
// the numbered names a reader who knows the program by them will look for, each beside the name
// this code gives it. Nothing includes this header; the code uses our names only.
//
// Windows (the classes, and the objects the window set holds):
//
//   classic        ours                                    what it is
//   TForm1, Form1  app::MainWindow, mainWindow()           "Kavintor": the site grid, commands
//   TForm2, Form2  diagrams::ChartWindow, chartWindow()    "Sun's Path and Obstruction"
//   TForm3, Form3  diagrams::DataSheet, dataSheet()        "Kavintor data": the printed sheet
//   TForm4, Form4  diagrams::PlanWindow, planWindow()      "Plan View of Shadow"
//
// The window set is app::ProgramWindows; a window that needs another is handed the set.
//
// Handlers of the main window (MainWindow):
//
//   Button1Click   calculateSunPosition  "Calculate Azimuth and Elevation angles"
//   Button4Click   plotSunPath           "Plot Sun's path and obstruction"
//   Button2Click   drawShadowPlan        "Draw shadow diagram"
//   New1Click      newTable              File, New: creates a site table file and opens it
//   Open1Click     openChosenTable       File, Open: the open dialog, then the chosen table
//   Save1Click     saveRecord            File, Save: posts a pending edit
//   Print1Click    printDataSheet        File, Print: the data sheet after its print dialog
//   Exit1Click     exitProgram           File, Exit: closes the main window
//   About1Click    showAbout             Help, About
//   (none)         previewDataSheet      File, Print Preview: the data sheet's page first
//   Post           records::SiteTable::postPendingEdit
//                                        the table's before-close handler (and File, Save)
//
// Handlers of the chart window (ChartWindow) and the plan window (PlanWindow):
//
//   TForm2::Button1Click  closeChart      "Close": back to the start zoom, window hidden
//   TForm2::Button2Click  zoomInOut       "Zoom in/out": one zoom step, then the redraw
//   TForm2::Button3Click  printChart      "Print": the chart, then the data sheet
//   TForm4::Button1Click  moveLeftRight   "Move Left/Right": shifts the plan, then redraws
//   TForm4::Button2Click  printPlan       "Print": the plan window after its print dialog
//   TForm4::Button3Click  closePlan       "Close": forgets the shift, window hidden
//
// The help commands (Overview1Click, Tutorial1Click, Tutorial2Click, Address1Click ...
// XnYnZn1Click) are the functions of app::help, named for their topic (overview, tutorial2,
// address ... obstructionPoints); each item of helpItems() (HelpCommands.h) carries its classic
// handler name as handlerName.
//
// The site table (records::SiteTable, held by the main window):
//
//   Varkelin                 dataSet          the table component; its own name stays
//                                             "Varkelin" (messages about a missing column
//                                             name the table's file instead)
//   dsVarkelin               dataSource       what the grid and navigator show; the data
//                                             sheet has its own (DataSheet::dataSource), the
//                                             chart and plan windows bindRecordTexts
//   Session1                 session          the database session
//   VarkelinElevationangle   elevationAngle   the field "Elevation angle"
//   VarkelinAzimuthangle     azimuthAngle     the field "Azimuth angle"
//   VarkelinAddress ...      dataSet.fieldByName("Address") ... : the other 36 fields are
//   VarkelinZ8               reached by column name
//
// Dialogs:
//
//   OpenDialog1    MainWindow::openDialog    the open dialog's settings
//   PrintDialog1   platform::dialogs().print the print dialog of each window that prints
//
// Controls (members of each window; the menu items keep the classic names as object names,
// which help looks up, as do the main window, "Form1", and the data sheet, "Form3"):
//
//   main window   Label1 hintLabel, DBGrid1 grid, DBNavigator1 navigator,
//                 Button1 calculateButton, Button4 plotButton, Button2 shadowButton,
//                 BitBtn1 exitButton; MainMenu1 menuBar(), File1 fileMenu, New1 newItem,
//                 Open1 openItem, Save1 saveItem, Print1 printItem, Exit1 exitItem,
//                 Help1 helpMenu, About1 aboutItem, PopupMenu1 helpPopup (and our own
//                 PrintPreview1 printPreviewItem, Site1 siteMenu, Calculate1 calculateItem,
//                 Plot1 plotItem, Shadow1 shadowItem)
//   chart window  Image1 image, Button1 closeButton, Button2 zoomButton, Button3 printButton,
//                 Label1 bearingLabel, Label2 addressCaption, DBText1 addressText,
//                 Label3 dateCaption, DBText2 dateText
//   data sheet    Label1 .. Label38 captions, DBText1 .. DBText38 valueTexts (object names
//                 kept), Label40 title
//   plan window   Image4 image, Button1 moveButton, Button2 printButton, Button3 closeButton,
//                 Label1 addressCaption, Label2 dateCaption, Label3 timeCaption,
//                 DBText1 addressText, DBText2 dateText, DBText3 timeText
#pragma once

namespace kavintor::app {
class MainWindow;
}  // namespace kavintor::app

namespace kavintor::diagrams {
class ChartWindow;
class DataSheet;
class PlanWindow;
}  // namespace kavintor::diagrams

namespace kavintor::classic {

using TForm1 = app::MainWindow;
using TForm2 = diagrams::ChartWindow;
using TForm3 = diagrams::DataSheet;
using TForm4 = diagrams::PlanWindow;

}  // namespace kavintor::classic
