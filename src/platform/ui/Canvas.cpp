#include "platform/ui/Canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPen>
#include <QRect>
#include <algorithm>
#include <cstdlib>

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

void registerFontsOnce() {
  static const bool registered = [] {
    QFontDatabase::addApplicationFont(QString::fromLatin1(kRegularFontFile));
    QFontDatabase::addApplicationFont(QString::fromLatin1(kBoldFontFile));
    return true;
  }();
  (void)registered;
}

}  // namespace

QFont Canvas::defaultFont() {
  registerFontsOnce();
  QFont font(QString::fromLatin1(kFontFamily));
  font.setPixelSize(kFontPixelHeight);
  font.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::NoFontMerging));
  font.setHintingPreference(QFont::PreferFullHinting);
  font.setKerning(false);
  return font;
}

QImage Canvas::createBitmap(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMetre);
  image.setDotsPerMeterY(kDotsPerMetre);
  image.fill(Qt::white);
  return image;
}

Canvas::Canvas(QPaintDevice& device)
    : painter_(&device),
      font_(defaultFont()),
      pixelExact_(device.devType() == QInternal::Image) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, false);
  painter_.setFont(font_);
  applyPen();
}

Canvas::~Canvas() { painter_.end(); }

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
// the minor coordinate rounded to the nearest (halves away from the start). Painted as runs so a
// shallow line costs a few rectangle fills rather than one per pixel.
void Canvas::drawThinLine(QPoint from, QPoint to) {
  const int dx = to.x() - from.x(), dy = to.y() - from.y();
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const int steps = xMajor ? std::abs(dx) : std::abs(dy);
  const int minor = xMajor ? std::abs(dy) : std::abs(dx);
  const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  int runStart = 0, runOffset = 0;
  auto paintRun = [&](int begin, int end, int offset) {
    const int lo = std::min(begin * majorStep, (end - 1) * majorStep);
    const int length = end - begin;
    const QRect run = xMajor ? QRect(from.x() + lo, from.y() + offset * minorStep, length, 1)
                             : QRect(from.x() + offset * minorStep, from.y() + lo, 1, length);
    painter_.fillRect(run, penColor_);
  };
  for (int i = 1; i <= steps; ++i) {
    const int offset = i < steps ? (2 * i * minor + steps) / (2 * steps) : -1;
    if (offset != runOffset) {
      paintRun(runStart, i, runOffset);
      runStart = i;
      runOffset = offset;
    }
  }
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
  const QFontMetrics metrics(font_, painter_.device());
  const int width = metrics.horizontalAdvance(text);
  painter_.fillRect(QRect(x, y, width, metrics.height()), brushColor_);
  painter_.setPen(QPen(Qt::black));
  painter_.drawText(QPoint(x, y + metrics.ascent()), text);
  applyPen();
  penPos_ = QPoint(x + width, y);
}

int Canvas::textWidth(const QString& text) const {
  return QFontMetrics(font_, painter_.device()).horizontalAdvance(text);
}

int Canvas::textHeight() const { return QFontMetrics(font_, painter_.device()).height(); }

}  // namespace kavintor::platform
