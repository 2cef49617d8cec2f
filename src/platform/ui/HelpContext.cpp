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

// A changing context, kept as a child of the control it belongs to, so it goes with it. Found
// by its name: the class has no meta-object of its own for findChild to tell it apart by.
constexpr char kContextSourceName[] = "kavintorHelpContextSource";

class HelpContextSource : public QObject {
 public:
  HelpContextSource(QWidget* owner, std::function<int()> context)
      : QObject(owner), context_(std::move(context)) {
    setObjectName(QLatin1String(kContextSourceName));
  }
  int context() const { return context_ ? context_() : 0; }

 private:
  std::function<int()> context_;
};

HelpContextSource* contextSource(const QWidget* widget) {
  return dynamic_cast<HelpContextSource*>(
      widget->findChild<QObject*>(QLatin1String(kContextSourceName), Qt::FindDirectChildrenOnly));
}

int ownContext(const QWidget* widget) {
  if (const HelpContextSource* source = contextSource(widget))
    if (const int context = source->context()) return context;
  return widget->property(kHelpContextProperty).toInt();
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
    } else if (const auto* widget = qobject_cast<QWidget*>(watched)) {
      context = resolveHelpContext(widget);
      if (!context) return false;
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

void setHelpContext(QWidget* widget, int context) {
  widget->setProperty(kHelpContextProperty, context);
}

void setHelpContext(QWidget* widget, std::function<int()> context) {
  delete contextSource(widget);
  new HelpContextSource(widget, std::move(context));
}

// Up through the controls to the window, and on to the window it belongs to.
int resolveHelpContext(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget())
    if (const int context = ownContext(widget)) return context;
  return 0;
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
