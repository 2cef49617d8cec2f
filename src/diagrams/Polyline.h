// SPDX-License-Identifier: Apache-2.0
// An open line through points in order, drawn with the canvas's current pen; it leaves the pen
// at the last point. The chart's and the plan's obstruction outlines are drawn this way.
#pragma once

#include <QPoint>
#include <vector>

namespace kavintor::platform {
class Canvas;
}

namespace kavintor::diagrams {

void drawPolyline(platform::Canvas& canvas, const std::vector<QPoint>& points);

}  // namespace kavintor::diagrams
