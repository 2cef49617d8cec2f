// SPDX-License-Identifier: Apache-2.0
// Refusing a scene that cannot be stored or computed with, before anything is written: too few
// or too many corners, numbers that are not finite or beyond the columns' range, self-crossing
// footprints and areas, crowns and blocks of no size, transmissions, months and horizon
// elevations out of range, a ground level above 0 or above a point, a grid of too many cells.
#pragma once

#include <string>

#include "shading/Scene.h"

namespace kavintor::shading {

// The largest |x|, |y| or |z| of a corner or point, as for the record's own corners.
inline constexpr double kSceneCoordinateLimit = 10000;
inline constexpr int kMaxSceneCorners = 256;
// A far horizon may come from a file with a value every tenth of a degree.
inline constexpr int kMaxHorizonSamples = 3600;
inline constexpr double kLowestHorizonElevation = -5;
inline constexpr int kMaxAreaCells = 1000000;
// Names are kept in the scene table's text columns of this many characters.
inline constexpr int kMaxSceneNameLength = 64;

// Throws SceneError naming the first item that fails and the value that failed it.
void checkScene(const Scene& scene);

// Names as messages give them: "obstruction 2 'Garage'", "point 1 'Kitchen'", "area 1".
std::string obstructionLabel(const Scene& scene, std::size_t index);

// True when the closed polygon's edges cross or touch anywhere but at the corners they share.
bool selfCrossing(const std::vector<Xy>& polygon);

}  // namespace kavintor::shading
