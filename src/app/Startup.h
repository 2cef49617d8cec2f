// SPDX-License-Identifier: Apache-2.0
// The program's start-up and its four windows.
//
// initialiseApplication does the steps before any window: the chart's start-up colour, the
// application title "Kavintor" (the error boxes' caption), the help file setting, and the real
// message boxes and dialogs. ProgramWindows then creates the windows hidden, in the order
// TForm1, TForm2, TForm3, TForm4, sets the program-wide references, and ties the other
// windows' record texts and redraw commands to the main window's table.
#pragma once

#include <QStringList>
#include <memory>

#include "app/TForm1.h"
#include "app/TForm3.h"
#include "diagrams/TForm2.h"
#include "diagrams/TForm4.h"

namespace kavintor::app {

inline constexpr const char* kApplicationTitle = "Kavintor";

// Steps 1 to 4 of start-up: needs the Qt application object. `installPlatformServices`: the
// Qt message boxes and dialogs (tests leave their own in place).
void initialiseApplication(bool installPlatformServices = true);

class ProgramWindows {
 public:
  ProgramWindows();
  // Forgets the references and destroys the windows, the main window last.
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  TForm1& form1() { return *form1_; }
  diagrams::TForm2& form2() { return *form2_; }
  TForm3& form3() { return *form3_; }
  diagrams::TForm4& form4() { return *form4_; }

 private:
  void bindOtherWindows();

  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<diagrams::TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<diagrams::TForm4> form4_;
  int recordTextsSubscription_ = 0;
};

// The table named on the command line, if any: the first argument after the program's name.
// Opened as File, Open would; a failure shows the error box and leaves the table closed.
void openTableArgument(TForm1& form, const QStringList& arguments);

}  // namespace kavintor::app
