// SPDX-License-Identifier: Apache-2.0
// The shadow plan: the current record's obstruction seen from above and the shadow it casts on
// the observer's level at the sun position of the record's date and time.
//
// A plan is made in steps so that nothing is created before the record has proved usable:
// preparePlan checks and measures (the notice for a record without "X1", the scale); computePlan
// works out the axis labels and the outline, runs the record's sun calculation, then works out
// the shadow, all as values; paintPlan draws those values and nothing else, on a device of
// kPlanImageWidthPx by the client height. drawPlan does all of it onto a new bitmap; the
// command-line tool paints the same values onto vector devices.
#pragma once

#include <QImage>
#include <QSize>
#include <functional>
#include <optional>
#include <vector>

#include "diagrams/PlanGeometry.h"
#include "diagrams/PlanLabels.h"
#include "diagrams/PlanState.h"
#include "platform/ui/Painting.h"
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

// Runs the sun calculation of the current record (the main window's calculate command, which
// writes "Elevation angle" and "Azimuth angle" into the record) and returns its quantities; the
// shadow is drawn from their ElevationRad and AzimuthRad.
using CalculateSun = std::function<solar::SolarState()>;

// What the first steps of a drawing find out about the record and the window.
struct PlanLayout {
  ObstructionPoints points;
  float maxX = 0;
  PlanFrame frame;
  int heightPx = 0;                 // the picture's height: the client height
  int widthPx = kPlanImageWidthPx;  // the picture's width: 1000, or the client's when wider
};

// Checks and measures. A record without "X1" shows kMissingPointsNotice (caption "Error", error
// icon) through the message service and gives nothing: the caller then does nothing further.
// Throws PlanArithmeticError(kDivisionByZeroMessage) when the largest X is 0, and lets column
// errors of the record through; neither the record nor anything else is touched before.
std::optional<PlanLayout> preparePlan(const solar::Site& record, const PlanState& plan,
                                      QSize clientSize);

// A shadow point's pixel and, for a corner above the ground, its label.
struct ShadowMark {
  PixelPoint at;
  std::optional<PlanLabel> label;
};

// Everything the plan shows, worked out before anything is drawn.
struct PlanPicture {
  int heightPx = 0;
  int widthPx = kPlanImageWidthPx;
  PlanFrame frame;
  std::vector<PlanLabel> axisLabels;
  std::vector<QPoint> outline;  // point 1, then the line ends
  std::vector<ShadowMark> shadow;
  bool preciseSun = false;  // the bottom right corner says so
};

// Works out the axis labels and the outline, runs calculate, then the shadow from the
// ElevationRad and AzimuthRad it returns and the site's corrected wall bearing. A pixel out of
// range in the outline abandons the plan before the calculation; errors of the calculation or
// of the shadow abandon it after. `model` is the one calculate uses.
PlanPicture computePlan(const PlanLayout& layout, const solar::Site& site,
                        const CalculateSun& calculate, char decimalSeparator,
                        solar::SunModel model = solar::SunModel::Classic);

// Draws the picture's values; the canvas must have its defaults.
void paintPlan(platform::Canvas& canvas, const PlanPicture& picture);

// The picture drawn onto a new white bitmap of its size.
QImage drawPlan(const PlanPicture& picture);

// The picture as a painting, for the plan window to show at its screen's density and print.
platform::Painting planPainting(const PlanPicture& picture);

// The plan of one record for any client size, the sun as the drawing's calculation left it: what
// the plan window draws again as it is sized, without calculating the record again.
using PlanForSize = std::function<platform::Painting(QSize clientSize)>;
PlanForSize planForSize(const solar::Site& record, const PlanState& plan,
                        const solar::SolarState& sun, char decimalSeparator, solar::SunModel model);

// The whole drawing onto a new white bitmap kPlanImageWidthPx wide and clientSize high, with the
// locale's decimal separator. Nothing (after the notice) for a record without "X1".
std::optional<QImage> drawPlan(const solar::Site& record, const PlanState& plan, QSize clientSize,
                               const CalculateSun& calculate,
                               solar::SunModel model = solar::SunModel::Classic);

}  // namespace kavintor::diagrams
