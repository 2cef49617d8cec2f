// SPDX-License-Identifier: Apache-2.0
// The sheets of a set of shadow diagrams, ready to paint: a plan for each date and time, and a
// summary sheet for each date with the shadows of all its times overlaid and the areas' table.
// makeShadowSheets lays the study out on the paper and cuts the shadows at the frame;
// paintShadowSheet draws one sheet and nothing else; ShadowSheetFiles.h writes and prints them.
#pragma once

#include <QPainter>
#include <optional>
#include <string>
#include <vector>

#include "diagrams/ShadowSheetLayout.h"
#include "shading/Scene.h"
#include "shading/ShadowStudy.h"
#include "solar/Site.h"

namespace kavintor::diagrams {

struct ShadowSheetsOptions {
  Paper paper = Paper::A4;
  std::optional<int> scale;  // 1:scale; nothing: the largest standard scale that fits
};

// One moment's shadows as drawn: cut at the frame.
struct MomentSheet {
  std::size_t moment = 0;                      // index into the study's moments
  shading::Region both, additional, returned;  // with the comparison
  shading::Region shadow;                      // the proposed scene's shadow
  shading::Region existingShadow;              // the existing scene's shadow (summary edges)
  bool clipped = false;                        // some shadow lay beyond the frame
};

struct SheetPage {
  bool summary = false;
  std::size_t index = 0;  // into momentSheets, or the day's place in summaryDays
};

struct ShadowSheets {
  SheetLayout layout;
  shading::ShadowStudy study;
  std::string address;
  solar::WallFacing wall;
  shading::LengthUnit unit = shading::LengthUnit::Metre;
  double groundLevel = 0;
  std::vector<shading::Obstruction> obstructions;  // the record's outline first
  std::vector<shading::SceneArea> areas;
  std::vector<MomentSheet> momentSheets;
  std::vector<int> summaryDays;
  std::vector<SheetPage> pages;  // a date's plans, then its summary, date by date
};

// Throws SheetScaleError when no standard scale holds the scene on the paper.
ShadowSheets makeShadowSheets(const solar::Site& record, const shading::Scene& scene,
                              shading::ShadowStudy study, const ShadowSheetsOptions& options);

// Painting is in tenths of a millimetre from the paper's top left corner: the painter's
// transform must map one unit to 0.1 mm of its device.
inline constexpr double kSheetUnitsPerMm = 10;

// Draws page `page` (0-based) of the set on a white page.
void paintShadowSheet(QPainter& painter, const ShadowSheets& sheets, std::size_t page);

// The texts the sheets print, shared with the tests.
std::string sheetTimeText(const shading::ShadowMoment& moment);       // "09:00 standard time"
std::string sheetDateText(int dayNumber);                             // "21 June 2026"
std::string areaSunText(const shading::AreaSun& area, bool compare);  // "Sunlit 50 %"

}  // namespace kavintor::diagrams
