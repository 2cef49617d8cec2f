// SPDX-License-Identifier: Apache-2.0
#include "app/HelpMenus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include "platform/ui/HelpContext.h"

namespace kavintor::app {
namespace {

// Builds the help commands' menu actions from the helpItems() table: addItems picks the entries of
// one menu, keeps their table order and connects each action to its plain handler function.
QString qt(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }

void addItems(QMenu& menu, HelpMenu which) {
  for (const HelpItem& item : helpItems()) {
    if (item.menu != which) continue;
    QAction* action = createHelpAction(item, &menu);
    // The function pointer is copied into the lambda, so the connection needs nothing of item
    // later; with the menu as context, it ends when the menu is destroyed.
    QObject::connect(action, &QAction::triggered, &menu, [handler = item.handler] { handler(); });
    menu.addAction(action);
  }
}

}  // namespace

QAction* createHelpAction(const HelpItem& item, QObject* parent) {
  auto* action = new QAction(qt(item.caption), parent);
  action->setObjectName(qt(item.itemName));
  platform::setHelpContext(action, item.context);
  return action;
}

void addHelpMenuItems(QMenu& helpMenu) { addItems(helpMenu, HelpMenu::Help); }

void addPopupHelpItems(QMenu& popup) {
  QAction* heading = popup.addAction("Help with");
  heading->setObjectName("Helpwith1");
  heading->setEnabled(false);
  addItems(popup, HelpMenu::Popup);
}

// qApp is null until the application object exists, so create that first.
void installMenuHelpKey() { platform::installMenuHelpKey(qApp); }

}  // namespace kavintor::app
