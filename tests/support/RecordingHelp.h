// SPDX-License-Identifier: Apache-2.0
// A HelpService for tests: records the context number of every help request instead of opening
// the viewer, for as long as it lives.
#pragma once

#include <vector>

#include "platform/ui/HelpService.h"

namespace kavintor::testing_support {

class RecordingHelp : public platform::HelpService {
 public:
  RecordingHelp() : previous_(platform::installHelpService(this)) {}
  ~RecordingHelp() override { platform::installHelpService(previous_); }
  void showTopic(const QString&, int context) override { contexts.push_back(context); }
  std::vector<int> contexts;

 private:
  platform::HelpService* previous_;
};

}  // namespace kavintor::testing_support
