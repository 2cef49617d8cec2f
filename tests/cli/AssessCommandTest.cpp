// SPDX-License-Identifier: Apache-2.0
// kavintor-cli assess: a record's windows and room by built-in rules and the user's, existing
// against proposed, as JSON and CSV, with its exit statuses.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "CliRunner.h"

namespace kavintor {
namespace {

using testing_support::runCli;

// Canberra at the winter solstice (Oslo beside it has no scene): the sun stays in the north. A
// window facing north has it all of 09:00 to 15:00 until a proposed block two metres north of it
// hides it; a window facing east, well clear of the block, has the morning.
const char* const kScene = R"({"obstructions": [
   {"name": "Tower", "status": "proposed", "kind": "block",
    "footprint": [[2, -50], [4, -50], [4, 50], [2, 50]], "base": 0, "top": 30}],
 "points": [{"name": "North window", "at": [0, 0, 0], "facing": 0, "room": "Living"},
            {"name": "East window", "at": [0, 100, 0], "facing": 90, "room": "Living"}]})";

class AssessCommandTest : public testing_support::CliFolderTest {
 protected:
  std::string file(const std::string& name, const std::string& text) {
    std::ofstream(path(name)) << text;
    return path(name);
  }
  std::string table() {
    const std::string sites = path("sites.db");
    EXPECT_EQ(runCli({"new", sites}).status, 0);
    const auto imported =
        runCli({"import", sites,
                file("sites.csv",
                     "Address,Latitude,N or S,Longitude,E or W,Reference Long.,Date\n"
                     "Canberra,35.3,S,149.1,E,150,2023-06-21\n"
                     "Oslo,59.9,N,10.7,E,15,2023-06-21\n")});
    EXPECT_EQ(imported.status, 0) << imported.err;
    const auto set = runCli({"scene", sites, "--record", "1", "--set", file("scene.json", kScene)});
    EXPECT_EQ(set.status, 0) << set.err;
    return sites;
  }
};

TEST_F(AssessCommandTest, ExistingPassesAndTheProposalFailsItsWindow) {
  const std::string sites = table();
  const auto existing =
      runCli({"assess", sites, "--record", "1", "--rule", "winter-2h", "--scene", "existing"});
  EXPECT_EQ(existing.status, 0) << existing.err;
  const auto both = runCli({"assess", sites, "--record", "1", "--rule", "winter-2h"});
  ASSERT_EQ(both.status, 3) << both.err;
  const auto json = nlohmann::json::parse(both.out);
  EXPECT_EQ(json["Record"], 1);
  EXPECT_EQ(json["Model"], "classic");
  EXPECT_EQ(json["Rules"][0]["name"], "winter-2h");
  EXPECT_EQ(json["Rules"][0]["appliedDays"], nlohmann::json::array({"2023-06-21"}));
  const auto& north = json["Points"][0];
  EXPECT_EQ(north["Name"], "North window");
  EXPECT_EQ(north["Existing"]["Rules"]["winter-2h"]["Hours"], 6.0);
  EXPECT_EQ(north["Existing"]["Rules"]["winter-2h"]["Intervals"],
            nlohmann::json::parse(R"([["09:00:00", "15:00:00"]])"));
  EXPECT_EQ(north["Proposed"]["Rules"]["winter-2h"]["Hours"], 0.0);
  EXPECT_EQ(north["Proposed"]["Rules"]["winter-2h"]["Pass"], false);
  EXPECT_EQ(north["Ratio"]["winter-2h"], 0.0);
  const auto& east = json["Points"][1]["Proposed"]["Rules"]["winter-2h"];
  EXPECT_GT(east["Hours"].get<double>(), 2.5);
  EXPECT_LT(east["Hours"].get<double>(), 3.5);
  EXPECT_EQ(json["Rooms"][0]["Name"], "Living");
  EXPECT_EQ(json["Rooms"][0]["Existing"]["Rules"]["winter-2h"]["Hours"], 6.0);
  EXPECT_EQ(json["Rooms"][0]["Proposed"]["Rules"]["winter-2h"]["Hours"], east["Hours"]);
  EXPECT_EQ(json["Building"]["Proposed"]["winter-2h"]["PassShare"], 100.0);

  const auto reported = runCli(
      {"assess", sites, "--record", "1", "--rule", "winter-2h", "--report", path("report.pdf")});
  EXPECT_EQ(reported.status, 3) << reported.err;
  EXPECT_EQ(reported.out, both.out);
  EXPECT_EQ(testing_support::slurp(path("report.pdf")).rfind("%PDF-", 0), 0u);

  const auto csv = runCli({"assess", sites, "--rule", "winter-2h", "--format", "csv"});
  ASSERT_EQ(csv.status, 3) << csv.err;
  EXPECT_EQ(
      csv.out.rfind("Record,Kind,Name,Scene,Rule,Hours,Pass,Date,From,To,Intervals,FailingDays,"
                    "Ratio,PassShare,NoSunShare\n"
                    "1,Point,\"North window\",Existing,\"winter-2h\",6.000000,true,2023-06-21,"
                    "09:00:00,15:00:00,\"09:00:00-15:00:00\",0,,,\n",
                    0),
      0u)
      << csv.out;
  EXPECT_NE(csv.out.find("1,Point,\"North window\",Proposed,\"winter-2h\",0.000000,false,"
                         "2023-06-21,09:00:00,15:00:00,\"\",1,0.000000,,\n"),
            std::string::npos)
      << csv.out;
  EXPECT_NE(csv.out.find("1,Building,,Proposed,\"winter-2h\",,true,,,,,,,100.000000,0.000000\n"),
            std::string::npos);
}

TEST_F(AssessCommandTest, TheUsersRulesBesideTheBuiltInOnes) {
  const std::string sites = table();
  const std::string rules = file("rules.json", R"({"rules": [
    {"name": "morning", "dates": ["winter solstice"], "from": "09:00", "to": "10:00",
     "hours": 0.75},
    {"name": "loss", "like": "window-loss", "dates": ["winter solstice"]}]})");
  const auto mine = runCli({"assess", sites, "--rules", rules, "--scene", "existing"});
  ASSERT_EQ(mine.status, 0) << mine.err;
  const auto json = nlohmann::json::parse(mine.out)[0];
  EXPECT_EQ(json["Rules"].size(), 2u);
  EXPECT_FALSE(json["Points"][0].contains("Proposed"));
  const auto picked =
      runCli({"assess", sites, "--rules", rules, "--rule", "loss", "--rule", "march-4h"});
  EXPECT_EQ(picked.status, 3) << picked.err;
  const auto two = nlohmann::json::parse(picked.out)[0];
  EXPECT_EQ(two["Rules"][0]["name"], "loss");
  EXPECT_EQ(two["Rules"][1]["name"], "march-4h");
  EXPECT_EQ(two["Points"][0]["Proposed"]["Rules"]["loss"]["Pass"], false);
}

TEST_F(AssessCommandTest, BadArgumentsAndBadRulesFiles) {
  const std::string sites = table();
  const struct {
    std::vector<std::string> args;
    int status;
    const char* message;
  } cases[] = {
      {{"assess", sites}, 2, "give --rule NAME or --rules FILE.json"},
      {{"assess", sites, "--rule", "winter-9h"}, 2, "'winter-9h' is not one of winter-2h"},
      {{"assess", sites, "--rule", "winter-2h", "--scene", "future"}, 2, "--scene: 'future'"},
      {{"assess", sites, "--rule", "winter-2h", "--rule", "winter-2h"}, 2, "is given twice"},
      {{"assess", sites, "--rule", "winter-2h", "--report", "r.png"}, 2, "give --record N"},
      {{"assess", sites, "--record", "1", "--rule", "winter-2h", "--report", "r.png"},
       2,
       "--report: 'r.png' does not end in .pdf"},
      {{"assess", sites, "--rule", "winter-2h", "--format", "xml"}, 2, "--format: 'xml'"},
      {{"assess", sites, "--rule", "winter-2h", "--record", "3"}, 1, "Record 3 is not in"},
      {{"assess", sites, "--rule", "winter-2h", "--record", "2"},
       1,
       "The scene of record 2 has no points to assess"},
      {{"assess", sites, "--rules", "missing.json"}, 1, "Cannot read missing.json"},
      {{"assess", sites, "--rules", "bad"}, 1, "Rule 'late': \"from\" is later than \"to\""},
  };
  file("bad",
       R"({"rules": [{"name": "late", "dates": ["03-21"], "from": "16:00", "to": "08:00"}]})");
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    for (std::string& a : args)
      if (a == "bad") a = path("bad");
    const auto result = runCli(args);
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    EXPECT_TRUE(result.out.empty()) << result.out;
  }
}

}  // namespace
}  // namespace kavintor
