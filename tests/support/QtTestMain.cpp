// SPDX-License-Identifier: Apache-2.0
// Test main for tests that need a Qt application object (painting, fonts, widgets). Always
// offscreen: test discovery runs this binary at build time, without a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
