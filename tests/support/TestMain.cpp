// SPDX-License-Identifier: Apache-2.0
// Test main for the tests that need no Qt application object.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // Test discovery runs this binary at build time, possibly without a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
