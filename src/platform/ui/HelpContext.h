// SPDX-License-Identifier: Apache-2.0
// Help contexts on menu items, and F1 on a highlighted menu item: the item's help context, or
// else that of the nearest enclosing item that has one, or else 0, handed to requestHelp()
// without running the item's own command.
#pragma once

class QAction;
class QMenu;
class QMenuBar;
class QObject;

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

// Makes F1 on a highlighted item of any menu or menu bar whose key presses pass `target`
// request help. Installing it on the application object covers every menu of the program;
// installing it twice on one target does no harm.
void installMenuHelpKey(QObject* target);

}  // namespace kavintor::platform
