// SPDX-License-Identifier: Apache-2.0
// The platform's common dialogs (open, save, print) behind an interface, so that tests answer
// them instead of a person. The application installs QtDialogs at start-up; tests install a
// fake. Like MessageService, this header and its default use no Qt, so the site table's
// commands can ask for a file without linking any widget.
#pragma once

#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace kavintor::platform {

struct FileDialogOptions {
  std::string title;            // empty: the system's own title for the kind of dialog
  std::string filterName;       // "Kavintor data files"
  std::string filterPattern;    // "*.db", matched without regard to letter case
  std::string initialFile;      // offered as the chosen file
  bool refuseReadOnly = false;  // a read-only file (or one in a write-protected folder) is refused
  std::string defaultSuffix;    // appended to a typed name without one (save dialogs)
  bool newFileOnly = false;     // save dialogs: the file must not exist yet, so none is replaced
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The chosen file's full path, or nothing when the user cancelled.
  virtual std::optional<std::string> openFile(QWidget* parent,
                                              const FileDialogOptions& options) = 0;
  virtual std::optional<std::string> saveFile(QWidget* parent,
                                              const FileDialogOptions& options) = 0;
  // Lets the user choose and set up a printer; false when cancelled.
  virtual bool print(QWidget* parent, QPrinter& printer) = 0;
};

// The dialogs in force: the installed ones, else dialogs that are all cancelled.
Dialogs& dialogs();

// Installs dialogs (not owned); returns the previous ones; nullptr restores the cancelling ones.
Dialogs* installDialogs(Dialogs* replacement);

}  // namespace kavintor::platform
