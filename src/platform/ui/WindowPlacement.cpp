// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kavintor::platform {

std::optional<QPoint> placeBeside(const QRect& anchor, QSize frame, const QRect& screen) {
  // Level with the anchor's top, moved up as far as the screen's bottom needs.
  const int top =
      std::max(screen.top(), std::min(anchor.top(), screen.bottom() + 1 - frame.height()));
  if (anchor.right() + 1 + frame.width() <= screen.right() + 1)
    return QPoint(anchor.right() + 1, top);
  if (anchor.left() - frame.width() >= screen.left())
    return QPoint(anchor.left() - frame.width(), top);
  return std::nullopt;
}

void placeBeside(QWidget& window, const QWidget& anchor) {
  const QScreen* screen = anchor.screen();
  if (!screen) return;
  // The window's frame is its own size plus what the window manager adds around it, which the
  // anchor, already framed, shows.
  const QSize border = anchor.frameGeometry().size() - anchor.size();
  const auto corner =
      placeBeside(anchor.frameGeometry(), window.size() + border, screen->availableGeometry());
  if (corner) window.move(*corner);
}

}  // namespace kavintor::platform
