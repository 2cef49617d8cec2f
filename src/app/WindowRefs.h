// SPDX-License-Identifier: Apache-2.0
// The program-wide references to the four windows, through which one window reaches another's
// controls (the main window shows the chart in Form2, prints Form3, draws the plan in Form4).
// Set while the program's windows exist (ProgramWindows), null otherwise.
#pragma once

namespace kavintor::diagrams {
class TForm2;
class TForm4;
}  // namespace kavintor::diagrams

namespace kavintor::app {

class TForm1;
class TForm3;

extern TForm1* Form1;
extern diagrams::TForm2* Form2;
extern TForm3* Form3;
extern diagrams::TForm4* Form4;

}  // namespace kavintor::app
