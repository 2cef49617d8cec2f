// SPDX-License-Identifier: Apache-2.0
// Help contexts on menu items, and F1 on a highlighted menu item: the item's help context, or
// else that of the nearest enclosing item that has one, or else 0, handed to requestHelp()
// without running the item's own command.
//
// Controls and windows carry help contexts too. F1 anywhere else asks for the context of the
// control that has the keyboard focus, or else of the nearest control or window around it that
// has one; a dialog without one of its own takes that of the window it belongs to. Where none
// has a context the key is left to the control, as if no help existed.
#pragma once

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace kavintor::platform {

// 0 means the item has no help context.
void setHelpContext(QAction* item, int context);
int helpContext(const QAction* item);

// The context F1 asks for on `item` (may be null: 0).
int resolveHelpContext(const QAction* item);

// The context F1 asks for in an open menu: its highlighted item's, or the menu's own item's
// when nothing is highlighted.
int resolveHelpContext(const QMenu& menu);
int resolveHelpContext(const QMenuBar& bar);

void setHelpContext(QWidget* widget, int context);
// A context that follows what the control shows (a grid's current column, a bar's chosen
// button): asked each time F1 is pressed; 0 passes the question on to what surrounds it.
void setHelpContext(QWidget* widget, std::function<int()> context);
// The context F1 asks for over `widget` (may be null: 0).
int resolveHelpContext(const QWidget* widget);

// Makes F1 on a highlighted item of any menu or menu bar, and over any control, whose key
// presses pass `target` request help. Installing it on the application object covers every menu
// and window of the program; installing it twice on one target does no harm.
void installMenuHelpKey(QObject* target);

}  // namespace kavintor::platform
