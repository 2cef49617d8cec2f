// SPDX-License-Identifier: Apache-2.0
// The sun's path across the chart for the record's date: the sun's position every quarter of an
// hour from 00:15 to 24:00 standard time, projected like the obstruction, with hour numbers.
//
// The sun model places the sun at each step (shading::SunModel::quarterHours): the classic one
// sets the day up by the first steps of the site calculation with the time of day taken as
// midnight and no daylight offset; the daylight-saving flag only shifts the hour numbers. The
// stepping writes the solar state it is given as it goes; ElevationRad, AzimuthRad, AzimuthDeg
// and DaylightOffset are never touched.
#pragma once

#include <QColor>
#include <QPoint>
#include <optional>
#include <vector>

#include "diagrams/ChartGeometry.h"
#include "shading/SunModel.h"
#include "solar/SolarState.h"

namespace kavintor::platform {
class Canvas;
}

namespace kavintor::diagrams {

// How a drawn step is marked.
enum class StepMark {
  Start,    // the first drawn step of the day: the path starts here, unmarked
  Quarter,  // a small yellow disc
  Hour,     // a larger red disc, and the hour number unless it would sit level with the last
};

struct SunPathStep {
  QPoint at;        // the sun's pixel
  int hour = 0;     // standard-time hour, plus 1 with daylight saving
  int quarter = 0;  // quarter-hours past that hour, 0 to 3
  StepMark mark = StepMark::Start;
  std::optional<QPoint> numberAt;  // top-left corner of the hour number, when one is written
};

// Steps the day from 00:15 to the step numbered 24 (24:00, or 23:00 standard time with daylight
// saving), `sun` placing the sun in `state` at each step, and returns the steps that are drawn:
// sun above the horizon and in front of the wall, and inside the chart (0 < x < 1000, y <= 480).
// A position that cannot be projected (the sun level with the wall, or exactly east or west of a
// wall facing north or south) is not drawn.
std::vector<SunPathStep> traceSunPath(const shading::QuarterHourSun& sun, solar::SolarState& state,
                                      const Wall& wall, float zoom, bool daylightSaving);

// Draws the traced path: lines joining successive steps, the discs in yellow and red with the
// brush returned to `background`, and the hour numbers. Uses the canvas's current pen.
void drawSunPath(platform::Canvas& canvas, const std::vector<SunPathStep>& path,
                 const QColor& background);

}  // namespace kavintor::diagrams
