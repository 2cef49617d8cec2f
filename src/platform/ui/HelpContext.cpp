// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/HelpContext.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

#include "platform/ui/HelpRequest.h"

namespace kavintor::platform {
namespace {

constexpr char kHelpContextProperty[] = "kavintorHelpContext";

// Deeper menus than this do not occur; the bound only guards against a menu that contains
// itself.
constexpr int kMaxMenuDepth = 32;

// The item whose submenu holds `item`, if `item` lies in a submenu.
const QAction* enclosingItem(const QAction* item) {
  for (QObject* holder : item->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(holder)) return menu->menuAction();
  }
  return nullptr;
}

// Closes the open menus, as choosing an item would, so the help window is not hidden behind
// them.
void closeOpenMenus() {
  for (int i = 0; i < kMaxMenuDepth; ++i) {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup) return;
    popup->close();
  }
}

class MenuHelpKey : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    int context = 0;
    if (const auto* menu = qobject_cast<QMenu*>(watched)) {
      context = resolveHelpContext(*menu);
    } else if (const auto* bar = qobject_cast<QMenuBar*>(watched)) {
      context = resolveHelpContext(*bar);
    } else {
      return false;
    }
    closeOpenMenus();
    requestHelp(context);
    return true;
  }
};

}  // namespace

void setHelpContext(QAction* item, int context) {
  item->setProperty(kHelpContextProperty, context);
}

int helpContext(const QAction* item) {
  return item ? item->property(kHelpContextProperty).toInt() : 0;
}

int resolveHelpContext(const QAction* item) {
  for (int depth = 0; item && depth < kMaxMenuDepth; ++depth) {
    if (const int context = helpContext(item)) return context;
    item = enclosingItem(item);
  }
  return 0;
}

int resolveHelpContext(const QMenu& menu) {
  const QAction* active = menu.activeAction();
  return resolveHelpContext(active ? active : menu.menuAction());
}

int resolveHelpContext(const QMenuBar& bar) { return resolveHelpContext(bar.activeAction()); }

void installMenuHelpKey(QObject* target) {
  static const char kInstalledProperty[] = "kavintorMenuHelpKey";
  if (target->property(kInstalledProperty).toBool()) return;
  target->installEventFilter(new MenuHelpKey(target));
  target->setProperty(kInstalledProperty, true);
}

}  // namespace kavintor::platform
