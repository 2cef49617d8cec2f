// SPDX-License-Identifier: Apache-2.0
// The scenes of a site table's sites, kept in the scene table beside it (SceneRows.h) and named
// by the site table's link column.
//
// The link column is "Scene", a long integer after the 38 site columns; a site table gets it the
// first time one of its sites gets a scene (a restructure, Table::appendField), and a table none
// of whose sites ever had one is never touched. The data set binds no field to it, so the grid
// never shows it, and it travels with its record: sites inserted, deleted, moved or copied keep
// their scenes.
//
// Writing a site's scene is safe against a crash at any moment, across the two tables: the
// site table is locked first, then the scene table; the new rows are appended under a new scene
// id; then the site's link is set to that id; then the rows that no site links any more are
// deleted (the site's old ones, and any that an earlier crash or a deleted site left). Readers
// follow links only, so every site has its old scene or its new one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/data/DataSet.h"
#include "platform/errors/UserError.h"
#include "platform/paradox/File.h"
#include "shading/Scene.h"

namespace kavintor::records {

inline constexpr const char* kSceneLinkColumn = "Scene";

// The scene of the site at `index` (0-based) of the site table at `siteTablePath`: empty for a
// site without one. Throws SceneStorageError when the site links a scene its scene table does
// not hold or cannot be read; the engine's errors for the site table itself.
shading::Scene readSiteScene(const std::string& siteTablePath, std::int64_t index,
                             paradox::FileSystem& files = paradox::osFileSystem());

// The scene of the data set's current record, for the commands that compute with it.
shading::Scene readCurrentScene(const platform::DataSet& table);

// Checks the scene (shading::checkScene, SceneError) and makes it the site's, as above. An
// empty scene removes the site's scene.
void writeSiteScene(const std::string& siteTablePath, std::int64_t index,
                    const shading::Scene& scene,
                    paradox::FileSystem& files = paradox::osFileSystem());

// Opening a site table: when it has the link column and its scene table is missing or cannot
// be read, the message to give once, naming that file; nothing otherwise.
std::optional<std::string> missingSceneTableMessage(const std::string& siteTablePath);

class SceneStorageError : public platform::UserError {
 public:
  using platform::UserError::UserError;
};

}  // namespace kavintor::records
