// SPDX-License-Identifier: Apache-2.0
// Horizon files of each format, written by hand from the formats' descriptions, give back their
// values at whole degrees of true azimuth; files in none of the shapes are refused with the line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "shading/HorizonImport.h"
#include "shading/SceneError.h"

namespace kavintor::shading {
namespace {

// Feeds horizon files to the reader and checks what comes out. Sample files go from text through
// horizonFormatNamed and readHorizonFile to a profile, which is checked for its number of points,
// their order, and the elevations farHorizonElevation gives at and between them. Malformed texts,
// written inline, must raise a SceneError that says where and why. The last test covers putting a
// horizon into a scene.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(KAVINTOR_SOURCE_DIR) + "/tests/shading/fixtures/horizons/" + name);
  std::stringstream text;
  // A file that cannot be opened adds nothing, so the result is an empty string and the trouble
  // shows when the text is parsed.
  text << in.rdbuf();
  return text.str();
}

struct Expected {
  double azimuth, elevation;
};

struct FormatCase {
  const char* file;
  const char* format;
  // Points in the profile after reading, which can be fewer than the rows in the file when two
  // rows give the same direction.
  std::size_t samples;
  std::vector<Expected> atWholeDegrees;  // true azimuth, worked out by hand from the file
};

class HorizonFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(HorizonFormats, GivesTheFilesValuesAtWholeDegreesOfTrueAzimuth) {
  const FormatCase& c = GetParam();
  const auto format = horizonFormatNamed(c.format);
  // An unknown name gives an empty result, and the dereference below needs a value.
  ASSERT_TRUE(format);
  const FarHorizonShape horizon = readHorizonFile(fixture(c.file), *format);
  EXPECT_EQ(horizon.profile.size(), c.samples);
  // Strictly rising azimuths also mean that no direction is held twice.
  for (std::size_t i = 1; i < horizon.profile.size(); ++i)
    EXPECT_LT(horizon.profile[i - 1].azimuth, horizon.profile[i].azimuth);
  for (const auto& [azimuth, elevation] : c.atWholeDegrees)
    EXPECT_NEAR(farHorizonElevation(horizon, azimuth), elevation, 1e-9) << "azimuth " << azimuth;
}

// Expected values between points are written as the straight-line interpolation that yields them,
// also across north. In hills.csv, 270 has 6 and 0 has 2, so 359 lies 89 of the 90 degrees along
// and gets 6 - 4 * 89 / 90, about 2.04. In alps.pvgis.csv the points are 7.5 degrees apart, so 359
// is 6.5 / 7.5 of the way from 11.8 at 352.5 to 12.2 at 0.
INSTANTIATE_TEST_SUITE_P(
    EachFormat, HorizonFormats,
    ::testing::Values(
        // north = 0, clockwise
        FormatCase{"hills.csv",
                   "csv",
                   4,
                   {{0, 2},
                    {90, 10},
                    {180, 4.5},
                    {270, 6},
                    {45, 6},
                    {135, 7.25},
                    {359, 6 - 4.0 * 89 / 90}}},
        // eight equal steps from north
        FormatCase{"valley.pvgis",
                   "pvgis",
                   8,
                   {{0, 1},
                    {45, 3},
                    {180, 9},
                    {315, 15},
                    {10, 1 + 2.0 * 10 / 45},
                    {350, 15 - 14.0 * 35 / 45}}},
        // A = -180 and 180 are both north with the same height: kept once
        FormatCase{"alps.pvgis.csv",
                   "pvgis-csv",
                   48,
                   {{0, 12.2},
                    {90, 3.4},
                    {180, 9.5},
                    {270, 2.7},
                    {15, 11.8},
                    {4, 12.2 + 0.4 * 4 / 7.5},
                    {359, 11.8 + 0.4 * 6.5 / 7.5}}},
        FormatCase{"coast.pvgis.json",
                   "pvgis-json",
                   8,
                   {{0, 0.8}, {45, 1.5}, {90, 0}, {180, 4}, {315, 1.2}, {200, 4 + 1.5 * 20 / 45}}},
        // 0 = south, west positive
        FormatCase{"roofs.pvsyst",
                   "pvsyst",
                   6,
                   {{0, 3}, {60, 5.5}, {180, 20}, {300, 4}, {330, 3.5}, {150, 17}}},
        FormatCase{"ridge.hor",
                   "pvsol",
                   9,
                   {{0, 2}, {90, 9}, {180, 18}, {359, 2}, {337, 2.5}, {1, 2 + 4.0 / 45}}}),
    [](const auto& info) {
      // Test names may not contain a hyphen, so pvgis-csv becomes pvgiscsv; the six names stay
      // distinct, as the framework requires.
      std::string name = info.param.format;
      name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
      return name;
    });

// The message is a part that the error must contain, not its whole text.
struct BadFile {
  const char* format;
  const char* text;
  const char* message;
};

TEST(HorizonImportTest, RefusesAFileInNoneOfTheShapesWithTheLineAndTheReason) {
  const BadFile cases[] = {
      {"csv", "azimuth,elevation\n0,2\nten,3\n",
       "line 3: 'ten,3' is not an azimuth and an elevation"},
      {"csv", "0,2\n90,91\n", "line 2: elevation 91 is outside -5 to 90"},
      {"csv", "0,2\n360,3\n", "line 2: gives the direction of line 1 again with another elevation"},
      {"csv", "\n\n", "holds no azimuth and elevation"},
      {"pvsol", "-180 2\n180 3\n", "line 2: azimuth 180 is outside -180 to 179"},
      {"pvsol", "0 -1\n", "line 1: elevation -1 is outside 0 to 90"},
      {"pvsol", "Azimuth Height\n0 5\n", "line 1:"},
      {"pvsol", "0 5 7\n", "line 1: '0 5 7' has not 2 columns"},
      {"pvgis", "1,2,x\n", "line 1: 'x' is not an elevation"},
      {"pvgis-json", "{\"outputs\": {}}", "has no list outputs.horizon_profile"},
      {"pvgis-json", "{\"outputs\": {\"horizon_profile\": [{\"A\": 0}]}}",
       "outputs.horizon_profile entry 1: has no numbers A and H_hor"},
      {"pvgis-json", "[1, 2", "is not JSON"},
      {"pvgis-csv", "A\tH_hor\n-180\t2\n0\tlow\n", "line 3: '0\tlow' is not an azimuth"},
      {"pvgis-csv", "A\tH_hor\n-180\t2\nnotes\n0\t5\n", "line 4:"},
      {"pvsyst", "# comment\n-180,2\n190,3\n", "line 3: azimuth 190 is outside -180 to 180"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.format) + ": " + c.text);
    try {
      // The format names used here also appear in the suite above, which checks that each is
      // known, so the result is dereferenced directly.
      readHorizonFile(c.text, *horizonFormatNamed(c.format));
      // Reached only when nothing was thrown; it records a failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "accepted";
    } catch (const SceneError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(HorizonImportTest, ReplacesTheFarHorizonInItsPlaceOrAddsOne) {
  Scene scene;
  // An obstruction of another kind comes first, to show that it is neither replaced nor moved.
  scene.obstructions.push_back({"Shed", ObstructionStatus::Existing, BlockShape{}});
  setFarHorizon(scene, FarHorizonShape{{{0, 1}}}, "Hills");
  // The first call found no far horizon and added one at index 1; this one must replace both its
  // name and its profile there, leaving two obstructions and not three.
  setFarHorizon(scene, FarHorizonShape{{{0, 4}, {180, 2}}}, "Mountains");
  ASSERT_EQ(scene.obstructions.size(), 2u);
  EXPECT_EQ(scene.obstructions[1].name, "Mountains");
  // Two points belong to the second profile; the first had one.
  EXPECT_EQ(std::get<FarHorizonShape>(scene.obstructions[1].shape).profile.size(), 2u);
}

}  // namespace
}  // namespace kavintor::shading
