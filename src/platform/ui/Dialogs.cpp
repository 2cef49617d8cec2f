// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/Dialogs.h"

namespace kavintor::platform {
namespace {

// Where nothing can show a dialog, every dialog is cancelled, as a person might have done.
class NoDialogs : public Dialogs {
 public:
  std::optional<std::string> openFile(QWidget*, const FileDialogOptions&) override {
    return std::nullopt;
  }
  std::optional<std::string> saveFile(QWidget*, const FileDialogOptions&) override {
    return std::nullopt;
  }
  bool print(QWidget*, QPrinter&) override { return false; }
};

NoDialogs gNoDialogs;
Dialogs* gCurrent = &gNoDialogs;

}  // namespace

Dialogs& dialogs() { return *gCurrent; }

Dialogs* installDialogs(Dialogs* replacement) {
  Dialogs* previous = gCurrent;
  gCurrent = replacement ? replacement : &gNoDialogs;
  return previous;
}

}  // namespace kavintor::platform
