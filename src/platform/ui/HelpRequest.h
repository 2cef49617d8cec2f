// SPDX-License-Identifier: Apache-2.0
// Which help file a help request uses, and the request itself: the active window's own help
// file when it names one, otherwise the application's help file.
#pragma once

#include <QString>

class QWidget;

namespace kavintor::platform {

// The application's help file: a path or a bare name. Empty until the program sets it.
QString applicationHelpFile();
void setApplicationHelpFile(const QString& file);

// A window's own help file; empty text means the window names none.
void setWindowHelpFile(QWidget* window, const QString& file);
QString windowHelpFile(const QWidget* window);

// The file a request from `activeWindow` (may be null) goes to.
QString helpFileFor(const QWidget* activeWindow);

// Asks the help service for the topic of `context`, in the file for the active window.
void requestHelp(int context);

}  // namespace kavintor::platform
