// SPDX-License-Identifier: Apache-2.0
// The program's start-up.
//
// initialiseApplication does the steps before any window: the chart's start-up colour, the
// application title "Kavintor" (the error boxes' caption), the drawings' font (a missing font
// file stops the start with a message naming it), the help file setting, and the real message
// boxes and dialogs. The windows come next (ProgramWindows.h), then the table named on
// the command line.
#pragma once

#include <QStringList>

#include "app/MainWindow.h"

namespace kavintor::app {

inline constexpr const char* kApplicationTitle = "Kavintor";

// Steps 1 to 4 of start-up: needs the Qt application object. `installPlatformServices`: the
// Qt message boxes and dialogs (tests leave their own in place). Throws platform::UserError when
// the drawings' font cannot be loaded.
void initialiseApplication(bool installPlatformServices = true);

// The table named on the command line, if any: the first argument after the program's name.
// Opened as File, Open would; a failure shows the error box and leaves the table closed.
void openTableArgument(MainWindow& form, const QStringList& arguments);

}  // namespace kavintor::app
