// SPDX-License-Identifier: Apache-2.0
// Pixel behaviour of the drawing surface that the diagrams' coordinates depend on.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontInfo>
#include <QSvgGenerator>
#include <string>
#include <vector>

#include "platform/errors/UserError.h"
#include "platform/ui/Canvas.h"

namespace kavintor::platform {
namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kAqua = qRgb(0, 255, 255);
const QRgb kYellow = qRgb(255, 255, 0);

// Every pixel of the image that is not white.
std::vector<QPoint> paintedPixels(const QImage& image) {
  std::vector<QPoint> pixels;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != kWhite) pixels.emplace_back(x, y);
  return pixels;
}

struct LineCase {
  std::string name;
  QPoint from, to;
};

class ThinLineTest : public testing::TestWithParam<LineCase> {};

// A 1-pixel line paints its first point and one pixel per step of the longer axis, and leaves
// out its last point; the pen ends at the last point.
TEST_P(ThinLineTest, PaintsFromStartUpToButExcludingEnd) {
  const LineCase& c = GetParam();
  QImage image = Canvas::createBitmap(40, 40);
  QPoint penAfter;
  {
    Canvas canvas(image);
    canvas.moveTo(c.from.x(), c.from.y());
    canvas.lineTo(c.to.x(), c.to.y());
    penAfter = canvas.penPos();
  }
  EXPECT_EQ(penAfter, c.to);
  EXPECT_EQ(image.pixel(c.from), kBlack);
  EXPECT_EQ(image.pixel(c.to), kWhite);
  const int steps = std::max(std::abs(c.to.x() - c.from.x()), std::abs(c.to.y() - c.from.y()));
  EXPECT_EQ(static_cast<int>(paintedPixels(image).size()), steps);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, ThinLineTest,
    testing::Values(LineCase{"Right", {5, 10}, {30, 10}}, LineCase{"Left", {30, 10}, {5, 10}},
                    LineCase{"Up", {10, 35}, {10, 2}}, LineCase{"Down", {10, 2}, {10, 35}},
                    LineCase{"ShallowDownLeft", {35, 8}, {3, 20}},
                    LineCase{"SteepUpRight", {4, 38}, {15, 1}},
                    LineCase{"Diagonal", {2, 2}, {30, 30}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// Only the part on the bitmap is visited: a line from far away costs no more than its visible part.
TEST(Canvas, LinesFromFarOffTheBitmapPaintOnlyTheirVisiblePart) {
  QImage image = Canvas::createBitmap(40, 40);
  {
    Canvas canvas(image);
    canvas.moveTo(5, 5);
    canvas.lineTo(2000000000, 5);
    canvas.moveTo(-1000000000, -1000000000);
    canvas.lineTo(20, 20);
  }
  const auto painted = paintedPixels(image);
  EXPECT_EQ(painted.size(), 35u + 20u - 1u);  // (5, 5) lies on both
  for (int i = 0; i < 20; ++i) EXPECT_EQ(image.pixel(i, i), kBlack) << i;
  EXPECT_EQ(image.pixel(39, 5), kBlack);
}

// A polyline paints every joint once: each segment starts where the previous one stopped short.
TEST(Canvas, PolylineJointsArePaintedBySuccessiveSegment) {
  QImage image = Canvas::createBitmap(30, 30);
  {
    Canvas canvas(image);
    canvas.moveTo(2, 2);
    canvas.lineTo(12, 2);
    canvas.lineTo(12, 8);
    canvas.lineTo(2, 12);
  }
  EXPECT_EQ(image.pixel(12, 2), kBlack);
  EXPECT_EQ(image.pixel(12, 8), kBlack);
  EXPECT_EQ(image.pixel(2, 12), kWhite);
  EXPECT_EQ(image.pixel(3, 12), kBlack);
  EXPECT_EQ(paintedPixels(image).size(), 10u + 6u + 10u);
}

TEST(Canvas, TwoPixelPenCoversTheEndPointAndIsTwoWide) {
  QImage image = Canvas::createBitmap(30, 30);
  {
    Canvas canvas(image);
    canvas.setPenWidth(2);
    canvas.moveTo(5, 10);
    canvas.lineTo(20, 10);
  }
  int rowsPainted = 0;
  for (int y = 0; y < 30; ++y) rowsPainted += image.pixel(12, y) == kBlack;
  EXPECT_EQ(rowsPainted, 2);
  EXPECT_EQ(image.pixel(20, 10), kBlack);
  EXPECT_EQ(image.pixel(23, 10), kWhite);
}

// The bounding box's right and bottom edges are excluded; the brush fills the inside.
TEST(Canvas, EllipseStaysInsideItsHalfOpenBox) {
  QImage image = Canvas::createBitmap(30, 30);
  QPoint penAfter;
  {
    Canvas canvas(image);
    canvas.moveTo(1, 1);
    canvas.setBrushColor(QColor(kYellow));
    canvas.ellipse(7, 7, 13, 13);
    penAfter = canvas.penPos();
  }
  EXPECT_EQ(penAfter, QPoint(1, 1));
  int minX = 99, minY = 99, maxX = -1, maxY = -1;
  for (const QPoint& p : paintedPixels(image)) {
    minX = std::min(minX, p.x()), maxX = std::max(maxX, p.x());
    minY = std::min(minY, p.y()), maxY = std::max(maxY, p.y());
  }
  EXPECT_EQ(QRect(QPoint(minX, minY), QPoint(maxX, maxY)), QRect(7, 7, 6, 6));
  EXPECT_EQ(image.pixel(9, 9), kYellow);
  EXPECT_EQ(image.pixel(7, 9), kBlack);   // outline on the left edge
  EXPECT_EQ(image.pixel(12, 9), kBlack);  // and on the last column inside the box
}

TEST(Canvas, FillRectExcludesRightAndBottomAndDrawsNoOutline) {
  QImage image = Canvas::createBitmap(20, 20);
  {
    Canvas canvas(image);
    canvas.setBrushColor(QColor(kAqua));
    canvas.fillRect(2, 3, 12, 8);
  }
  const auto painted = paintedPixels(image);
  EXPECT_EQ(painted.size(), 50u);
  for (const QPoint& p : painted) EXPECT_EQ(image.pixel(p), kAqua);
  EXPECT_EQ(image.pixel(2, 3), kAqua);
  EXPECT_EQ(image.pixel(11, 7), kAqua);
}

// Text sits with its box's top-left corner at the given pixel, on an opaque box of the brush
// colour, and leaves the pen at the end of the text on the same row.
TEST(Canvas, TextBoxStartsAtItsPixelOnTheBrushAndMovesThePen) {
  QImage image = Canvas::createBitmap(100, 40);
  QPoint penAfter;
  int width = 0, height = 0;
  {
    Canvas canvas(image);
    canvas.setBrushColor(QColor(kAqua));
    width = canvas.textWidth("Elevation");
    height = canvas.textHeight();
    canvas.textOut(10, 5, "Elevation");
    penAfter = canvas.penPos();
  }
  EXPECT_EQ(penAfter, QPoint(10 + width, 5));
  EXPECT_GT(width, 40);
  EXPECT_GE(height, 14);
  EXPECT_LE(height, 16);
  int ink = 0;
  for (const QPoint& p : paintedPixels(image)) {
    EXPECT_TRUE(QRect(10, 5, width, height).contains(p)) << p.x() << "," << p.y();
    ink += image.pixel(p) == kBlack;
    EXPECT_TRUE(image.pixel(p) == kBlack || image.pixel(p) == kAqua);
  }
  EXPECT_EQ(image.pixel(10, 5), kAqua);
  EXPECT_EQ(image.pixel(10 + width - 1, 5 + height - 1), kAqua);
  EXPECT_GT(ink, 30);
}

TEST(Canvas, BoldTextIsHeavierAndTheFontIsFixed) {
  auto inkOf = [](bool bold) {
    QImage image = Canvas::createBitmap(100, 20);
    {
      Canvas canvas(image);
      canvas.setBold(bold);
      canvas.textOut(0, 0, "12.5,3.0");
    }
    return paintedPixels(image).size();
  };
  EXPECT_GT(inkOf(true), inkOf(false));
  const QFontInfo info(Canvas::defaultFont());
  EXPECT_EQ(info.family(), "DejaVu Sans");
  EXPECT_EQ(info.pixelSize(), 13);
}

// A font file that is not there stops with its name, rather than letting every drawing fall back
// to whatever font the system offers.
TEST(Canvas, AMissingFontFileIsAnErrorNamingIt) {
  try {
    registerFontFiles({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                       "/nonexistent/fonts/DejaVuSans-Bold.ttf"});
    FAIL() << "no error";
  } catch (const UserError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/fonts/DejaVuSans-Bold.ttf"),
              std::string::npos)
        << e.what();
  }
  EXPECT_NO_THROW(registerDrawingFonts());
}

TEST(Canvas, PenPositionCanBeSavedAndRestoredAroundText) {
  QImage image = Canvas::createBitmap(100, 40);
  {
    Canvas canvas(image);
    canvas.moveTo(5, 30);
    const QPoint saved = canvas.penPos();
    canvas.textOut(40, 2, "1.0,2.0");
    canvas.setPenPos(saved);
    canvas.lineTo(25, 30);
  }
  EXPECT_EQ(image.pixel(5, 30), kBlack);
  EXPECT_EQ(image.pixel(24, 30), kBlack);
}

// The same calls draw vectors on a vector device.
TEST(Canvas, DrawsVectorsOnAnSvgGenerator) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(100, 50));
  {
    Canvas canvas(svg);
    canvas.moveTo(0, 0);
    canvas.lineTo(50, 25);
    canvas.setBrushColor(Qt::red);
    canvas.ellipse(10, 10, 20, 20);
    canvas.textOut(5, 5, "24");
  }
  const QByteArray text = buffer.data();
  EXPECT_TRUE(text.contains("<polyline") || text.contains("<path") || text.contains("<line"));
  EXPECT_TRUE(text.contains("24"));
}

}  // namespace
}  // namespace kavintor::platform
