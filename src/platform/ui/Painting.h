// SPDX-License-Identifier: Apache-2.0
// A drawing kept as what paints it rather than as pixels: a window shows it at its screen's
// density and a printer paints it at its own resolution, both from the same layout, in pixels
// as the drawing was designed at 96 per inch.
#pragma once

#include <QImage>
#include <QSize>
#include <functional>

namespace kavintor::platform {

class Canvas;

struct Painting {
  QSize sizePx;                        // the layout's size
  std::function<void(Canvas&)> paint;  // paints everything, on a white canvas of that size
  bool empty() const { return !paint; }
};

// The painting on a new white bitmap of its size in logical pixels at `devicePixelRatio`: at 1,
// exactly the bitmap the drawing has always made.
QImage paintingImage(const Painting& painting, qreal devicePixelRatio = 1);

// A finished picture as a painting (a picture from elsewhere, such as a test's): painted as it is,
// stretched to the layout on a printer.
Painting pictureOf(const QImage& picture);

}  // namespace kavintor::platform
