// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/HelpService.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/ui/HelpViewer.h"

namespace kavintor::platform {
namespace {

// Passes help requests to the service in force, at first the built-in one, which makes its viewer
// on the first request and then reuses it.
QString gShareFolder;

// Deleted before the application object goes, so no widget outlives it.
QPointer<HelpViewer> gViewer;

// The pointer is null if the viewer has already been destroyed, and deleting null does nothing.
void deleteViewer() { delete gViewer.data(); }

class ViewerHelpService : public HelpService {
 public:
  void showTopic(const QString& helpFile, int context) override {
    if (!gViewer) createViewer();
    gViewer->showTopic(helpFile, context);
  }

 private:
  static void createViewer() {
    // The folder is read only here, so a later setHelpShareFolder() does not reach a viewer that
    // already exists.
    const QString share =
        gShareFolder.isEmpty() ? QCoreApplication::applicationName().toLower() : gShareFolder;
    gViewer = new HelpViewer(HelpFileLocator::usualPlaces(share));
    qAddPostRoutine(deleteViewer);
  }
};

ViewerHelpService gViewerService;
HelpService* gCurrent = &gViewerService;

}  // namespace

HelpService& helpService() { return *gCurrent; }

HelpService* installHelpService(HelpService* service) {
  HelpService* previous = gCurrent;
  gCurrent = service ? service : &gViewerService;
  return previous;
}

void setHelpShareFolder(const QString& folder) { gShareFolder = folder; }

HelpViewer* helpViewerWindow() { return gViewer.data(); }

}  // namespace kavintor::platform
