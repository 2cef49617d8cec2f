// SPDX-License-Identifier: Apache-2.0
// The sheets of a set of shadow diagrams: the scale chosen, the north point, the scale bar, the
// shadow's corners on the paper, the summary table against the sheets, and the PDF at true
// scale with its fonts embedded.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <numbers>

#include "PdfPrinting.h"
#include "diagrams/ShadowSheetFiles.h"
#include "diagrams/ShadowSheetLayout.h"
#include "diagrams/ShadowSheets.h"
#include "diagrams/ShadowSummary.h"
#include "shading/PlaneShadows.h"
#include "shading/ShadowStudy.h"
#include "solar/Calendar.h"

namespace kavintor::diagrams {
namespace {

using shading::Xy;

// Sydney-like: 34 S, 151 E, standard time of 150 E, the wall facing north, on 21 June.
solar::Site winterSite() {
  solar::Site site;
  site.address = "12 Test Street";
  site.place = {34, "S", 151, "E", 150};
  site.clock.date = solar::encodeDate(2026, 6, 21);
  site.clock.timeEmpty = false;
  site.wall = {0, 0, ""};
  return site;
}

shading::Obstruction block(std::vector<Xy> footprint, double base, double top,
                           shading::ObstructionStatus status) {
  return {"House", status, shading::BlockShape{std::move(footprint), base, top}};
}

TEST(ShadowSheetsTest, TheLargestStandardScaleThatHoldsTheSceneIsChosen) {
  const struct {
    const char* name;
    Paper paper;
    std::optional<int> chosen;
    double up, across;  // the scene's extent, metres
    int scale;
  } cases[] = {
      {"small on A4 at 1:50", Paper::A4, {}, 8, 8, 50},
      {"too large for A4 at 1:50", Paper::A4, {}, 12, 8, 100},
      {"wide on A3", Paper::A3, {}, 20, 140, 500},
      {"chosen smaller than needed", Paper::A4, 1000, 8, 8, 1000},
      {"chosen larger than fits", Paper::A4, 50, 40, 40, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SheetLayout layout =
        layoutSheet(c.paper, c.chosen, {0, 0, c.up, c.across}, shading::LengthUnit::Metre);
    EXPECT_EQ(layout.scale, c.scale);
    EXPECT_DOUBLE_EQ(layout.mmPerUnit, 1000.0 / c.scale);
  }
  EXPECT_EQ(layoutSheet(Paper::A4, {}, {0, 0, 12, 8}, shading::LengthUnit::Foot).scale, 50);
  EXPECT_THROW(layoutSheet(Paper::A4, {}, {0, 0, 100, 300}, shading::LengthUnit::Metre),
               SheetScaleError);
  EXPECT_EQ(parseScale("1:200"), 200);
  EXPECT_THROW(parseScale("1:250"), SheetScaleError);
}

TEST(ShadowSheetsTest, NorthPointTurnsWithTheCorrectedWallBearing) {
  const struct {
    solar::WallFacing wall;
    double angle;  // clockwise from up the sheet
  } cases[] = {
      {{0, 0, ""}, 0},      {{90, 0, ""}, 270},    {{90, 10, "E"}, 260},
      {{90, 10, "W"}, 280}, {{200, 30, "W"}, 190}, {{45, 10, "e"}, 315},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(northPointAngleDeg(c.wall), c.angle, 1e-4)
        << c.wall.bearing << " " << c.wall.magVariation << c.wall.variationSide;
}

TEST(ShadowSheetsTest, ScaleBarIsARoundLengthAtTrueScale) {
  const SheetLayout at100 = layoutSheet(Paper::A4, 100, {0, 0, 1, 1}, shading::LengthUnit::Metre);
  const ScaleBar metres = scaleBar(at100, 50);
  EXPECT_DOUBLE_EQ(metres.length, 5);
  EXPECT_DOUBLE_EQ(metres.lengthMm, 50);
  EXPECT_DOUBLE_EQ(
      scaleBar(layoutSheet(Paper::A4, 500, {0, 0, 1, 1}, shading::LengthUnit::Metre), 50).length,
      20);
  const ScaleBar feet =
      scaleBar(layoutSheet(Paper::A4, 100, {0, 0, 1, 1}, shading::LengthUnit::Foot), 50);
  EXPECT_DOUBLE_EQ(feet.length, 10);
  EXPECT_NEAR(feet.lengthMm, 30.48, 1e-9);
}

TEST(ShadowSheetsTest, ShadowCornersLieAtTheirTruePlacesOnTheSheet) {
  // From -x and +y, 5 up for 3 back and 4 across: the top's corners step (3, -4) on the ground.
  const shading::Vector3 sun{-3 / 5.0L / std::sqrt(2.0L), 4 / 5.0L / std::sqrt(2.0L),
                             1 / std::sqrt(2.0L)};
  const std::vector<Xy> square{{10, -2}, {14, -2}, {14, 2}, {10, 2}};
  const auto shadow = shading::shadowsOnPlane(
      {block(square, 0, 5, shading::ObstructionStatus::Existing)}, 0, sun, 0);
  shading::Scene scene;
  scene.obstructions.push_back(block(square, 0, 5, shading::ObstructionStatus::Existing));
  const SheetLayout layout =
      layoutSheet(Paper::A4, {}, planExtent(winterSite(), scene), shading::LengthUnit::Metre);
  ASSERT_EQ(layout.scale, 100);
  const SheetPoint observer = layout.toSheet({0, 0});
  // At 1:100 a metre is 10 mm: +x up the sheet, +y to the right of the observer.
  const Xy corners[] = {{10, -2}, {13, -6}, {17, -6}, {17, -2}, {14, 2}, {10, 2}};
  ASSERT_EQ(shadow.rings.size(), 1u);
  for (const Xy& expected : corners) {
    const SheetPoint want{observer.x + 10 * expected.y, observer.y - 10 * expected.x};
    bool found = false;
    for (const Xy& p : shadow.rings[0]) {
      const SheetPoint got = layout.toSheet(p);
      found |= std::fabs(got.x - want.x) < 0.1 && std::fabs(got.y - want.y) < 0.1;
    }
    EXPECT_TRUE(found) << expected.x << ", " << expected.y;
  }
}

TEST(ShadowSheetsTest, AreaHalfInAWallsShadowAtNoonIsHalfSunlit) {
  // A long wall 3 high, 10 ahead of a north-facing observer: the winter noon sun stands nearly
  // due north, so the wall's shadow is a strip along it toward the observer, as deep as its
  // top's shadow steps back. A yard reaching twice that depth from the wall is half in shadow.
  const solar::Site site = winterSite();
  shading::Scene scene;
  scene.obstructions.push_back({"Wall", shading::ObstructionStatus::Existing,
                                shading::OutlineShape{{{10, -60, 3}, {10, 60, 3}}, false}});
  shading::ShadowStudyRequest request;
  request.times = {12 * 3600.0L};
  const auto wallOnly = shading::computeShadowStudy(site, scene, request);
  ASSERT_EQ(wallOnly.moments.size(), 1u);
  const double elevation = wallOnly.moments[0].elevationDeg * std::numbers::pi / 180;
  ASSERT_GT(elevation, 0.4);
  double nearest = 10;
  for (const auto& ring : wallOnly.moments[0].proposed.rings)
    for (const Xy& p : ring) nearest = std::min(nearest, p.x);
  const double depth = 10 - nearest;
  EXPECT_NEAR(depth, 3 / std::tan(elevation), 0.05 * 3 / std::tan(elevation));

  scene.areas.push_back({"Yard", {{10 - 2 * depth, -2}, {10, -2}, {10, 2}, {10 - 2 * depth, 2}}});
  const auto study = shading::computeShadowStudy(site, scene, request);
  ASSERT_EQ(study.moments[0].areas.size(), 1u);
  const auto& yard = study.moments[0].areas[0];
  EXPECT_NEAR(yard.area, 8 * depth, 1e-5);
  EXPECT_NEAR(sharePercent(yard.sunlitExisting, yard.area), 50, 0.001);
  EXPECT_NEAR(sharePercent(yard.sunlitProposed, yard.area), 50, 0.001);
  EXPECT_EQ(areaSunText(yard, true), "Sunlit 50 % existing, 50 % proposed");
}

TEST(ShadowSheetsTest, SummaryTableHoldsEachSheetsFigures) {
  const solar::Site site = winterSite();
  shading::Scene scene;
  scene.obstructions.push_back(
      block({{6, -4}, {12, -4}, {12, 4}, {6, 4}}, 0, 6, shading::ObstructionStatus::Existing));
  scene.obstructions.push_back(
      block({{6, 4}, {12, 4}, {12, 9}, {6, 9}}, 0, 9, shading::ObstructionStatus::Proposed));
  scene.areas.push_back({"Garden", {{0, -6}, {5, -6}, {5, 10}, {0, 10}}});
  scene.areas.push_back({"Deck", {{0, 12}, {4, 12}, {4, 16}, {0, 16}}, 0.8});
  shading::ShadowStudyRequest request;
  request.dates = {shading::NamedDate::WinterSolstice, shading::NamedDate::TwentyFirstMarch};
  request.times = {9 * 3600.0L, 12 * 3600.0L, 15 * 3600.0L};
  const auto study = shading::computeShadowStudy(site, scene, request);
  ASSERT_EQ(study.moments.size(), 6u);
  EXPECT_EQ(study.moments[0].dayNumber, static_cast<int>(solar::encodeDate(2026, 6, 21)));
  EXPECT_EQ(study.moments[3].dayNumber, static_cast<int>(solar::encodeDate(2026, 3, 21)));

  const auto rows = summaryRows(study, study.moments[3].dayNumber);
  ASSERT_EQ(rows.size(), 6u);
  for (std::size_t t = 0; t < 3; ++t) {
    // Each moment on its own, as a sheet of one time would be worked out.
    shading::ShadowStudyRequest one = request;
    one.dates = {shading::NamedDate::TwentyFirstMarch};
    one.times = {request.times[t]};
    const auto alone = shading::computeShadowStudy(site, scene, one).moments.at(0);
    for (std::size_t a = 0; a < 2; ++a) {
      const SummaryRow& row = rows[t * 2 + a];
      SCOPED_TRACE(row.area + " at " + std::to_string(t));
      EXPECT_EQ(row.seconds, request.times[t]);
      EXPECT_EQ(row.area, alone.areas[a].name);
      EXPECT_DOUBLE_EQ(row.sunlitExisting, alone.areas[a].sunlitExisting);
      EXPECT_DOUBLE_EQ(row.sunlitProposed, alone.areas[a].sunlitProposed);
      EXPECT_DOUBLE_EQ(row.difference, row.sunlitProposed - row.sunlitExisting);
      EXPECT_DOUBLE_EQ(row.shareProposed, 100 * row.sunlitProposed / row.size);
    }
  }
  // The proposal stands north of the garden, so in winter it takes sun at some hour.
  double lost = 0;
  for (const SummaryRow& row : summaryRows(study)) lost += row.difference;
  EXPECT_LT(lost, -1);
  const std::string csv = shadowStudyCsv(study, shading::LengthUnit::Metre);
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 12);
  EXPECT_NE(csv.find("2026-03-21,12:00,\"Deck\","), std::string::npos) << csv;

  const ShadowSheets sheets = makeShadowSheets(site, scene, study, {});
  // Three plans and a summary for each date.
  ASSERT_EQ(sheets.pages.size(), 8u);
  EXPECT_TRUE(sheets.pages[3].summary);
  EXPECT_TRUE(sheets.pages[7].summary);
  EXPECT_FALSE(sheets.pages[4].summary);
}

TEST(ShadowSheetsTest, LowSunShadowsAreCutAtTheFrame) {
  solar::Site site = winterSite();
  shading::Scene scene;
  scene.obstructions.push_back(
      block({{6, -4}, {12, -4}, {12, 4}, {6, 4}}, 0, 6, shading::ObstructionStatus::Existing));
  shading::ShadowStudyRequest request;
  request.times = {7.5 * 3600.0L, 12 * 3600.0L};
  const auto sheets =
      makeShadowSheets(site, scene, shading::computeShadowStudy(site, scene, request), {});
  ASSERT_EQ(sheets.momentSheets.size(), 2u);
  EXPECT_TRUE(sheets.momentSheets[0].clipped);
  EXPECT_FALSE(sheets.momentSheets[1].clipped);
  const auto frame = sheets.layout.frameRegion();
  EXPECT_NEAR(shading::area(shading::subtract(sheets.momentSheets[0].shadow, frame)), 0, 1e-6);
  EXPECT_GT(shading::area(sheets.momentSheets[0].shadow), 1);
}

// The darkness-weighted middle of the dark run around `from` along a row: sub-pixel exact for
// an antialiased stroke.
double strokeMiddle(const QImage& page, int row, int from, int step) {
  int x = from;
  while (qGray(page.pixel(x, row)) > 100) x += step;
  double sum = 0, weight = 0;
  for (int k = x - 12; k <= x + 12; ++k) {
    const double dark = std::max(0, 128 - qGray(page.pixel(k, row)));
    sum += dark * k, weight += dark;
  }
  return sum / weight;
}

TEST(ShadowSheetsTest, PdfPrintsATenMetreEdgeAtOneToHundredAsTenCentimetres) {
  const solar::Site site = winterSite();
  shading::Scene scene;
  // 10 m across (y from -5 to 5), 4 m deep, standing 10 to 14 ahead of the wall.
  scene.obstructions.push_back(
      block({{10, -5}, {14, -5}, {14, 5}, {10, 5}}, 0, 3, shading::ObstructionStatus::Existing));
  shading::ShadowStudyRequest request;
  request.times = {12 * 3600.0L};
  const auto sheets =
      makeShadowSheets(site, scene, shading::computeShadowStudy(site, scene, request), {{}, 100});
  QTemporaryDir dir;
  const QString pdf = dir.filePath("sheets.pdf");
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(shadowSheetsPdf(sheets));
  file.close();
  EXPECT_TRUE(
      testing_support::runTool("pdfinfo", {pdf})
          .contains(QRegularExpression("Page size: +84[12][.0-9]* x 595[.0-9]* pts \\(A4\\)")));
  // Every font the sheets use travels in the file.
  const QStringList fonts =
      testing_support::runTool("pdffonts", {pdf}).split('\n', Qt::SkipEmptyParts).mid(2);
  ASSERT_FALSE(fonts.isEmpty());
  for (const QString& font : fonts)
    EXPECT_TRUE(font.simplified().contains(" yes ")) << font.toStdString();

  // A strip across the block, 1.5 m inside its near side, at 254 dots per inch: a dot is a
  // tenth of a millimetre of the paper.
  const SheetPoint inside = sheets.layout.toSheet({11.5, 0});
  const int row = static_cast<int>(std::lround(inside.y * 10));
  const QString stem = dir.filePath("strip");
  testing_support::runTool(
      "pdftoppm", {"-r", "254", "-f", "1", "-l", "1", "-x", "0", "-y", QString::number(row - 5),
                   "-W", "2970", "-H", "11", "-png", "-singlefile", pdf, stem});
  const QImage strip = QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(strip.height(), 11);
  const int middle = static_cast<int>(std::lround(inside.x * 10));
  const double left = strokeMiddle(strip, 5, middle - 200, -1);
  const double right = strokeMiddle(strip, 5, middle + 200, 1);
  EXPECT_NEAR((right - left) / 10, 100, 0.1);
  // A dot's middle is half a dot in from its edge.
  EXPECT_NEAR((left + 0.5) / 10, sheets.layout.toSheet({11.5, -5}).x, 0.1);
}

}  // namespace
}  // namespace kavintor::diagrams
