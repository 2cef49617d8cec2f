// SPDX-License-Identifier: Apache-2.0
#include "app/SettingsFile.h"

#include <sys/stat.h>

#include <QFile>
#include <QStandardPaths>

#include "platform/ui/MessageService.h"

namespace kavintor::app {
namespace {

// Looked at without opening it: opening a FIFO for reading waits for a writer.
bool isUnusable(const QString& path) {
  struct stat st {};
  // stat follows symbolic links, so a link to a regular file is usable. When nothing exists at the
  // path stat fails and the result is false, which lets QSettings create the file later.
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode);
}

void tellOnce(const QString& path) {
  static bool told = false;
  if (told) return;
  // Set before the message is shown, so that a settings access made while it is open cannot show a
  // second one.
  told = true;
  platform::messages().show(
      "Kavintor",
      "The settings file " + path.toStdString() +
          " is not a regular file: Kavintor neither reads its settings from it nor saves them "
          "there, and starts with the usual ones.",
      platform::MessageIcon::Warning);
}

}  // namespace

QString settingsFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Kavintor/Kavintor.conf");
}

std::unique_ptr<QSettings> openSettings() {
  const QString path = settingsFilePath();
  // Tested at each call, not once at start, so callers must be ready for nullptr every time.
  if (isUnusable(path)) {
    tellOnce(path);
    return nullptr;
  }
  return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

}  // namespace kavintor::app
