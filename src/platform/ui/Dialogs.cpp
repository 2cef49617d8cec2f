// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/Dialogs.h"

#include "platform/ui/QtDialogs.h"

namespace kavintor::platform {
namespace {
QtDialogs gQtDialogs;
Dialogs* gCurrent = &gQtDialogs;
}  // namespace

Dialogs& dialogs() { return *gCurrent; }

Dialogs* installDialogs(Dialogs* replacement) {
  Dialogs* previous = gCurrent;
  gCurrent = replacement ? replacement : &gQtDialogs;
  return previous;
}

}  // namespace kavintor::platform
