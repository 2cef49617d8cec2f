// SPDX-License-Identifier: Apache-2.0
// Placing a window beside another as it opens, so that it does not cover it: to the right when
// the screen has room, else to the left, top edges level; where neither side has room the window
// keeps its own place.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QWidget;

namespace kavintor::platform {

// The top-left corner for a window whose frame is `frame` big beside `anchor` (a frame) within
// `screen` (the screen's available area); nothing when neither side has room.
std::optional<QPoint> placeBeside(const QRect& anchor, QSize frame, const QRect& screen);

// Moves `window` beside `anchor` on the anchor's screen, when there is room.
void placeBeside(QWidget& window, const QWidget& anchor);

}  // namespace kavintor::platform
