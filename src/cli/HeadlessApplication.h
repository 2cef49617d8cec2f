// SPDX-License-Identifier: Apache-2.0
// Drawing text needs the font database, and the data sheet needs widgets: both need an
// application object. A command that draws makes one for its own duration, always on the
// offscreen platform, so that what it writes never depends on a display or its resolution.
#pragma once

#include <QApplication>
#include <cstdlib>
#include <memory>

namespace kavintor::cli {

// Qt warns on standard error that XDG_RUNTIME_DIR is unset wherever no desktop session set it
// (ssh, cron), although nothing the commands do needs that folder: a successful run writes
// nothing there, so this one warning is dropped and every other message passes as before.
inline void quietenRuntimeFolderWarning() {
  static QtMessageHandler previous = nullptr;
  static bool installed = false;
  if (installed) return;
  installed = true;
  previous = qInstallMessageHandler(
      [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtWarningMsg &&
            message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
          return;
        previous(type, context, message);  // Qt's own handler when none was installed
      });
}

// Nothing when an application object exists already.
inline std::unique_ptr<QApplication> headlessApplication() {
  if (QCoreApplication::instance()) return nullptr;
  quietenRuntimeFolderWarning();
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char name[] = "kavintor-cli";
  static char* argv[] = {name, nullptr};
  return std::make_unique<QApplication>(argc, argv);
}

}  // namespace kavintor::cli
