// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/Canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPen>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/errors/UserError.h"

namespace kavintor::platform {
namespace {

// The font files the setup script installs (package fonts-dejavu-core).
constexpr const char* kRegularFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kFontFamily = "DejaVu Sans";
// Character height of the surface's font, pixels: 8 points at the 120 dpi the windows were
// designed for.
constexpr int kFontPixelHeight = 13;
// 96 dots per inch in dots per metre, recorded in new bitmaps.
constexpr int kDotsPerMetre = 3780;

}  // namespace

void registerFontFiles(const std::vector<std::string>& paths) {
  for (const std::string& path : paths)
    if (QFontDatabase::addApplicationFont(QString::fromStdString(path)) < 0)
      throw UserError("Cannot load the drawings' font " + path +
                      ": the program's installation is incomplete");
}

void registerDrawingFonts() {
  static bool registered = false;
  if (registered) return;
  registerFontFiles({kRegularFontFile, kBoldFontFile});
  registered = true;
}

QFont Canvas::defaultFont() {
  registerDrawingFonts();
  QFont font(QString::fromLatin1(kFontFamily));
  font.setPixelSize(kFontPixelHeight);
  font.setStyleStrategy(
      static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoFontMerging));
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setKerning(false);
  return font;
}

QImage Canvas::createBitmap(int width, int height, qreal devicePixelRatio) {
  QImage image(static_cast<int>(std::ceil(width * devicePixelRatio)),
               static_cast<int>(std::ceil(height * devicePixelRatio)), QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMetre);
  image.setDotsPerMeterY(kDotsPerMetre);
  image.setDevicePixelRatio(devicePixelRatio);
  image.fill(Qt::white);
  return image;
}

namespace {

// The text measures of the drawings' layout: those of a plain bitmap at 96 dpi, whatever the
// device, so that a denser bitmap or a printer keeps every text box where the screen has it.
QFontMetrics layoutMetrics(const QFont& font) {
  static const QImage reference = Canvas::createBitmap(1, 1);
  return QFontMetrics(font, &reference);
}

bool plainBitmap(const QPaintDevice& device) {
  return device.devType() == QInternal::Image && device.devicePixelRatioF() == 1;
}

}  // namespace

Canvas::Canvas(QPaintDevice& device)
    : ownPainter_(std::in_place, &device),
      painter_(*ownPainter_),
      font_(defaultFont()),
      metrics_(plainBitmap(device) ? QFontMetrics(font_, &device) : layoutMetrics(font_)),
      pixelExact_(device.devType() == QInternal::Image),
      deviceDots_(false) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  painter_.setFont(font_);
  applyPen();
}

Canvas::Canvas(QPainter& painter)
    : painter_(painter),
      font_(defaultFont()),
      metrics_(layoutMetrics(font_)),
      pixelExact_(false),
      deviceDots_(true) {
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  painter_.setFont(font_);
  applyPen();
}

Canvas::~Canvas() {
  if (ownPainter_) {
    if (painter_.isActive()) painter_.end();
  } else if (painter_.isActive()) {
    painter_.restore();
  }
}

bool Canvas::end() {
  if (!ownPainter_) return painter_.isActive();
  return painter_.isActive() && painter_.end();
}

void Canvas::setPenWidth(int width) {
  penWidth_ = width;
  applyPen();
}

void Canvas::setPenColor(const QColor& color) {
  penColor_ = color;
  applyPen();
}

void Canvas::setBold(bool bold) {
  font_.setBold(bold);
  painter_.setFont(font_);
  metrics_ = ownPainter_ && plainBitmap(*painter_.device()) ? QFontMetrics(font_, painter_.device())
                                                            : layoutMetrics(font_);
}

// Wider pens are round-ended and round-joined. On bitmaps the 1-pixel line is rasterised by
// drawThinLine; the flat cap makes vector output end where the bitmap's line ends.
void Canvas::applyPen() {
  QPen pen(penColor_);
  if (penWidth_ <= 1) {
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
  } else {
    pen.setWidth(penWidth_);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  pen.setCosmetic(deviceDots_);
  painter_.setPen(pen);
}

void Canvas::lineTo(int x, int y) {
  const QPoint end(x, y);
  if (end != penPos_) {
    if (pixelExact_ && penWidth_ <= 1)
      drawThinLine(penPos_, end);
    else
      painter_.drawLine(penPos_, end);
  }
  penPos_ = end;
}

// Bresenham's line from `from` up to but excluding `to`: along the major axis every pixel once,
// the minor coordinate rounded to the nearest (halves away from the start). Only the steps whose
// major coordinate falls on the device are visited, so a line running far off it costs nothing;
// they are painted as runs, a few rectangle fills rather than one per pixel.
void Canvas::drawThinLine(QPoint from, QPoint to) {
  const long long dx = to.x() - static_cast<long long>(from.x());
  const long long dy = to.y() - static_cast<long long>(from.y());
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long steps = xMajor ? std::llabs(dx) : std::llabs(dy);
  const long long minor = xMajor ? std::llabs(dy) : std::llabs(dx);
  const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const long long start = xMajor ? from.x() : from.y();
  // A dense bitmap holds more device pixels than the drawing's logical ones.
  const QPaintDevice& device = *painter_.device();
  const qreal ratio = device.devicePixelRatioF();
  const long long extent =
      static_cast<long long>(std::ceil((xMajor ? device.width() : device.height()) / ratio));
  // Steps i with 0 <= start + i * majorStep < extent.
  const long long first = std::max(0LL, majorStep > 0 ? -start : start - extent + 1);
  const long long last = std::min(steps, majorStep > 0 ? extent - start : start + 1);
  // 128-bit, so that lines between any two int coordinates cannot overflow.
  auto offsetAt = [&](long long i) {
    return static_cast<long long>((__int128{2} * i * minor + steps) / (__int128{2} * steps));
  };
  auto paintRun = [&](long long begin, long long end, long long offset) {
    const long long lo = std::min(begin * majorStep, (end - 1) * majorStep);
    const int length = static_cast<int>(end - begin);
    const int major = static_cast<int>(start + lo);
    const int across = static_cast<int>((xMajor ? from.y() : from.x()) + offset * minorStep);
    painter_.fillRect(xMajor ? QRect(major, across, length, 1) : QRect(across, major, 1, length),
                      penColor_);
  };
  if (first >= last) return;
  long long runStart = first, runOffset = offsetAt(first);
  for (long long i = first + 1; i < last; ++i) {
    const long long offset = offsetAt(i);
    if (offset == runOffset) continue;
    paintRun(runStart, i, runOffset);
    runStart = i;
    runOffset = offset;
  }
  paintRun(runStart, last, runOffset);
}

void Canvas::fillRect(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  painter_.fillRect(QRect(left, top, right - left, bottom - top), brushColor_);
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
  painter_.setBrush(brushColor_);
  painter_.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
  painter_.setBrush(Qt::NoBrush);
}

void Canvas::textOut(int x, int y, const QString& text) {
  const int width = metrics_.horizontalAdvance(text);
  painter_.fillRect(QRect(x, y, width, metrics_.height()), brushColor_);
  painter_.setPen(QPen(Qt::black));
  painter_.drawText(QPoint(x, y + metrics_.ascent()), text);
  applyPen();
  penPos_ = QPoint(x + width, y);
}

int Canvas::textWidth(const QString& text) const { return metrics_.horizontalAdvance(text); }

int Canvas::textHeight() const { return metrics_.height(); }

}  // namespace kavintor::platform
