// SPDX-License-Identifier: Apache-2.0
// kavintor-cli scene: print, set from a file and from standard input, import a far horizon;
// bad input refused with nothing written; dump reads both tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "CliRunner.h"

namespace kavintor {
namespace {

using testing_support::runCli;
using testing_support::slurp;

// Gives scenes as JSON and far horizons as text files to the real program, then reads them back by
// printing, dumping or comparing bytes. Scenes are kept in a second table, sites-scene.db, beside
// the site table, whose Scene column links to them, so a check that nothing was written has to
// cover both files. The scene here has a block, an outline, a tree, a point and an area, and
// leaves out `closed` and `spacing`, so that printing it shows the values filled in for them.
const char* const kScene = R"({"unit": "m", "groundLevel": -4.5,
 "obstructions": [
   {"name": "Garage", "status": "existing", "kind": "block",
    "footprint": [[3, -2], [9, -2], [9, 4]], "base": -4.5, "top": 3.2},
   {"name": "Extension", "status": "proposed", "kind": "outline",
    "corners": [[2, 5, 1.5], [6, 5, 2.5]]},
   {"name": "Oak", "status": "existing", "kind": "tree", "at": [12, -6], "crownCentre": 7,
    "crownRadius": 3.5, "crownHalfHeight": 4, "transmission": {"leafOn": 0.2, "leafOff": 0.6},
    "leafOnMonths": [5, 10]}],
 "points": [{"name": "Living room window", "at": [0.3, 1.2, 0], "facing": 180, "room": "Living"}],
 "areas": [{"name": "Garden", "polygon": [[1, 1], [8, 1], [8, 9]], "height": -4.5}]})";

class SceneCommandTest : public testing_support::CliFolderTest {
 protected:
  // Returns the path so that a file can be written in the middle of an argument list. The stream
  // is a temporary that closes at the end of its statement, so the text is on disk before the
  // command starts. Using a name again replaces the earlier file.
  std::string file(const std::string& name, const std::string& text) {
    std::ofstream(path(name)) << text;
    return path(name);
  }
  // Makes a table of two sites, record 1 in Canberra and record 2 in Oslo, neither with a scene
  // yet. Call it once in a test, as `new` refuses a file that exists.
  std::string table() {
    const std::string sites = path("sites.db");
    EXPECT_EQ(runCli({"new", sites}).status, 0);
    const auto imported =
        runCli({"import", sites,
                file("sites.csv",
                     "Address,Latitude,N or S,Longitude,E or W,Reference Long.,Date\n"
                     "Canberra,35,S,149,E,150,2023-12-22\nOslo,59.9,N,10.7,E,15,2023-06-21\n")});
    EXPECT_EQ(imported.status, 0) << imported.err;
    return sites;
  }
};

TEST_F(SceneCommandTest, SetPrintSetGivesTheSameScene) {
  const std::string sites = table();
  // A record with no scene is not an error: it prints an empty scene with its defaults.
  const auto empty = runCli({"scene", sites, "--record", "2"});
  ASSERT_EQ(empty.status, 0) << empty.err;
  EXPECT_EQ(empty.out,
            "{\n  \"unit\": \"m\",\n  \"groundLevel\": 0.0,\n  \"obstructions\": [],\n  "
            "\"points\": [],\n  \"areas\": []\n}\n");

  const auto set = runCli({"scene", sites, "--record", "2", "--set", file("scene.json", kScene)});
  ASSERT_EQ(set.status, 0) << set.err;
  const auto printed = runCli({"scene", sites, "--record", "2"});
  ASSERT_EQ(printed.status, 0) << printed.err;
  // The input says 4 and the output 4.0, so the printed text differs from kScene. The round trip
  // below therefore compares one printout with another.
  EXPECT_NE(printed.out.find("\"crownHalfHeight\": 4.0"), std::string::npos) << printed.out;
  EXPECT_NE(printed.out.find("\"closed\": false"), std::string::npos);
  EXPECT_NE(printed.out.find("\"spacing\": 0.5"), std::string::npos);

  // The printed scene set again, this time on record 1 through standard input.
  const std::string again = file("printed.json", printed.out);
  // The shell is needed for the redirection that feeds `--set -`. The single quotes keep spaces in
  // the paths together, but a path must not itself contain a single quote.
  const std::string command =
      std::string(KAVINTOR_CLI) + " scene '" + sites + "' --record 1 --set - < '" + again + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Both records must print the same text: record 1 shows that a printed scene reads back without
  // change, record 2 that setting record 1 left its scene alone.
  EXPECT_EQ(runCli({"scene", sites, "--record", "1"}).out, printed.out);
  EXPECT_EQ(runCli({"scene", sites, "--record", "2"}).out, printed.out);
}

TEST_F(SceneCommandTest, BadInputIsRefusedNamingTheFileTheItemAndTheValue) {
  const std::string sites = table();
  // A valid scene is stored first, so that the scene table exists and a refused command has
  // something it could damage.
  runCli({"scene", sites, "--record", "1", "--set", file("scene.json", kScene)});
  const std::string before = slurp(sites) + slurp(path("sites-scene.db"));
  // Only the leaf-on transmission, 1.5, is out of range. The message counts obstructions from 1
  // and adds the name.
  const std::string bad = file("bad.json", R"({"obstructions": [{"name": "Oak", "kind": "tree",
    "at": [1, 1], "crownCentre": 5, "crownRadius": 2,
    "transmission": {"leafOn": 1.5, "leafOff": 0.5}}]})");
  const auto refused = runCli({"scene", sites, "--record", "1", "--set", bad});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "obstruction 1 'Oak': leaf-on transmission is 1.5, outside 0 to 1\n");
  // The file holds the single byte "{", so the error is at byte 2, just past its end.
  const auto unreadable = runCli({"scene", sites, "--record", "1", "--set", file("cut.json", "{")});
  EXPECT_EQ(unreadable.status, 1);
  EXPECT_EQ(unreadable.err, path("cut.json") + ", the scene's JSON: cannot be read at byte 2\n");
  const auto horizon = runCli({"scene", sites, "--record", "1", "--import-horizon",
                               file("bad.hor", "-180 2\n180 3\n"), "--format", "pvsol"});
  EXPECT_EQ(horizon.status, 1);
  EXPECT_EQ(horizon.err, path("bad.hor") + ", line 2: azimuth 180 is outside -180 to 179\n");
  EXPECT_EQ(runCli({"scene", sites, "--record", "3"}).err,
            "Record 3 is not in " + sites + ", which has 2 records\n");
  // --import-horizon without --format, and --format without --import-horizon, are errors of usage:
  // they give status 2, where bad contents give 1.
  EXPECT_EQ(runCli({"scene", sites, "--record", "1", "--import-horizon", bad}).status, 2);
  EXPECT_EQ(runCli({"scene", sites, "--record", "1", "--format", "csv"}).status, 2);
  EXPECT_EQ(slurp(sites) + slurp(path("sites-scene.db")), before);
}

TEST_F(SceneCommandTest, ImportsAFarHorizonAndReplacesIt) {
  const std::string sites = table();
  runCli({"scene", sites, "--record", "1", "--set", file("scene.json", kScene)});
  // Without --name the horizon is called "Far horizon". It joins the stored scene, so the garage
  // must still be there afterwards.
  const auto imported =
      runCli({"scene", sites, "--record", "1", "--import-horizon",
              file("ridge.hor", "-180 2\n-90 9\n0 18\n90 7\n"), "--format", "pvsol"});
  ASSERT_EQ(imported.status, 0) << imported.err;
  auto printed = runCli({"scene", sites, "--record", "1"}).out;
  EXPECT_NE(printed.find("\"name\": \"Far horizon\""), std::string::npos) << printed;
  EXPECT_NE(printed.find("\"Garage\""), std::string::npos);
  // The new horizon has another name and the old one must still disappear, so replacement cannot
  // depend on matching names.
  const auto renamed = runCli({"scene", sites, "--record", "1", "--import-horizon",
                               file("hills.csv", "azimuth,elevation\n0,4\n180,1\n"), "--format",
                               "csv", "--name", "Hills"});
  ASSERT_EQ(renamed.status, 0) << renamed.err;
  printed = runCli({"scene", sites, "--record", "1"}).out;
  EXPECT_EQ(printed.find("Far horizon"), std::string::npos);
  EXPECT_NE(printed.find("\"name\": \"Hills\""), std::string::npos);
  const auto profile = printed.substr(printed.find("\"profile\""));
  // Cuts the text after the second closing bracket. The outer list closes last, so the first two
  // brackets end the pairs 0, 4 and 180, 1, and the cut holds exactly the two points of hills.csv.
  EXPECT_EQ(profile.substr(0, profile.find(']', profile.find(']') + 1) + 1),
            "\"profile\": [\n        [\n          0.0,\n          4.0\n        ],\n"
            "        [\n          180.0,\n          1.0\n        ]");
}

TEST_F(SceneCommandTest, DumpReadsTheSiteTableAndTheSceneTable) {
  const std::string sites = table();
  // The scene goes on record 2 so that its link stands in the last row of the dump, where the end
  // of the output can be checked.
  runCli({"scene", sites, "--record", "2", "--set", file("scene.json", kScene)});
  const auto siteDump = runCli({"dump", sites});
  ASSERT_EQ(siteDump.status, 0) << siteDump.err;
  // The dump ends its lines with CR LF, so the header stops at the first CR and its last comma
  // starts the last column.
  const std::string header = siteDump.out.substr(0, siteDump.out.find('\r'));
  EXPECT_EQ(header.substr(header.rfind(',')), ",Scene");
  // The last four characters are the comma, the link and the line end. The link is 1 although the
  // site is record 2, because this is the first scene stored.
  EXPECT_EQ(siteDump.out.substr(siteDump.out.size() - 4), ",1\r\n");  // the second site's link
  const auto sceneDump = runCli({"dump", path("sites-scene.db"), "--format", "json"});
  ASSERT_EQ(sceneDump.status, 0) << sceneDump.err;
  EXPECT_NE(sceneDump.out.find("\"blockSize\": 32768"), std::string::npos);
  // The row carries the garage's name and status from kScene, followed by its first footprint
  // corner, 3, -2.
  EXPECT_NE(sceneDump.out.find("[1, \"block\", 1, 1, \"Garage\", \"existing\", 3, -2,"),
            std::string::npos)
      << sceneDump.out.substr(0, 2000);
}

}  // namespace
}  // namespace kavintor
