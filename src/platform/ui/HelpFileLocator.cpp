// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/HelpFileLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kavintor::platform {
namespace {

std::optional<QString> existingFile(const QString& path) {
  const QFileInfo info(path);
  // A folder of that name does not count as found, so locate() goes on to its next place.
  if (!info.isFile()) return std::nullopt;
  return QDir::cleanPath(info.absoluteFilePath());
}

}  // namespace

HelpFileLocator HelpFileLocator::usualPlaces(const QString& shareSubfolder) {
  const QString programFolder = QCoreApplication::applicationDirPath();
  // The order decides: a help file beside the program hides one of the same name in the later
  // folders.
  return HelpFileLocator({
      programFolder,
      QDir::cleanPath(programFolder + "/../share/" + shareSubfolder),
      QDir::currentPath(),
  });
}

std::optional<QString> HelpFileLocator::locate(const QString& name) const {
  if (name.isEmpty()) return std::nullopt;
  // A relative name with a folder part, such as "docs/a.txt", is resolved against the current
  // folder and never against folders_.
  if (name.contains('/')) return existingFile(name);
  for (const QString& folder : folders_) {
    if (auto found = existingFile(QDir(folder).filePath(name))) return found;
  }
  return std::nullopt;
}

}  // namespace kavintor::platform
