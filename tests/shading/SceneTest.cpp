// SPDX-License-Identifier: Apache-2.0
// The scene's JSON form reads back what it prints, and every bad input is refused naming the item
// and the value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shading/SceneCheck.h"
#include "shading/SceneError.h"
#include "shading/SceneJson.h"

namespace kavintor::shading {
namespace {

// Holds each kind of obstruction, and beside items with optional keys it keeps items without them:
// Birch has no status, half height or leaf months, Roof no facing or room, Patio no height or
// spacing. The tests below find items by position, so a new item goes at the end of its list.
const char* const kFullScene = R"({"unit": "ft", "groundLevel": -4.5,
 "obstructions": [
   {"name": "Garage", "status": "existing", "kind": "block",
    "footprint": [[3, -2], [9, -2], [9, 4], [3, 4]], "base": -4.5, "top": 3.2},
   {"name": "Extension", "status": "proposed", "kind": "outline",
    "corners": [[2, 5, 1.5], [6.25, 5, 2.5], [-1, 7, 0.1]], "closed": true},
   {"name": "Oak", "status": "removed", "kind": "tree", "at": [12, -6], "crownCentre": 7,
    "crownRadius": 3.5, "crownHalfHeight": 4, "transmission": {"leafOn": 0.2, "leafOff": 0.6},
    "leafOnMonths": [11, 4]},
   {"name": "Birch", "kind": "tree", "at": [1e-7, 0.1], "crownCentre": 5, "crownRadius": 2,
    "transmission": {"leafOn": 0, "leafOff": 1}},
   {"name": "Hills", "status": "existing", "kind": "horizon",
    "profile": [[0, 2.5], [90.5, -3], [270, 12.125]]}],
 "points": [{"name": "Living room window", "at": [0.3, 1.2, 0], "facing": 180, "room": "Living"},
            {"name": "Roof", "at": [0, 0, 5]}],
 "areas": [{"name": "Garden", "polygon": [[1, 1], [8, 1], [8, 9]], "height": -4.5, "spacing": 0.25},
           {"name": "Patio", "polygon": [[1, -1], [2, -1], [2, -2]]}]})";

// The printed text is the yardstick: it is read and printed again, and the two texts must match to
// the character. A key dropped on the first reading would be missing from both and still match,
// which is why single fields are checked afterwards.
TEST(SceneJsonTest, PrintsWhatItReadsAndReadsWhatItPrints) {
  const Scene scene = sceneFromJson(kFullScene);
  // checkScene reports by throwing SceneError, so the bare call is itself a check: a refusal ends
  // the test here.
  checkScene(scene);
  const std::string printed = sceneToJson(scene);
  EXPECT_EQ(sceneToJson(sceneFromJson(printed)), printed);

  // What each key became, defaults included.
  EXPECT_EQ(scene.unit, LengthUnit::Foot);
  EXPECT_EQ(scene.groundLevel, -4.5);
  // ASSERT rather than EXPECT, since the lines below index up to obstruction 4 and must not run on
  // a shorter list.
  ASSERT_EQ(scene.obstructions.size(), 5u);
  // std::get throws when the shape holds another alternative, so this also checks that "outline"
  // became an OutlineShape.
  const auto& extension = std::get<OutlineShape>(scene.obstructions[1].shape);
  EXPECT_TRUE(extension.closed);
  EXPECT_EQ(extension.corners[1].x, 6.25);
  EXPECT_EQ(scene.obstructions[1].status, ObstructionStatus::Proposed);
  const auto& oak = std::get<TreeShape>(scene.obstructions[2].shape);
  EXPECT_EQ(oak.crownHalfHeight, 4.0);
  // The inner parentheses keep the macro from splitting its arguments at the comma in the braces.
  // The pair stays in the order given, 11 before 4, because the leaf season runs over the new
  // year.
  EXPECT_EQ(oak.leafOnMonths, (std::pair{11, 4}));
  const auto& birch = std::get<TreeShape>(scene.obstructions[3].shape);
  EXPECT_EQ(scene.obstructions[3].status, ObstructionStatus::Existing);
  EXPECT_FALSE(birch.crownHalfHeight);
  EXPECT_FALSE(birch.leafOnMonths);
  EXPECT_EQ(birch.at.x, 1e-7);
  EXPECT_EQ(std::get<FarHorizonShape>(scene.obstructions[4].shape).profile[2].elevation, 12.125);
  EXPECT_FALSE(scene.points[1].facing);
  EXPECT_EQ(scene.points[0].room, "Living");
  EXPECT_EQ(scene.areas[0].spacing, 0.25);
  EXPECT_EQ(scene.areas[1].spacing, 0.5);
  // Depends on the printer's spacing, one blank after the colon, so a change of layout there
  // breaks this line.
  EXPECT_NE(printed.find("\"closed\": true"), std::string::npos);
}

// The second check starts from a default Scene: whatever the printer writes for it must still read
// back as empty.
TEST(SceneJsonTest, AnEmptyObjectIsTheEmptyScene) {
  EXPECT_TRUE(sceneFromJson("{}").empty());
  EXPECT_TRUE(sceneFromJson(sceneToJson(Scene{})).empty());
}

// A scene made of one item in JSON.
std::string withObstruction(const std::string& item) {
  // The item goes in as it stands, so a caller can pass several objects parted by commas, as the
  // case with two horizons does.
  return R"({"obstructions": [)" + item + "]}";
}

// Gives corners without the outer brackets: corners(2) is "[1, 1, 2], [2, 1, 2]". Each x differs
// and 257 is far below the limit of 10000, so a list of 257 breaks the rule on the count alone.
std::string corners(int count) {
  std::string list;
  for (int i = 0; i < count; ++i) list += (i ? ", [" : "[") + std::to_string(i + 1) + ", 1, 2]";
  return list;
}

struct Bad {
  std::string json;
  // Part of the expected error text; the error may say more around it.
  const char* message;
};

// Items are numbered from 1 and an unnamed one goes by its number alone. The Park case shows how
// cells are counted: its triangle covers 2000000 square units, but the message says 4000000, the
// 2000 by 2000 box around it at spacing 1.
TEST(SceneCheckTest, RefusesEveryBadInputNamingTheItemAndTheValue) {
  const std::string square = "[[0, 0], [4, 0], [4, 4], [0, 4]]";
  // Has no braces, so a case can add keys after it. The zero-radius case gives crownRadius a
  // second time and relies on the later value winning.
  const std::string tree = R"("kind": "tree", "at": [1, 1], "crownCentre": 5, "crownRadius": 2)";
  const std::string clear = R"("transmission": {"leafOn": 0.2, "leafOff": 0.5})";
  const Bad cases[] = {
      {withObstruction(R"({"name": "Fence", "kind": "outline", "corners": [[1, 2, 3]]})"),
       "obstruction 1 'Fence': has 1 corners; it needs 2 to 256"},
      {withObstruction(R"({"name": "Fence", "kind": "outline", "corners": [)" + corners(257) +
                       "]}"),
       "obstruction 1 'Fence': has 257 corners; it needs 2 to 256"},
      {withObstruction(
           R"({"name": "Shed", "kind": "block", "footprint": [[0, 0], [1, 0]], "top": 2})"),
       "obstruction 1 'Shed': has 2 corners; it needs 3 to 256"},
      {withObstruction(R"({"kind": "outline", "corners": [[1, 2, 3], [10000.5, 2, 3]]})"),
       "obstruction 1: corner 2 x is 10000.5, beyond 10000 either way"},
      {withObstruction(
           R"({"name": "Bow", "kind": "block", "footprint": [[0, 0], [4, 4], [4, 0], [0, 4]], "top": 2})"),
       "obstruction 1 'Bow': its edges cross each other"},
      {withObstruction(R"({"name": "Flat", "kind": "block", "footprint": )" + square +
                       R"(, "base": 2, "top": 2})"),
       "obstruction 1 'Flat': the height (top 2 less base 2) must be greater than 0"},
      {withObstruction(R"({"name": "Oak", )" + tree + R"(, "crownRadius": 0, )" + clear + "}"),
       "obstruction 1 'Oak': crown radius is 0; it must be greater than 0"},
      {withObstruction(R"({"name": "Oak", )" + tree + R"(, "crownHalfHeight": -1, )" + clear + "}"),
       "obstruction 1 'Oak': crown half height is -1; it must be greater than 0"},
      {withObstruction(R"({"name": "Oak", )" + tree +
                       R"(, "transmission": {"leafOn": 1.5, "leafOff": 0.5}})"),
       "obstruction 1 'Oak': leaf-on transmission is 1.5, outside 0 to 1"},
      {withObstruction(R"({"name": "Oak", )" + tree + ", " + clear +
                       R"(, "leafOnMonths": [4, 13]})"),
       "obstruction 1 'Oak': leaf-on month 13 is outside 1 to 12"},
      {withObstruction(R"({"name": "Hills", "kind": "horizon", "profile": [[0, 1], [90, 90.5]]})"),
       "obstruction 1 'Hills': profile point 2 elevation is 90.5, outside -5 to 90"},
      {withObstruction(R"({"name": "Hills", "kind": "horizon", "profile": [[0, 1], [90, -5.5]]})"),
       "obstruction 1 'Hills': profile point 2 elevation is -5.5, outside -5 to 90"},
      {withObstruction(R"({"name": "Hills", "kind": "horizon", "profile": [[10, 1], [10, 2]]})"),
       "obstruction 1 'Hills': profile point 2 repeats the azimuth 10"},
      {withObstruction(
           R"({"kind": "horizon", "profile": [[0, 1]]}, {"name": "More", "kind": "horizon", "profile": [[0, 1]]})"),
       "obstruction 2 'More': a scene has at most one far horizon"},
      {R"({"groundLevel": 0.5})", "the scene: ground level 0.5 is above 0"},
      {R"({"groundLevel": -2, "points": [{"name": "Cellar", "at": [1, 1, -3]}]})",
       "point 1 'Cellar': z -3 is below the ground level -2"},
      {R"({"areas": [{"name": "Lawn", "polygon": )" + square + R"(, "spacing": 0}]})",
       "area 1 'Lawn': spacing is 0; it must be greater than 0"},
      {R"({"areas": [{"name": "Park", "polygon": [[0, 0], [2000, 0], [2000, 2000]], "spacing": 1}]})",
       "area 1 'Park': spacing 1 gives 4000000 cells, more than 1000000"},
      {R"({"areas": [{"name": "Bow", "polygon": [[0, 0], [4, 4], [4, 0], [0, 4]]}]})",
       "area 1 'Bow': its edges cross each other"},
      {withObstruction(R"({"name": "Oak", )" + tree + ", " + clear + R"(, "crownRadus": 3})"),
       "obstruction 1 'Oak': unknown key \"crownRadus\""},
      {withObstruction(
           R"({"name": "Wall", "status": "planned", "kind": "outline", "corners": [[1, 2, 3], [2, 2, 3]]})"),
       "obstruction 1 'Wall': status \"planned\" is not existing, proposed or removed"},
      {withObstruction(R"({"name": "Pond", "kind": "water"})"),
       "obstruction 1 'Pond': kind \"water\" is not outline, block, tree or horizon"},
      {withObstruction(R"({"name": "Shed", "kind": "block", "footprint": )" + square + "}"),
       "obstruction 1 'Shed': \"top\" is missing"},
      {R"({"unit": "yd"})", "the scene: unit \"yd\" is not m or ft"},
      {R"({"points": [{"name": "W", "at": [1, 2]}]})",
       "point 1 'W': \"at\" is not a list of 3 numbers"},
      {R"({"obstructions": [)", "the scene's JSON: cannot be read"},
  };
  for (const auto& c : cases) {
    // Cut short because the case with 257 corners is thousands of characters long.
    SCOPED_TRACE(c.json.substr(0, 200));
    try {
      // Reading and checking share one try, so a case passes whichever of the two refuses it.
      checkScene(sceneFromJson(c.json));
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const SceneError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

// JSON cannot write NaN, so the scene is built directly. Comparisons with NaN are false, so a test
// such as "beyond 10000" would let it through; it needs a check of its own.
TEST(SceneCheckTest, RefusesNumbersThatAreNotFinite) {
  Scene scene;
  scene.points.push_back({"Window", {1, std::numeric_limits<double>::quiet_NaN(), 0}, {}, ""});
  EXPECT_THROW(
      {
        try {
          checkScene(scene);
        } catch (const SceneError& error) {
          // EXPECT_THROW swallows the exception, so the text is compared here and the error thrown
          // on for the macro to see.
          EXPECT_STREQ(error.what(), "point 1 'Window': y is not a finite number");
          throw;
        }
      },
      SceneError);
}

// The last corner joins back to the first without being repeated.
TEST(SceneCheckTest, KnowsASimplePolygonFromACrossingOne) {
  EXPECT_FALSE(selfCrossing({{0, 0}, {4, 0}, {4, 4}, {0, 4}}));
  EXPECT_FALSE(selfCrossing({{0, 0}, {4, 0}, {2, 1}, {4, 4}, {0, 4}}));  // concave
  // The edge from (4, 0) to (0, 4) meets the closing edge from (4, 4) to (0, 0) at (2, 2).
  EXPECT_TRUE(selfCrossing({{0, 0}, {4, 0}, {0, 4}, {4, 4}}));           // a bow tie
  // These two edges are neighbours, which always share a corner, so the overlap beyond it is what
  // must be noticed.
  EXPECT_TRUE(selfCrossing({{0, 0}, {4, 0}, {2, 0}, {2, 3}}));           // folds back on an edge
  // The corner (2, 0) lies on the first edge without passing through it, and contact alone counts
  // as crossing.
  EXPECT_TRUE(selfCrossing({{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}));   // touches an edge
  // The repeated corner makes an edge of no length.
  EXPECT_TRUE(selfCrossing({{0, 0}, {4, 0}, {4, 0}, {0, 4}}));           // a corner twice
}

}  // namespace
}  // namespace kavintor::shading
