// SPDX-License-Identifier: Apache-2.0
#include "app/WindowRefs.h"

namespace kavintor::app {

// Static initialisation leaves all four null before any window is constructed.
TForm1* Form1 = nullptr;
diagrams::TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;
diagrams::TForm4* Form4 = nullptr;

}  // namespace kavintor::app
