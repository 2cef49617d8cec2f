// SPDX-License-Identifier: Apache-2.0
// Menu items of the help commands for the main window: each carries its caption, its name and
// its context number as help context, so F1 on it opens the topic it would open when chosen.
#pragma once

#include <string_view>

#include "app/HelpCommands.h"

class QAction;
class QMenu;
class QObject;

namespace kavintor::app {

// The item as a QAction (object name = item name, text = caption, help context = context
// number), not yet connected to anything.
QAction* createHelpAction(const HelpItem& item, QObject* parent);

// Appends the Help menu's three items (Overview1, Tutorial1, Tutorial21), each triggering its
// handler. The main window adds About after them.
void addHelpMenuItems(QMenu& helpMenu);

// Fills the pop-up menu: the disabled heading "Help with" (Helpwith1, no help context), then
// the fifteen column topics in order, each triggering its handler.
void addPopupHelpItems(QMenu& popup);

// F1 on a highlighted item of any menu of the program opens its topic (or its enclosing
// item's, or context 0). Call once at start-up.
void installMenuHelpKey();

}  // namespace kavintor::app
