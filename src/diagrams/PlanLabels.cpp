// SPDX-License-Identifier: Apache-2.0
// Axis and shadow-point labels of the shadow plan.
#include "diagrams/PlanLabels.h"

#include "platform/data/NumberFormat.h"

namespace kavintor::diagrams {
namespace {

// Decimals of the plan's fixed-format numbers.
constexpr int kLabelDecimals = 1;
// Offsets of the axis labels from the axes, pixels.
constexpr int kAxisLabelGapPx = 5;
constexpr int kXAxisNameRow = 30;
constexpr int kXAxisNameLeftPx = 10;
constexpr int kYAxisNameRightPx = 150;
constexpr int kLeftEdgeLabelCol = 1;
constexpr int kRightEdgeLabelCol = 950;
// Offset of a shadow label's top-left corner from its point, pixels.
constexpr int kShadowLabelLeftPx = 50;
constexpr int kShadowLabelUpPx = 17;

std::string fixed(long double value, char separator) {
  return platform::formatFixed(value, kLabelDecimals, separator);
}

}  // namespace

std::vector<PlanLabel> axisLabels(const PlanFrame& frame, float maxX, char separator, int widthPx) {
  const int x0 = frame.OriginX;
  const int y0 = frame.HalfHeight;
  // A column turns into Y as (column - OriginX) / scale. With OriginX 400, scale 50 and a width of
  // 1000, the left edge reads -8.0 and the right edge 12.0.
  const long double scale = frame.PlanScale;
  return {
      {"0,0 Observer", {x0 + kAxisLabelGapPx, y0 + kAxisLabelGapPx}},
      {platform::formatGeneral(maxX, separator) + ", 0", {x0 + kAxisLabelGapPx, kAxisLabelGapPx}},
      {"+X axis", {x0 - kXAxisNameLeftPx, kXAxisNameRow}},
      {"+Y axis", {x0 + kYAxisNameRightPx, y0 - kAxisLabelGapPx}},
      {"0, " + fixed(-static_cast<long double>(x0) / scale, separator),
       {kLeftEdgeLabelCol, y0 + kAxisLabelGapPx}},
      {"0, " + fixed((static_cast<long double>(widthPx) - x0) / scale, separator),
       {kRightEdgeLabelCol, y0 + kAxisLabelGapPx}},
  };
}

PlanLabel shadowLabel(const ShadowPoint& shadow, const PlanFrame& frame, char separator) {
  const long double scale = frame.PlanScale;
  // Undoes the scaling of shadowPoint, from the unrounded position, so pixel rounding does not
  // reach the printed numbers. With HalfHeight 200 and scale 50, a ShadowRow of 300 reads as X
  // -2.0, behind the observer.
  const std::string text =
      fixed((static_cast<long double>(frame.HalfHeight) - shadow.ShadowRow) / scale, separator) +
      "," + fixed((static_cast<long double>(shadow.ShadowCol) - frame.OriginX) / scale, separator);
  // The point is rounded first and the label offset taken off afterwards, so the label keeps the
  // same distance from the drawn pixel: a ShadowCol of 420.6 becomes 421, and the label starts at
  // 371. Subtracting in long double lets planPixel throw for a result below the integer range,
  // where int arithmetic would overflow.
  const long double col =
      static_cast<long double>(planPixel(shadow.ShadowCol)) - kShadowLabelLeftPx;
  const long double row = static_cast<long double>(planPixel(shadow.ShadowRow)) - kShadowLabelUpPx;
  return {text, {planPixel(col), planPixel(row)}};
}

}  // namespace kavintor::diagrams
