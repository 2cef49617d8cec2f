// SPDX-License-Identifier: Apache-2.0
// Scenes kept beside the site table: written and read back, safe against a kill at any write,
// following their sites through inserts, deletes, moves and copies, leaving a table without
// scenes exactly as it was, and a missing scene table told once.
#include <gtest/gtest.h>
extern "C" {
#include <paradox.h>
}

#include <filesystem>
#include <fstream>
#include <iterator>

#include "FaultyFileSystem.h"
#include "RecordingMessages.h"
#include "SiteTableFiles.h"
#include "platform/paradox/Table.h"
#include "platform/ui/MessageService.h"
#include "records/SceneRows.h"
#include "records/SiteScenes.h"
#include "shading/SceneError.h"
#include "shading/SceneJson.h"

namespace kavintor::records {
namespace {

namespace fs = std::filesystem;
using paradox::Table;

shading::Scene garden(const std::string& name, double top) {
  return shading::sceneFromJson(R"({"groundLevel": -1, "obstructions": [
    {"name": ")" + name + R"(", "kind": "block", "footprint": [[2, -1], [5, -1], [5, 3]],
     "top": )" + std::to_string(top) +
                                R"(},
    {"name": "Hills", "kind": "horizon", "profile": [[0, 2], [120, 5], [240, 1]]},
    {"name": "Oak", "status": "proposed", "kind": "tree", "at": [8, 2], "crownCentre": 6,
     "crownRadius": 3, "transmission": {"leafOn": 0.2, "leafOff": 0.6}}],
    "points": [{"name": "Kitchen", "at": [0.2, 0, 0], "facing": 200, "room": "Kitchen"}],
    "areas": [{"name": "Lawn", "polygon": [[1, 1], [6, 1], [6, 6]], "height": -1}]})");
}

std::string json(const shading::Scene& scene) { return shading::sceneToJson(scene); }

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// How many records pxlib reads, or -1 when it cannot open the table or read a record.
int pxlibRecords(const std::string& path) {
  pxdoc_t* doc = PX_new();
  if (PX_open_file(doc, path.c_str()) != 0) {
    PX_delete(doc);
    return -1;
  }
  const pxhead_t* head = doc->px_head;
  std::vector<char> record(static_cast<std::size_t>(head->px_recordsize));
  int count = head->px_numrecords;
  for (int r = 0; r < head->px_numrecords; ++r)
    if (!PX_get_record(doc, r, record.data())) count = -1;
  PX_close(doc);
  PX_delete(doc);
  return count;
}

class SiteScenesTest : public testing::SiteTableFiles {
 protected:
  // A site table of `count` sites, none with a scene.
  std::string sites(const std::string& name, int count) {
    const std::string file = newSiteTable(name);
    SiteTable table;
    table.openFile(file);
    for (int i = 0; i < count; ++i) appendSite(table, "Site " + std::to_string(i + 1), 30 + i, "S");
    table.dataSet.close();
    return file;
  }
  static std::string sceneJsonOf(const std::string& file, int index) {
    return json(readSiteScene(file, index));
  }
  static std::int64_t sceneRowCount(const std::string& file) {
    return Table::open(sceneTablePath(file)).recordCount();
  }
};

TEST_F(SiteScenesTest, ASceneWrittenReadsBackAndTheFirstOneAddsTheLinkColumn) {
  const std::string file = sites("sites.db", 3);
  EXPECT_EQ(sceneJsonOf(file, 1), json({}));
  writeSiteScene(file, 1, garden("Garage", 3));
  EXPECT_EQ(sceneJsonOf(file, 1), json(garden("Garage", 3)));
  EXPECT_EQ(sceneJsonOf(file, 0), json({}));

  const Table table = Table::open(file);
  ASSERT_EQ(table.fields().size(), 39u);
  EXPECT_EQ(table.fields().back(), (paradox::FieldSpec{"Scene", paradox::FieldType::Long, 4}));
  const Table scenes = Table::open(sceneTablePath(file));
  EXPECT_EQ(sceneTablePath(file), path("sites-scene.db"));
  EXPECT_EQ(scenes.info().blockSize, 32768);
  const auto rows = scenes.recordCount();
  EXPECT_EQ(rows, 1 + 3 + 3 + 1 + 1 + 3);  // the scene, block, horizon, tree, point, area

  // Replaced: the old rows go, the column stays the one column.
  writeSiteScene(file, 1, garden("Shed", 2.5));
  EXPECT_EQ(sceneJsonOf(file, 1), json(garden("Shed", 2.5)));
  EXPECT_EQ(sceneRowCount(file), rows);
  EXPECT_EQ(Table::open(file).fields().size(), 39u);

  // The grid's data set keeps its 38 fields and reads the sites as before.
  SiteTable opened;
  opened.openFile(file);
  EXPECT_EQ(opened.dataSet.fields().size(), 38u);
  opened.dataSet.moveTo(2);
  EXPECT_EQ(opened.dataSet.fieldByName("Address").asText(), "Site 2");
  EXPECT_EQ(json(readCurrentScene(opened.dataSet)), json(garden("Shed", 2.5)));

  // An empty scene removes the site's scene and its rows.
  writeSiteScene(file, 1, {});
  EXPECT_EQ(sceneJsonOf(file, 1), json({}));
  EXPECT_EQ(sceneRowCount(file), 0);
}

TEST_F(SiteScenesTest, BadInputIsRefusedAndNothingIsWritten) {
  const std::string file = sites("sites.db", 2);
  const std::string before = bytesOf(file);
  shading::Scene bad = garden("Garage", 3);
  std::get<shading::BlockShape>(bad.obstructions[0].shape).top = 0;
  EXPECT_THROW(writeSiteScene(file, 0, bad), shading::SceneError);
  // A name the scene table's code page cannot hold is refused before the table changes too.
  shading::Scene greek = garden("\xCE\xA9mega", 3);  // a capital omega
  EXPECT_THROW(writeSiteScene(file, 0, greek), paradox::ValueRefused);
  EXPECT_EQ(bytesOf(file), before);
  EXPECT_FALSE(fs::exists(sceneTablePath(file)));
  EXPECT_THROW(writeSiteScene(file, 5, garden("Garage", 3)), paradox::NoSuchRecord);
  EXPECT_EQ(bytesOf(file), before);
}

// Killed at any file operation of a scene write (the restructure included), and the tables
// opened again: each site has its old scene or its new one, pxlib reads both tables, and the
// next write removes whatever rows the kill left unlinked.
TEST_F(SiteScenesTest, AKillAtAnyWriteLeavesEverySiteItsOldOrItsNewScene) {
  for (const bool firstScene : {true, false}) {
    for (const auto mode : {paradox::testing::FaultMode::Halt, paradox::testing::FaultMode::Stop}) {
      SCOPED_TRACE(std::string(firstScene ? "first scene" : "replacing") +
                   (mode == paradox::testing::FaultMode::Halt ? ", halted" : ", power cut"));
      const std::string base = sites("base.db", 3);
      if (!firstScene) writeSiteScene(base, 0, garden("Garage", 3));
      const std::string oldScene = sceneJsonOf(base, 0);
      const std::string newScene = json(garden("Extension", 6));
      const std::string file = path("sites.db");
      int boundaries = 0;
      for (int faultAt = 1;; ++faultAt) {
        for (const auto& [from, to] :
             {std::pair{base, file}, {sceneTablePath(base), sceneTablePath(file)}}) {
          fs::remove(to);
          fs::remove(to + "-journal");
          if (fs::exists(from)) fs::copy_file(from, to);
        }
        paradox::testing::FaultyFileSystem files(faultAt, mode);
        try {
          writeSiteScene(file, 0, garden("Extension", 6), files);
        } catch (const paradox::testing::InjectedFault&) {
        }
        const std::string now = sceneJsonOf(file, 0);
        EXPECT_TRUE(now == oldScene || now == newScene) << "fault at call " << faultAt;
        EXPECT_EQ(sceneJsonOf(file, 1), json({})) << "fault at call " << faultAt;
        EXPECT_EQ(pxlibRecords(file), 3) << "fault at call " << faultAt;
        if (fs::exists(sceneTablePath(file))) {
          EXPECT_EQ(pxlibRecords(sceneTablePath(file)), sceneRowCount(file))
              << "fault at call " << faultAt;
        }
        if (!files.faulted()) {
          EXPECT_EQ(now, newScene);
          break;
        }
        ++boundaries;
      }
      EXPECT_GE(boundaries, 10);
      writeSiteScene(file, 2, garden("Fence", 1));
      EXPECT_EQ(sceneRowCount(file),
                2 * static_cast<std::int64_t>(sceneRows(1, garden("A", 1)).size()));
      fs::remove(base);
      fs::remove(sceneTablePath(base));
    }
  }
}

TEST_F(SiteScenesTest, SitesInsertedDeletedSortedOrCopiedKeepTheirScenes) {
  const std::string file = sites("sites.db", 3);
  writeSiteScene(file, 0, garden("First", 1));
  writeSiteScene(file, 2, garden("Third", 3));
  {
    SiteTable table;
    table.openFile(file);
    table.dataSet.moveTo(2);
    table.dataSet.insert();  // before site 2
    table.dataSet.fieldByName("Address").setText("Inserted");
    table.dataSet.fieldByName("Latitude").setFloat(10);
    table.dataSet.fieldByName("N or S").setText("N");
    table.dataSet.fieldByName("Date").setText("2023-06-21");
    table.dataSet.post();
    table.dataSet.first();  // an edit through the grid keeps the link it does not show
    table.dataSet.edit();
    table.dataSet.fieldByName("Latitude").setFloat(12.5);
    table.dataSet.post();
    table.dataSet.close();
  }
  EXPECT_EQ(sceneJsonOf(file, 0), json(garden("First", 1)));
  EXPECT_EQ(sceneJsonOf(file, 1), json({}));
  EXPECT_EQ(sceneJsonOf(file, 3), json(garden("Third", 3)));
  {
    SiteTable table;
    table.openFile(file);
    table.dataSet.first();
    table.dataSet.deleteRecord();  // the first site, with its scene
    table.dataSet.close();
  }
  EXPECT_EQ(sceneJsonOf(file, 2), json(garden("Third", 3)));
  const auto rowsPerScene = static_cast<std::int64_t>(sceneRows(1, garden("A", 1)).size());
  EXPECT_EQ(sceneRowCount(file), 2 * rowsPerScene);  // the deleted site's rows wait for a write

  // Sorted: the sites in the reverse order, each moved with its link.
  {
    Table table = Table::open(file);
    std::vector<paradox::Record> records;
    for (std::int64_t i = 0; i < table.recordCount(); ++i) records.push_back(table.read(i));
    for (std::size_t i = 0; i < records.size(); ++i)
      table.update(static_cast<std::int64_t>(i), records[records.size() - 1 - i]);
    table.append(records[2]);  // and the one with a scene copied to the end
  }
  EXPECT_EQ(sceneJsonOf(file, 0), json(garden("Third", 3)));
  EXPECT_EQ(sceneJsonOf(file, 3), json(garden("Third", 3)));
  EXPECT_EQ(sceneJsonOf(file, 2), json({}));

  // The copy gets a scene of its own; the site it was copied from keeps the shared one, and the
  // deleted site's rows are gone.
  writeSiteScene(file, 3, garden("Copy", 2));
  EXPECT_EQ(sceneJsonOf(file, 0), json(garden("Third", 3)));
  EXPECT_EQ(sceneJsonOf(file, 3), json(garden("Copy", 2)));
  EXPECT_EQ(sceneRowCount(file), 2 * rowsPerScene);
}

TEST_F(SiteScenesTest, ATableWithoutScenesStaysByteForByteWhatTheSameEditsMake) {
  const auto edit = [](const std::string& file) {
    SiteTable table;
    table.openFile(file);
    appendSite(table, "Sydney", 33.87, "S");
    appendSite(table, "Oslo", 59.9, "N");
    appendSite(table, "Quito", 0.2, "S");
    table.dataSet.moveTo(2);
    table.dataSet.edit();
    table.dataSet.fieldByName("Latitude").setFloat(60);
    table.dataSet.post();
    table.dataSet.first();
    table.dataSet.deleteRecord();
    table.dataSet.close();
  };
  // The same name in two folders: a table's header holds its file name.
  fs::create_directories(folder / "plain");
  fs::create_directories(folder / "looked");
  const std::string plain = newSiteTable("plain/sites.db");
  const std::string looked = newSiteTable("looked/sites.db");
  edit(plain);
  edit(looked);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(sceneJsonOf(looked, i), json({}));
    writeSiteScene(looked, i, {});  // an empty scene for a site without one changes nothing
  }
  EXPECT_TRUE(bytesOf(looked) == bytesOf(plain));
  EXPECT_FALSE(fs::exists(sceneTablePath(looked)));
}

TEST_F(SiteScenesTest, AMissingOrUnreadableSceneTableIsToldOnceAndTheSitesStillOpen) {
  const std::string file = sites("sites.db", 2);
  writeSiteScene(file, 1, garden("Garage", 3));
  fs::remove(sceneTablePath(file));
  testing_support::RecordingMessages messages;
  {
    SiteTable table;
    table.openFile(file);
    EXPECT_EQ(table.dataSet.recordCount(), 2);
    table.dataSet.last();
    EXPECT_EQ(table.dataSet.fieldByName("Address").asText(), "Site 2");
  }
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "The scene file " + sceneTablePath(file) +
                                        " is missing; every site is shown with its own outline "
                                        "only.");
  try {
    readSiteScene(file, 1);
    ADD_FAILURE() << "read a scene whose table is missing";
  } catch (const SceneStorageError& error) {
    EXPECT_NE(std::string(error.what()).find(sceneTablePath(file)), std::string::npos);
  }

  std::ofstream(sceneTablePath(file)) << "not a table";
  messages.shown.clear();
  SiteTable table;
  table.openFile(file);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace kavintor::records
