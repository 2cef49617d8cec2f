// SPDX-License-Identifier: Apache-2.0
// The scene as JSON, the command line's and the tests' exchange form:
//
//   {"unit": "m", "groundLevel": -4.5,
//    "obstructions": [
//      {"name": "Garage", "status": "existing", "kind": "block",
//       "footprint": [[x, y], ...], "base": 0, "top": 3.2},
//      {"name": "Extension", "status": "proposed", "kind": "outline",
//       "corners": [[x, y, z], ...], "closed": false},
//      {"name": "Oak", "status": "existing", "kind": "tree", "at": [x, y], "crownCentre": 7,
//       "crownRadius": 3.5, "crownHalfHeight": 4, "transmission": {"leafOn": 0.2, "leafOff": 0.6},
//       "leafOnMonths": [5, 10]},
//      {"name": "Hills", "status": "existing", "kind": "horizon",
//       "profile": [[azimuth, elevation], ...]}],
//    "points": [{"name": "Living room window", "at": [x, y, z], "facing": 180, "room": "Living"}],
//    "areas": [{"name": "Garden", "polygon": [[x, y], ...], "height": 0, "spacing": 0.5}]}
//
// Every key but the kind's shape has a default (unit "m", ground level 0, status "existing",
// closed false, no half height, the hemisphere's leaf-on months, spacing 0.5, no facing, no
// room). A key the form does not know is refused rather than ignored, so a misspelt one is
// never silently lost. Numbers print in the shortest form that reads back to the same value.
#pragma once

#include <string>
#include <string_view>

#include "shading/Scene.h"

namespace kavintor::shading {

// Throws SceneError naming the item and the key or value that is wrong. The scene is not
// checked beyond its form: checkScene does that.
Scene sceneFromJson(std::string_view text);

// Two-space indented, keys in the order above, ending with a new line.
std::string sceneToJson(const Scene& scene);

}  // namespace kavintor::shading
