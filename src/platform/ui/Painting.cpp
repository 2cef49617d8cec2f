// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/Painting.h"

#include "platform/ui/Canvas.h"

namespace kavintor::platform {

// Runs a painting's function on a canvas over a new bitmap, and wraps a finished picture as such a
// function; a null picture becomes an empty painting.
QImage paintingImage(const Painting& painting, qreal devicePixelRatio) {
  QImage image =
      Canvas::createBitmap(painting.sizePx.width(), painting.sizePx.height(), devicePixelRatio);
  if (painting.paint) {
    Canvas canvas(image);
    painting.paint(canvas);
  }
  return image;
}

Painting pictureOf(const QImage& picture) {
  if (picture.isNull()) return {};
  // 200 dots at ratio 2 make a layout 100 wide.
  return {picture.deviceIndependentSize().toSize(),
          [picture](Canvas& canvas) { canvas.drawImage(QPoint(0, 0), picture); }};
}

}  // namespace kavintor::platform
