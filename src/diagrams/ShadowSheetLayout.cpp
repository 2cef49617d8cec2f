// SPDX-License-Identifier: Apache-2.0
#include "diagrams/ShadowSheetLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shading/PlaneShadows.h"
#include "shading/SiteGeometry.h"
#include "solar/Units.h"

namespace kavintor::diagrams {
namespace {

// Fits a scene onto an A3 or A4 landscape sheet and converts between the two. planExtent measures
// the scene, and layoutSheet centres that extent in the frame and settles the scale. The
// SheetLayout it returns is what toSheet, frameRegion, clipToFrame and scaleBar work from. Scene
// points are in the record's length unit with x running up the sheet and y across it; sheet
// positions are millimetres from the top left corner.
constexpr double kMarginMm = 10;       // paper edge to frame and title column
constexpr double kTitleColumnMm = 90;  // width of the title column
constexpr double kGapMm = 5;           // between the frame and the title column
constexpr double kPaddingMm = 8;       // kept free inside the frame around the scene
// Half the length of the wall drawn through the observer, scene units.
constexpr double kWallHalfLength = 1;

// Starts inside out, the minima at +infinity and the maxima at -infinity, so the first point added
// sets all four. The maxima are initialised from minX, which must stay declared before them.
struct Bounds {
  double minX = std::numeric_limits<double>::infinity(), minY = minX;
  double maxX = -minX, maxY = -minX;
  void add(double x, double y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
};

// A tree counts as the square around its crown. A shape of another kind adds nothing.
void addShape(const shading::ObstructionShape& shape, Bounds& b) {
  if (const auto* outline = std::get_if<shading::OutlineShape>(&shape)) {
    for (const auto& p : outline->corners) b.add(p.x, p.y);
  } else if (const auto* block = std::get_if<shading::BlockShape>(&shape)) {
    for (const auto& p : block->footprint) b.add(p.x, p.y);
  } else if (const auto* tree = std::get_if<shading::TreeShape>(&shape)) {
    b.add(tree->at.x - tree->crownRadius, tree->at.y - tree->crownRadius);
    b.add(tree->at.x + tree->crownRadius, tree->at.y + tree->crownRadius);
  }
}

}  // namespace

double metresPerUnit(shading::LengthUnit unit) {
  return unit == shading::LengthUnit::Foot ? 0.3048 : 1.0;
}

// The wall's two ends go in first, so the extent is never empty: with no obstructions and no areas
// it is 0 to 0 in x and -1 to 1 in y. Shadows are not measured and may reach beyond the frame,
// where clipToFrame cuts them.
PlanExtent planExtent(const solar::Site& record, const shading::Scene& scene) {
  Bounds b;
  b.add(0, -kWallHalfLength);
  b.add(0, kWallHalfLength);
  for (const auto& o : shading::recordObstructions(record)) addShape(o.shape, b);
  for (const auto& o : scene.obstructions) addShape(o.shape, b);
  for (const auto& a : scene.areas)
    for (const auto& p : a.polygon) b.add(p.x, p.y);
  return {b.minX, b.minY, b.maxX, b.maxY};
}

// Subtracts x because sheet positions grow downwards. On A4 the frame's middle is (101, 105); at
// 1:200 in metres (5 mm a unit) a point 4 units up and 2 across from the centre lands at (111,
// 85).
SheetPoint SheetLayout::toSheet(const shading::Xy& p) const {
  return {frame.left + frame.width / 2 + (p.y - centreY) * mmPerUnit,
          frame.top + frame.height / 2 - (p.x - centreX) * mmPerUnit};
}

// The reverse of toSheet for the frame's edges: half the frame's height becomes a range of x, half
// its width a range of y. A4 at 1:200 in metres reaches 19 units up and down and 18.2 to each
// side.
shading::Region SheetLayout::frameRegion() const {
  const double halfUp = frame.height / 2 / mmPerUnit, halfAcross = frame.width / 2 / mmPerUnit;
  return shading::rectangle(centreX - halfUp, centreY - halfAcross, centreX + halfUp,
                            centreY + halfAcross);
}

std::optional<Paper> parsePaper(const std::string& text) {
  if (text == "a4" || text == "A4") return Paper::A4;
  if (text == "a3" || text == "A3") return Paper::A3;
  return std::nullopt;
}

std::string paperName(Paper paper) { return paper == Paper::A3 ? "A3" : "A4"; }

// Accepts only the exact text, such as "1:200", without spaces. The message repeats at most 40
// characters of what was given.
int parseScale(const std::string& text) {
  for (const int scale : kStandardScales)
    if (text == "1:" + std::to_string(scale)) return scale;
  throw SheetScaleError("'" + text.substr(0, 40) +
                        "' is not one of the scales 1:50, 1:100, 1:200, 1:500 and 1:1000");
}

SheetLayout layoutSheet(Paper paper, std::optional<int> scale, const PlanExtent& extent,
                        shading::LengthUnit unit) {
  SheetLayout layout;
  layout.paper = paper;
  layout.paperWidthMm = paper == Paper::A3 ? 420 : 297;
  layout.paperHeightMm = paper == Paper::A3 ? 297 : 210;
  layout.titleColumn = {layout.paperWidthMm - kMarginMm - kTitleColumnMm, kMarginMm, kTitleColumnMm,
                        layout.paperHeightMm - 2 * kMarginMm};
  layout.frame = {kMarginMm, kMarginMm, layout.titleColumn.left - kGapMm - kMarginMm,
                  layout.paperHeightMm - 2 * kMarginMm};
  layout.centreX = (extent.minX + extent.maxX) / 2;
  layout.centreY = (extent.minY + extent.maxY) / 2;
  // Up the sheet runs x, across it y.
  const double upMetres = (extent.maxX - extent.minX) * metresPerUnit(unit);
  const double acrossMetres = (extent.maxY - extent.minY) * metresPerUnit(unit);
  // On A4 174 by 166 mm are free inside the padding. A scene 30 m up by 20 m across needs 300 mm
  // at 1:100 and is refused; at 1:200 it needs 150 by 100 mm and fits.
  const auto fits = [&](int s) {
    return upMetres * 1000 / s <= layout.frame.height - 2 * kPaddingMm &&
           acrossMetres * 1000 / s <= layout.frame.width - 2 * kPaddingMm;
  };
  if (scale) {
    // A chosen scale is taken without testing the fit, so the scene may run past the frame.
    layout.scale = *scale;
  } else {
    // Takes the first scale that fits, so the order of kStandardScales decides which one is
    // chosen.
    const auto found = std::find_if(kStandardScales.begin(), kStandardScales.end(), fits);
    if (found == kStandardScales.end())
      throw SheetScaleError("The scene, " + std::to_string(std::lround(upMetres)) + " m by " +
                            std::to_string(std::lround(acrossMetres)) + " m, does not fit " +
                            paperName(paper) + " at 1:1000");
    layout.scale = *found;
  }
  // Needs the settled scale, so it comes last: at 1:200 a metre is 5 mm on the sheet and a foot
  // 1.524 mm.
  layout.mmPerUnit = metresPerUnit(unit) * 1000 / layout.scale;
  return layout;
}

double northPointAngleDeg(const solar::WallFacing& wall) {
  // Up the sheet is the corrected bearing, so north lies that far anticlockwise of it.
  const double bearing =
      static_cast<double>(shading::correctedWallBearingRad(wall)) * 180 / std::numbers::pi;
  // fmod keeps the sign of its first argument, so a turn is added to a negative result: a bearing
  // of 30 degrees gives -30 and then 330.
  const double angle = std::fmod(-bearing, 360.0);
  return angle < 0 ? angle + 360 : angle;
}

// Picks the longest length of 1, 2 or 5 times a power of ten that fits roomMm, which must be above
// zero for the logarithm. With 60 mm at 2 mm a unit at most 30 units fit: 10 is the power, 50 is
// too long, 20 fits, and the bar is 40 mm long.
ScaleBar scaleBar(const SheetLayout& layout, double roomMm) {
  const double most = roomMm / layout.mmPerUnit;
  double length = std::pow(10.0, std::floor(std::log10(most)));
  for (const double step : {5.0, 2.0})
    if (length * step <= most) {
      length *= step;
      break;
    }
  // The first digit of the length. The tiny addition keeps a logarithm that falls just short of a
  // whole number from being rounded down to the next lower power.
  const double leading = length / std::pow(10.0, std::floor(std::log10(length) + 1e-9));
  // Keeps the divisions round: 20 splits into 4 of 5, while 10 splits into 5 of 2 and 50 into 5 of
  // 10.
  const int divisions = std::lround(leading) == 2 ? 4 : 5;
  return {length, divisions, length * layout.mmPerUnit};
}

// Only ever sets `clipped`, never clears it, so one flag can gather several regions and the caller
// must start it at false. Looking at the corners is enough because the frame is a rectangle: a
// region with every corner inside lies wholly inside.
shading::Region clipToFrame(const shading::Region& region, const SheetLayout& layout,
                            bool& clipped) {
  const shading::Region frame = layout.frameRegion();
  const auto& box = frame.rings.front();
  for (const auto& ring : region.rings)
    for (const auto& p : ring)
      if (p.x < box[0].x || p.x > box[2].x || p.y < box[0].y || p.y > box[2].y) clipped = true;
  return shading::intersect(region, frame);
}

}  // namespace kavintor::diagrams
