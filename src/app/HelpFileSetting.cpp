// SPDX-License-Identifier: Apache-2.0
#include "app/HelpFileSetting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/ui/HelpRequest.h"
#include "platform/ui/HelpService.h"

namespace kavintor::app {

// Picks the help file's path by testing the installed location before the program's own folder,
// and hands a path to the platform's help settings at start-up.
QString defaultHelpFilePath() {
  const QDir programFolder(QCoreApplication::applicationDirPath());
  // cleanPath folds the ".." as text: a program in /opt/k/bin gives
  // /opt/k/share/kavintor/Kavintor.hlp.
  const QString installed = QDir::cleanPath(programFolder.absoluteFilePath(
      QString("../share/%1/%2").arg(kHelpShareFolder, kHelpFileName)));
  const QString besideProgram = programFolder.absoluteFilePath(kHelpFileName);
  if (QFileInfo(installed).isFile()) return installed;
  if (QFileInfo(besideProgram).isFile()) return besideProgram;
  return installed;
}

void initialiseApplicationHelp(const QString& path) {
  platform::setHelpShareFolder(kHelpShareFolder);
  platform::setApplicationHelpFile(path);
}

}  // namespace kavintor::app
