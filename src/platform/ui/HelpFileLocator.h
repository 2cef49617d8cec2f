// SPDX-License-Identifier: Apache-2.0
// Finds the help file a request names. An absolute path is taken as it stands; a bare name is
// looked for in a list of folders, first match wins, the way a help viewer searches its usual
// places.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace kavintor::platform {

class HelpFileLocator {
 public:
  explicit HelpFileLocator(QStringList folders) : folders_(std::move(folders)) {}

  // The usual places, in order: the program's folder, the installed share folder beside it
  // (<program folder>/../share/<shareSubfolder>), the current folder. Needs a Qt application
  // object for the program's folder.
  static HelpFileLocator usualPlaces(const QString& shareSubfolder);

  // The absolute path of an existing file, or nothing. A name with a folder part (absolute or
  // relative) is checked as it stands, without searching.
  std::optional<QString> locate(const QString& name) const;

  const QStringList& folders() const { return folders_; }

 private:
  QStringList folders_;
};

}  // namespace kavintor::platform
