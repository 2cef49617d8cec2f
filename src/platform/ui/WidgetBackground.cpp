// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/WidgetBackground.h"

#include <QPalette>

namespace kavintor::platform {

// Sets the palette's Window colour and turns on automatic filling, without which a child widget
// would not paint it.
void setBackground(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, colour);
  widget.setPalette(palette);
  widget.setAutoFillBackground(true);
}

}  // namespace kavintor::platform
