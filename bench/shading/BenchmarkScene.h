// SPDX-License-Identifier: Apache-2.0
// The scene the scene benchmarks price: 20 outlines of 4 to 8 corners, 5 blocks, 5 trees and a
// 360-point far horizon around a window beside the observer of the London site, hiding 30 to 70
// per cent of its possible sun.
#pragma once

#include <cmath>
#include <string>

#include "shading/Scene.h"

namespace kavintor::bench {

// Laid out by formula, so that the scene is the same on every machine.
inline shading::Scene benchmarkScene() {
  using namespace shading;
  Scene scene;
  scene.groundLevel = -1;
  for (int k = 0; k < 20; ++k) {
    OutlineShape o;
    o.closed = k % 5 == 4;
    const int corners = 4 + k % 5;
    const double bearing = k * 0.7 + 0.3, distance = 14 + 3 * (k % 7);
    for (int c = 0; c < corners; ++c) {
      const double a = bearing + (o.closed ? 0.9 * std::sin(c * 6.283 / corners) / 8 : 0.05 * c);
      const double d = o.closed ? distance * 0.4 + 1.5 * std::cos(c * 6.283 / corners)
                                : distance + 2 * std::sin(1.7 * c + k);
      const double z = o.closed ? 3.5 : 3 + 6 * (0.5 + 0.5 * std::sin(2.3 * c + k));
      o.corners.push_back({d * std::cos(a), d * std::sin(a), z});
    }
    scene.obstructions.push_back(
        {"Outline " + std::to_string(k + 1), ObstructionStatus::Existing, o});
  }
  for (int k = 0; k < 5; ++k) {
    BlockShape b;
    const double bearing = 1.3 * k - 0.9, distance = 30 + 6 * k;
    const double cx = distance * std::cos(bearing), cy = distance * std::sin(bearing);
    const int corners = 4 + k % 3;
    for (int c = 0; c < corners; ++c) {
      const double a = c * 6.283 / corners + 0.2 * k, r = 6 + 2 * std::sin(3.0 * c);
      b.footprint.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    b.top = 8 + 5 * k;
    scene.obstructions.push_back(
        {"Block " + std::to_string(k + 1), ObstructionStatus::Existing, b});
  }
  for (int k = 0; k < 5; ++k) {
    TreeShape t;
    const double bearing = 2.1 * k + 0.35, distance = 9 + 4 * k;
    t.at = {distance * std::cos(bearing), distance * std::sin(bearing)};
    t.crownCentre = 6 + k;
    t.crownRadius = 3 + 0.5 * k;
    if (k % 2 == 1) t.crownHalfHeight = 4 + k;
    t.leafOnTransmission = 0.2;
    t.leafOffTransmission = 0.6;
    scene.obstructions.push_back({"Tree " + std::to_string(k + 1), ObstructionStatus::Existing, t});
  }
  FarHorizonShape hills;
  for (int a = 0; a < 360; ++a)
    hills.profile.push_back({static_cast<double>(a),
                             3 + 2 * std::sin(3 * a * 0.01745) + 1.5 * std::cos(7 * a * 0.01745)});
  scene.obstructions.push_back({"Hills", ObstructionStatus::Existing, hills});
  return scene;
}

// Beside the observer, facing as the wall does (135 degrees less 2.5 west).
inline const shading::ScenePoint kWindow{"Window", {0.3, 1, 1.5}, 132.5, ""};

}  // namespace kavintor::bench
