// SPDX-License-Identifier: Apache-2.0
// Where things go on a sheet of shadow diagrams: the paper (A4 or A3 landscape), the drawing
// frame and the title column beside it, the scale (a standard one: the largest that fits the
// scene, or the one chosen), and the mapping from the scene's frame to millimetres on the paper.
// Plain computation, no Qt: the sheets' painting and the tests use the same numbers.
//
// The plan is drawn in the record's frame, as the shadow plan window draws it: +x (out from the
// wall, along its corrected bearing) up the sheet and +y to the right; the north point shows
// where true north lies in that frame. Sheet coordinates are millimetres from the paper's top
// left corner, down the page positive.
#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/errors/UserError.h"
#include "shading/PolygonClipping.h"
#include "shading/Scene.h"
#include "solar/Site.h"

namespace kavintor::diagrams {

enum class Paper { A4, A3 };

// The standard scales offered, largest first: 1:50 to 1:1000.
inline constexpr std::array<int, 5> kStandardScales{50, 100, 200, 500, 1000};

// No standard scale shows the scene on the paper, or a scale that is not a standard one.
class SheetScaleError : public platform::UserError {
 public:
  using platform::UserError::UserError;
};

struct SheetPoint {
  double x = 0, y = 0;  // millimetres from the paper's top left corner
};

struct SheetRect {
  double left = 0, top = 0, width = 0, height = 0;  // millimetres
};

// What the drawing must show whole: the obstructions, the areas, the observer and the wall.
struct PlanExtent {
  double minX = 0, minY = 0, maxX = 0, maxY = 0;  // scene units
};

PlanExtent planExtent(const solar::Site& record, const shading::Scene& scene);

// Metres in one unit of the scene.
double metresPerUnit(shading::LengthUnit unit);

struct SheetLayout {
  Paper paper = Paper::A4;
  double paperWidthMm = 0, paperHeightMm = 0;
  SheetRect frame;                  // the plan
  SheetRect titleColumn;            // title block, north point, scale bar, legend
  int scale = 100;                  // 1:scale
  double mmPerUnit = 0;             // millimetres on the paper per unit of the scene
  double centreX = 0, centreY = 0;  // the scene point at the frame's centre

  SheetPoint toSheet(const shading::Xy& p) const;
  // The part of the scene inside the frame.
  shading::Region frameRegion() const;
};

// "a4" or "a3"; nothing for other text.
std::optional<Paper> parsePaper(const std::string& text);
std::string paperName(Paper paper);  // "A4", "A3"

// "1:200" (one of kStandardScales); throws SheetScaleError otherwise.
int parseScale(const std::string& text);

// The layout for the extent on the paper: at `scale` when given, else at the largest standard
// scale that holds the extent with a margin. Throws SheetScaleError when none does.
SheetLayout layoutSheet(Paper paper, std::optional<int> scale, const PlanExtent& extent,
                        shading::LengthUnit unit);

// Where true north points on the sheet: degrees clockwise from straight up the page.
double northPointAngleDeg(const solar::WallFacing& wall);

// The scale bar: a round length in the scene's unit, in equal divisions.
struct ScaleBar {
  double length = 0;  // scene units
  int divisions = 0;
  double lengthMm = 0;
};

// A bar of 1, 2 or 5 times a power of ten, as long as fits in `roomMm` on the paper.
ScaleBar scaleBar(const SheetLayout& layout, double roomMm);

// The region cut at the frame; `clipped` tells whether anything lay beyond it.
shading::Region clipToFrame(const shading::Region& region, const SheetLayout& layout,
                            bool& clipped);

}  // namespace kavintor::diagrams
