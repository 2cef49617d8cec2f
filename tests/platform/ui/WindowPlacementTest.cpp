// SPDX-License-Identifier: Apache-2.0
#include <gtest/gtest.h>

#include "platform/ui/WindowPlacement.h"

namespace kavintor::platform {
namespace {

// A 1280 by 800 screen; the window to place has a frame of 617 by 448.
TEST(WindowPlacementTest, BesideTheAnchorWhereTheScreenHasRoom) {
  const QRect screen(0, 0, 1280, 800);
  const QSize frame(617, 448);
  const struct {
    const char* name;
    QRect anchor;
    // Top left corner for the frame, or empty when neither side is wide enough: an anchor spanning
    // 300 to 1000 leaves 300 and 280 pixels, short of 617.
    std::optional<QPoint> expected;
  } cases[] = {
      {"room on the right", {0, 0, 640, 480}, QPoint(640, 0)},
      {"right edge exactly reached", {0, 10, 663, 480}, QPoint(663, 10)},
      {"room only on the left", {650, 20, 600, 480}, QPoint(33, 20)},
      {"no room either side", {300, 0, 700, 480}, std::nullopt},
      {"low anchor: kept on the screen", {0, 600, 640, 150}, QPoint(640, 352)},
  };
  // An exact fit counts, as 663 + 617 = 1280; on the left the frame ends where the anchor starts,
  // 650 - 617 = 33. A top of 600 is raised to 800 - 448 = 352.
  for (const auto& c : cases) EXPECT_EQ(placeBeside(c.anchor, frame, screen), c.expected) << c.name;
}

}  // namespace
}  // namespace kavintor::platform
