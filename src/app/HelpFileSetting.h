// SPDX-License-Identifier: Apache-2.0
// Where the program's help comes from: the help file's name, the absolute path the application
// names at start-up (a setting with the installed location as its default), and the start-up
// step that puts both in place.
#pragma once

#include <QString>

namespace kavintor::app {

// The help file's name; the help commands ask for it bare, and the viewer looks it up in the
// program's folder, <prefix>/share/kavintor and the current folder.
inline constexpr char kHelpFileName[] = "Kavintor.hlp";

// The folder under <prefix>/share where the build installs the help file.
inline constexpr char kHelpShareFolder[] = "kavintor";

// The absolute path of the help file as installed: <program folder>/../share/kavintor/
// Kavintor.hlp when that file exists, else <program folder>/Kavintor.hlp when that one does (a
// program run from its build folder), else the installed location all the same. Needs a Qt
// application object.
QString defaultHelpFilePath();

// The start-up step: the application's help file becomes `path` (defaultHelpFilePath() unless
// the caller has another setting), and the viewer looks for bare names under share/kavintor.
void initialiseApplicationHelp(const QString& path = defaultHelpFilePath());

}  // namespace kavintor::app
