// SPDX-License-Identifier: Apache-2.0
#include "diagrams/Polyline.h"

#include "platform/ui/Canvas.h"

namespace kavintor::diagrams {

// Joins the points in order: the first only places the pen and each later one draws to it, so an
// empty list or a single point draws no line.
void drawPolyline(platform::Canvas& canvas, const std::vector<QPoint>& points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i == 0)
      canvas.moveTo(points[i].x(), points[i].y());
    else
      canvas.lineTo(points[i].x(), points[i].y());
  }
}

}  // namespace kavintor::diagrams
