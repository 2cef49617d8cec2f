// SPDX-License-Identifier: Apache-2.0
// Drawing text needs the font database, which needs an application object; a command that
// draws makes one for its own duration, on the offscreen platform unless one is chosen.
#pragma once

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

namespace kavintor::cli {

// Nothing when an application object exists already.
inline std::unique_ptr<QGuiApplication> offscreenGui() {
  if (QGuiApplication::instance()) return nullptr;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "kavintor-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace kavintor::cli
