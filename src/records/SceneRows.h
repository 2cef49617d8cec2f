// SPDX-License-Identifier: Apache-2.0
// The scene table beside a site table ("Sites.db" and "Sites-scene.db"): its columns, and a
// scene as its rows. One row per corner or profile point, so that no memo file is needed; an
// item's own values (name, status, heights, crown, facing, ...) stand in its first row. Every
// row carries the scene's id, which the site's link column names.
//
//   Scene (I)  Kind (A8)  Item (I)  Corner (I)  Name (A64)  Status (A8)  X Y Z (N)
//   Closed (L)  Base Top (N)  Crown Centre, Crown Radius, Crown Half Height (N)
//   Leaf On, Leaf Off (N)  First Leaf Month, Last Leaf Month (I)  Azimuth, Elevation (N)
//   Facing (N)  Room (A64)  Height, Spacing (N)  Unit (A2)  Ground Level (N)
//
// Kind is "scene" (one row: the unit and ground level), "outline", "block", "tree", "horizon",
// "point" or "area"; Item counts the obstructions, points and areas from 1 in the scene's order;
// Corner counts an item's corners or profile points from 1 (0 for a tree, a point and the
// scene's row).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/paradox/Schema.h"
#include "platform/paradox/Value.h"
#include "shading/Scene.h"

namespace kavintor::records {

// Large blocks: a scene table of one row per corner outgrows 4 KB blocks' 256 MB soon.
inline constexpr int kSceneTableBlockSize = 32 * 1024;
inline constexpr int kSceneIdColumn = 0;

// "Sites.db" -> "Sites-scene.db", beside it.
std::string sceneTablePath(const std::string& siteTablePath);

const paradox::Schema& sceneTableSchema();

// The rows of a scene under `id`, in order; an empty scene has none.
std::vector<paradox::Record> sceneRows(std::int32_t id, const shading::Scene& scene);

// The scene from its rows (any order). Throws SceneError naming the row's item when the rows
// do not make a scene (another program changed the table).
shading::Scene sceneFromRows(const std::vector<paradox::Record>& rows);

}  // namespace kavintor::records
