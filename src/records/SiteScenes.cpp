// SPDX-License-Identifier: Apache-2.0
#include "records/SiteScenes.h"

#include <algorithm>
#include <limits>
#include <set>

#include "platform/paradox/Table.h"
#include "platform/paradox/TableFields.h"
#include "platform/text/IgnoringCase.h"
#include "records/SceneRows.h"
#include "shading/SceneCheck.h"

namespace kavintor::records {
namespace {

using paradox::FieldType;
using paradox::LockKind;
using paradox::Table;

// The link column's position, or nothing when the site table has none yet.
std::optional<int> linkColumn(const Table& sites) {
  const auto column = sites.fieldIndex(kSceneLinkColumn);
  if (!column) return std::nullopt;
  if (sites.fields()[static_cast<std::size_t>(*column)].type != FieldType::Long)
    throw SceneStorageError("The column \"" + std::string(kSceneLinkColumn) + "\" of " +
                            sites.path() + " is not a scene link (a long integer)");
  return column;
}

std::optional<std::int32_t> idIn(const paradox::Record& record, int column) {
  if (const auto* id = std::get_if<std::int32_t>(&record[static_cast<std::size_t>(column)]))
    return *id;
  return std::nullopt;
}

// The scene id of a scene table row from its stored bytes, without decoding the other 26
// columns: the first field, a Paradox long integer (big-endian, sign bit flipped, all zero when
// empty). Reading a scene scans the whole table, so this is most of its cost.
std::optional<std::int32_t> storedSceneId(const Table& scenes, std::int64_t row) {
  const auto bytes = scenes.readStored(row);
  const std::uint32_t raw = static_cast<std::uint32_t>(bytes[0]) << 24 |
                            static_cast<std::uint32_t>(bytes[1]) << 16 |
                            static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
  if (raw == 0) return std::nullopt;
  return static_cast<std::int32_t>(raw ^ 0x80000000u);
}

std::string recordText(std::int64_t index) { return "record " + std::to_string(index + 1); }

// The same names and types, and the same text sizes (the sizes of fixed types are implied).
bool hasSceneColumns(const paradox::Schema& fields) {
  const auto& wanted = sceneTableSchema();
  if (fields.size() != wanted.size()) return false;
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].name != wanted[i].name || fields[i].type != wanted[i].type ||
        (wanted[i].type == FieldType::Alpha && fields[i].size != wanted[i].size))
      return false;
  return true;
}

Table openSceneTable(const std::string& path,
                     paradox::FileSystem& files = paradox::osFileSystem()) {
  Table scenes = Table::open(path, files);
  if (!hasSceneColumns(scenes.fields()))
    throw SceneStorageError("The scene table " + path + " does not have the scene table's columns");
  return scenes;
}

void requireRecord(const Table& sites, std::int64_t index) {
  if (index < 0 || index >= sites.recordCount())
    throw paradox::NoSuchRecord(
        "Record " + std::to_string(index + 1) + " is not in " + sites.path() + ", which has " +
        std::to_string(sites.recordCount()) + (sites.recordCount() == 1 ? " record" : " records"));
}

// Refuses, before anything is written, a row the scene table cannot store (a name with a
// character its code page lacks).
void checkStorable(const Table& scenes, const std::vector<paradox::Record>& rows) {
  for (const auto& row : rows)
    for (std::size_t column = 0; column < row.size(); ++column)
      scenes.checkValue(static_cast<int>(column), row[column]);
}

}  // namespace

shading::Scene readSiteScene(const std::string& siteTablePath, std::int64_t index,
                             paradox::FileSystem& files) {
  Table sites = Table::open(siteTablePath, files);
  const auto siteHold = sites.hold(LockKind::Shared);
  requireRecord(sites, index);
  const auto link = linkColumn(sites);
  if (!link) return {};
  const auto id = idIn(sites.read(index), *link);
  if (!id) return {};
  const std::string path = sceneTablePath(siteTablePath);
  std::vector<paradox::Record> rows;
  try {
    Table scenes = openSceneTable(path, files);
    const auto sceneHold = scenes.hold(LockKind::Shared);
    for (std::int64_t i = 0; i < scenes.recordCount(); ++i)
      if (storedSceneId(scenes, i) == id) rows.push_back(scenes.read(i));
  } catch (const paradox::ParadoxError& error) {
    throw SceneStorageError("The scene of " + recordText(index) +
                            " cannot be read: " + error.what());
  }
  if (rows.empty())
    throw SceneStorageError("The scene of " + recordText(index) + " (scene " + std::to_string(*id) +
                            ") is not in " + path);
  return sceneFromRows(rows);
}

shading::Scene readCurrentScene(const platform::DataSet& table) {
  table.checkActive();
  if (table.state() == platform::DataSetState::Insert || table.recNo() == 0) return {};
  return readSiteScene(table.resolvedPath(), table.recNo() - 1);
}

void writeSiteScene(const std::string& siteTablePath, std::int64_t index,
                    const shading::Scene& scene, paradox::FileSystem& files) {
  shading::checkScene(scene);
  Table sites = Table::open(siteTablePath, files);
  // The site table first, then the scene table: every writer takes them in this order.
  const auto siteHold = sites.hold(LockKind::Exclusive);
  requireRecord(sites, index);
  auto link = linkColumn(sites);
  if (!link && scene.empty()) return;  // a table without scenes stays as it is

  const std::string path = sceneTablePath(siteTablePath);
  const bool created = !files.exists(path);
  if (created) Table::create(path, sceneTableSchema(), {1252, kSceneTableBlockSize}, files);
  Table scenes = openSceneTable(path, files);
  const auto sceneHold = scenes.hold(LockKind::Exclusive);

  std::int64_t top = 0;
  for (std::int64_t i = 0; i < scenes.recordCount(); ++i)
    top = std::max<std::int64_t>(top, storedSceneId(scenes, i).value_or(0));
  std::set<std::int32_t> linked;  // by the other sites
  if (link)
    for (std::int64_t i = 0; i < sites.recordCount(); ++i)
      if (const auto id = idIn(sites.read(i), *link)) {
        top = std::max<std::int64_t>(top, *id);
        if (i != index) linked.insert(*id);
      }
  if (top >= std::numeric_limits<std::int32_t>::max())
    throw SceneStorageError("The scene table " + path + " has run out of scene numbers");
  const auto id = static_cast<std::int32_t>(top + 1);
  const auto rows = sceneRows(id, scene);
  try {
    checkStorable(scenes, rows);
  } catch (const paradox::ValueRefused&) {
    if (created) files.remove(path);  // refused input leaves no trace, not even an empty table
    throw;
  }

  if (!link) {
    sites.appendField({kSceneLinkColumn, FieldType::Long, 0});
    link = linkColumn(sites);
  }
  if (!rows.empty()) {
    scenes.appendAll(rows);
    linked.insert(id);
  }
  paradox::Record site = sites.read(index);
  site[static_cast<std::size_t>(*link)] =
      rows.empty() ? paradox::Value(paradox::Null{}) : paradox::Value(id);
  sites.update(index, site);

  std::vector<std::int64_t> unlinked;
  for (std::int64_t i = 0; i < scenes.recordCount(); ++i) {
    const auto rowId = storedSceneId(scenes, i);
    if (!rowId || !linked.count(*rowId)) unlinked.push_back(i);
  }
  scenes.removeAll(unlinked);
}

std::optional<std::string> missingSceneTableMessage(const std::string& siteTablePath) {
  // The header alone: a table without the link column, the common case, costs one small read.
  try {
    const auto fields = paradox::readTableFields(siteTablePath);
    if (std::none_of(fields.begin(), fields.end(), [](const paradox::FieldSpec& field) {
          return platform::equalIgnoringCase(field.name, kSceneLinkColumn) &&
                 field.type == FieldType::Long;
        }))
      return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;  // the site table's own open reports its faults
  }
  const std::string path = sceneTablePath(siteTablePath);
  const std::string consequence = "; every site is shown with its own outline only.";
  if (!paradox::osFileSystem().exists(path))
    return "The scene file " + path + " is missing" + consequence;
  // Its header is enough here: a fault further in is told when a scene is read.
  try {
    if (!hasSceneColumns(paradox::readTableFields(path)))
      throw SceneStorageError("it does not have the scene table's columns");
  } catch (const std::exception& error) {
    return "The scene file " + path + " cannot be read (" + error.what() + ")" + consequence;
  }
  return std::nullopt;
}

}  // namespace kavintor::records
