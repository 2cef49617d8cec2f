// SPDX-License-Identifier: Apache-2.0
// The platform's help request: show the topic of a context number from a help file. Behind an
// interface so that tests record the requests instead of opening windows; the default opens the
// one help viewer of the program (created at the first request, looking for bare file names in
// the usual places).
#pragma once

#include <QString>

namespace kavintor::platform {

class HelpViewer;

class HelpService {
 public:
  virtual ~HelpService() = default;
  // Shows the topic; reports problems itself and never throws.
  virtual void showTopic(const QString& helpFile, int context) = 0;
};

// The service in force. Never null.
HelpService& helpService();

// Installs a service (not owned) and returns the previous one; nullptr restores the default.
HelpService* installHelpService(HelpService* service);

// The folder under <prefix>/share in which the default viewer looks for a bare file name;
// by default the application's name in lower case.
void setHelpShareFolder(const QString& folder);

// The default service's viewer, once a request has created it; nullptr before.
HelpViewer* helpViewerWindow();

}  // namespace kavintor::platform
