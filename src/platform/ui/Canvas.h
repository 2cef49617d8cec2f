// SPDX-License-Identifier: Apache-2.0
// A drawing surface with the habits of the bitmaps the diagrams were designed on, painted through
// QPainter onto any paint device (a QImage for the screen and printing, an SVG or PDF generator
// for vector output).
//
// What the diagrams rely on, and what this class guarantees:
//   - a pen position: moveTo sets it, lineTo draws from it and leaves it at the line's end, and
//     textOut leaves it at the end of the text (x + text width, y); it can be read and set;
//   - a line with the 1-pixel pen does not paint its last point, so a polyline paints every
//     joint once; the 2-pixel pen has round ends, which do cover the end point;
//   - an ellipse fills with the brush and is outlined with the pen inside its bounding box
//     (left, top) to (right, bottom), the right and bottom edges excluded;
//   - fillRect fills (left, top) to (right, bottom), right and bottom excluded, with the brush
//     and no outline;
//   - text is written with the top-left corner of its box at a pixel, in the font colour on an
//     opaque box of the brush colour as wide as the text's advance and as high as the font;
//   - no antialiasing anywhere, so pixels are repeatable.
// Defaults: black pen 1 pixel wide, solid white brush, black regular text in defaultFont().
//
// A Canvas holds a QPainter on its device for its whole life; the device must outlive it, and
// no other painter may be open on it meanwhile. Needs a QGuiApplication (fonts).
//
// A canvas may also paint through a painter already begun (a printer's page, scaled from the
// drawing's pixels to the printer's dots): the drawing's layout is the same, text stays text and
// lines stay lines, and pen widths count the device's own dots, as a pen on a printer's canvas
// does, so a 1-pixel line prints one dot wide instead of a stretched pixel. A bitmap with a
// device pixel ratio above 1 (a dense screen) takes the same layout in logical pixels, each line
// and letter drawn with the screen's finer pixels.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <optional>
#include <string>
#include <vector>

class QPaintDevice;

namespace kavintor::platform {

// Registers the drawings' font (regular and bold) from the files the setup script installs, once
// per run. A file that is missing or not a font is a clear error (platform::UserError naming the
// file), never a drawing quietly made in another font. Needs a QGuiApplication; the program and
// kavintor-cli call it as they start, and every canvas makes sure of it.
void registerDrawingFonts();

// The same for any font files: each is registered, or UserError names the first that cannot be.
void registerFontFiles(const std::vector<std::string>& paths);

class Canvas {
 public:
  explicit Canvas(QPaintDevice& device);
  // Paints through `painter`, in its coordinates; its state is restored when the canvas goes.
  explicit Canvas(QPainter& painter);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  // Whether painting on the device began; a file-backed device (SVG, PDF) that cannot be opened
  // leaves it false and every drawing call does nothing.
  bool isActive() const { return painter_.isActive(); }
  // Ends painting, which is when a vector device writes its file; false when painting had not
  // begun or the device failed. Drawing calls after it do nothing.
  bool end();

  // A new bitmap of the given size, white all over (32-bit RGB, 96 dpi recorded). With a device
  // pixel ratio above 1 the size is in logical pixels and the bitmap holds that many times more.
  static QImage createBitmap(int width, int height, qreal devicePixelRatio = 1);

  // The drawing surface's font: DejaVu Sans with a character height of 13 pixels, the size the
  // windows were designed around (a 16-pixel line). Loaded from the file installed by the setup
  // script so the choice does not depend on the font configuration; bitmap-style rendering.
  static QFont defaultFont();

  void setPenWidth(int width);
  int penWidth() const { return penWidth_; }
  void setPenColor(const QColor& color);
  QColor penColor() const { return penColor_; }
  void setBrushColor(const QColor& color) { brushColor_ = color; }
  QColor brushColor() const { return brushColor_; }
  void setBold(bool bold);
  bool bold() const { return font_.bold(); }

  void moveTo(int x, int y) { penPos_ = QPoint(x, y); }
  void lineTo(int x, int y);
  QPoint penPos() const { return penPos_; }
  void setPenPos(const QPoint& position) { penPos_ = position; }

  void fillRect(int left, int top, int right, int bottom);
  void ellipse(int left, int top, int right, int bottom);
  void textOut(int x, int y, const QString& text);
  // A finished picture with its top-left corner at `at`, at its logical size.
  void drawImage(QPoint at, const QImage& picture) { painter_.drawImage(at, picture); }

  int textWidth(const QString& text) const;
  int textHeight() const;

 private:
  void applyPen();
  void drawThinLine(QPoint from, QPoint to);

  std::optional<QPainter> ownPainter_;  // empty when painting through a painter begun elsewhere
  QPainter& painter_;
  QFont font_;
  QFontMetrics metrics_;
  QColor penColor_ = Qt::black;
  int penWidth_ = 1;
  QColor brushColor_ = Qt::white;
  QPoint penPos_{0, 0};
  bool pixelExact_;  // a bitmap: 1-pixel lines are rasterised here, not by the paint engine
  bool deviceDots_;  // pen widths in the device's dots (a borrowed, scaled painter)
};

}  // namespace kavintor::platform
