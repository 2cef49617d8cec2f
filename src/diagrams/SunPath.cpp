// SPDX-License-Identifier: Apache-2.0
#include "diagrams/SunPath.h"

#include <QString>
#include <cmath>

#include "diagrams/ChartState.h"
#include "platform/ui/Canvas.h"
#include "solar/AngleRoutines.h"
#include "solar/Units.h"

namespace kavintor::diagrams {
namespace {

using solar::SolarState;

// A quarter of an hour in days, as this decimal (not exactly 1/96), added to the 32-bit ChartTime.
constexpr long double kQuarterHourDays = 0.01041666666667L;
constexpr long double kQuartersPerDay = 96;
constexpr int kLastHour = 24;
// Half the side of the discs' boxes, pixels.
constexpr int kQuarterDiscHalf = 3;
constexpr int kHourDiscHalf = 5;
// Offsets of an hour number's top-left corner from its point, pixels.
constexpr int kNumberRise = 20;
constexpr int kNumberLeftShift = 10;

// The sun's pixel for the current state, or nothing when it cannot be projected.
std::optional<QPoint> sunPixel(const SolarState& state, const Wall& wall, float zoom) {
  const long double eastOverNorth = state.EastComponent / state.NorthComponent;
  const auto across = toPixel((eastOverNorth - wall.tangent) * (zoom * kTangentScalePx) /
                              (eastOverNorth * wall.tangent + 1));
  const auto rise = toPixel(zoom * kElevationScalePx * solar::arcsineForm(state.SinElevation));
  if (!across || !rise) return std::nullopt;
  return QPoint(kCentreColumnPx + *across, kHorizonRowPx - *rise);
}

float sunAzimuth(const SolarState& state) {
  float azimuth = solar::QuadrantArcTan(static_cast<float>(state.NorthComponent),
                                        static_cast<float>(state.EastComponent));
  if (azimuth < 0) azimuth = static_cast<float>(azimuth + solar::kTwoPi);
  return azimuth;
}

bool isDrawn(const SolarState& state, const Wall& wall, const std::optional<QPoint>& at) {
  return state.SinElevation > 0 && inFrontOfWall(sunAzimuth(state), wall.bearingRad) && at &&
         at->x() > 0 && at->x() < kChartWidthPx && at->y() <= kHorizonRowPx;
}

// Where an hour number goes, judged against the previous full hour: above and to the left when
// the path climbs rightwards or descends leftwards, above and to the right otherwise; none when
// the two are level.
std::optional<QPoint> numberPosition(QPoint at, QPoint previousHour) {
  const int x = at.x(), y = at.y(), y0 = previousHour.y(), x0 = previousHour.x();
  if ((y < y0 && x >= x0) || (y > y0 && x <= x0))
    return QPoint(x - kNumberLeftShift, y - kNumberRise);
  if (y != y0) return QPoint(x, y - kNumberRise);
  return std::nullopt;
}

void drawDisc(platform::Canvas& canvas, QPoint at, int half, const QColor& fill,
              const QColor& background) {
  canvas.setBrushColor(fill);
  canvas.ellipse(at.x() - half, at.y() - half, at.x() + half, at.y() + half);
  canvas.setBrushColor(background);
}

}  // namespace

std::vector<SunPathStep> traceSunPath(const shading::QuarterHourSun& sun, SolarState& state,
                                      const Wall& wall, float zoom, bool daylightSaving) {
  std::vector<SunPathStep> path;
  QPoint previousHour(kChartWidthPx, kHorizonRowPx);
  state.ChartTime = 0;
  for (int hour = 0; hour < kLastHour;) {
    state.ChartTime = static_cast<float>(state.ChartTime + kQuarterHourDays);
    const long long quarters = std::llrintl(state.ChartTime * kQuartersPerDay);
    sun.place(quarters, state);
    const std::optional<QPoint> at = sunPixel(state, wall, zoom);
    hour = static_cast<int>(quarters / 4) + (daylightSaving ? 1 : 0);
    const int quarter = static_cast<int>(quarters % 4);
    if (!isDrawn(state, wall, at)) continue;

    SunPathStep step{*at, hour, quarter, StepMark::Start, std::nullopt};
    if (!path.empty() && quarter != 0) step.mark = StepMark::Quarter;
    if (!path.empty() && quarter == 0) {
      step.mark = StepMark::Hour;
      step.numberAt = numberPosition(*at, previousHour);
      previousHour = *at;
    }
    path.push_back(step);
  }
  return path;
}

void drawSunPath(platform::Canvas& canvas, const std::vector<SunPathStep>& path,
                 const QColor& background) {
  for (const SunPathStep& step : path) {
    const QPoint at = step.at;
    if (step.mark != StepMark::Start) canvas.lineTo(at.x(), at.y());
    if (step.mark == StepMark::Quarter) drawDisc(canvas, at, kQuarterDiscHalf, kYellow, background);
    if (step.mark == StepMark::Hour) {
      drawDisc(canvas, at, kHourDiscHalf, kRed, background);
      if (step.numberAt)
        canvas.textOut(step.numberAt->x(), step.numberAt->y(), QString::number(step.hour));
    }
    canvas.moveTo(at.x(), at.y());
  }
}

}  // namespace kavintor::diagrams
