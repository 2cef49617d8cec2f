// SPDX-License-Identifier: Apache-2.0
// A control's background colour, as the designed windows give their pictures and labels one.
#pragma once

#include <QColor>
#include <QWidget>

namespace kavintor::platform {

// Fills the widget's background with `colour` from now on.
void setBackground(QWidget& widget, const QColor& colour);

}  // namespace kavintor::platform
