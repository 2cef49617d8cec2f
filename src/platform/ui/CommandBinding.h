// SPDX-License-Identifier: Apache-2.0
// Binds a window's handler to a button click or a menu choice so that it runs as a command:
// a failure abandons it and shows the error box (see ErrorBox.h), and the program goes on.
#pragma once

#include <QAbstractButton>
#include <QAction>

#include "platform/ui/ErrorBox.h"

namespace kavintor::platform {

template <typename Window>
void bindCommand(QAbstractButton* button, Window* window, void (Window::*handler)()) {
  QObject::connect(button, &QAbstractButton::clicked, window,
                   [window, handler] { runCommand([&] { (window->*handler)(); }); });
}

template <typename Window>
void bindCommand(QAction* item, Window* window, void (Window::*handler)()) {
  QObject::connect(item, &QAction::triggered, window,
                   [window, handler] { runCommand([&] { (window->*handler)(); }); });
}

}  // namespace kavintor::platform
