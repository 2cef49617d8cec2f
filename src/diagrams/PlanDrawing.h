// SPDX-License-Identifier: Apache-2.0
// The shadow plan drawing: the current record's obstruction seen from above and the shadow it
// casts on the observer's level at the sun position of the record's date and time.
//
// A drawing runs in two halves so that nothing is created before the record has proved usable:
// preparePlan checks and measures (reading the record, finding the scale), paintPlan draws on a
// device of kPlanImageWidthPx by the client height, running the record's sun calculation between
// the outline and the shadow. drawPlan does both onto a new bitmap; the command-line tool paints
// onto vector devices instead.
#pragma once

#include <QImage>
#include <QSize>
#include <functional>
#include <optional>

#include "diagrams/PlanGeometry.h"
#include "diagrams/PlanState.h"
#include "solar/Site.h"
#include "solar/SolarState.h"
#include "solar/SunModel.h"

namespace kavintor::platform {
class Canvas;
}

namespace kavintor::diagrams {

// The notice for a record without "X1"; the drawing then ends without a further message.
inline constexpr std::string_view kMissingPointsCaption = "Error";
inline constexpr std::string_view kMissingPointsNotice =
    "To draw a shadow diagram you must enter X1, Y1, Z1 etc.";

// Runs the sun calculation of the current record (the main window's calculate command): writes
// "Elevation angle" and "Azimuth angle" into the record and leaves ElevationRad and AzimuthRad in
// the solar state that the drawing reads.
using CalculateSun = std::function<void()>;

// What the first steps of a drawing find out about the record and the window.
struct PlanLayout {
  ObstructionPoints points;
  float maxX = 0;
  PlanFrame frame;
  int heightPx = 0;  // the picture's height: the client height
};

// Checks and measures. A record without "X1" shows kMissingPointsNotice (caption "Error", error
// icon) through the message service and gives nothing: the caller then does nothing further.
// Throws PlanArithmeticError(kDivisionByZeroMessage) when the largest X is 0, and lets column
// errors of the record through; neither the record nor anything else is touched before.
std::optional<PlanLayout> preparePlan(const solar::Site& record, const PlanState& plan,
                                      QSize clientSize);

// Draws axes, axis labels and outline, runs calculate, then draws the shadow from
// sun.ElevationRad and sun.AzimuthRad and the record's corrected wall bearing. The canvas must
// have its defaults. Errors of the calculation or of a pixel out of range abandon the drawing.
// `model` is the one calculate uses: a precise drawing says so in its bottom right corner.
void paintPlan(platform::Canvas& canvas, const PlanLayout& layout, const solar::Site& record,
               const CalculateSun& calculate, const solar::SolarState& sun, char decimalSeparator,
               solar::SunModel model = solar::SunModel::Classic);

// The whole drawing onto a new white bitmap kPlanImageWidthPx wide and clientSize high, with the
// locale's decimal separator. Nothing (after the notice) for a record without "X1".
std::optional<QImage> drawPlan(const solar::Site& record, const PlanState& plan,
                               QSize clientSize, const CalculateSun& calculate,
                               const solar::SolarState& sun = solar::solarState(),
                               solar::SunModel model = solar::SunModel::Classic);

}  // namespace kavintor::diagrams
