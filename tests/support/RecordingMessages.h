// SPDX-License-Identifier: Apache-2.0
// A MessageService for tests: records every message and answers questions as told.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/MessageService.h"

namespace kavintor::testing_support {

// Takes the place of the installed message service while it lives, and the destructor puts back
// what installMessages returned. Messages and questions go to separate lists in call order, and a
// question returns the preset answer at once.
class RecordingMessages : public platform::MessageService {
 public:
  struct Message {
    std::string caption;
    std::string text;
    platform::MessageIcon icon;
  };

  RecordingMessages() : previous_(platform::installMessages(this)) {}
  // Nested instances must end in reverse order of creation, or an outdated previous_ gets
  // installed.
  ~RecordingMessages() override { platform::installMessages(previous_); }

  void show(std::string_view caption, std::string_view text, platform::MessageIcon icon) override {
    shown.push_back({std::string(caption), std::string(text), icon});
  }
  bool ask(std::string_view caption, std::string_view question) override {
    asked.push_back({std::string(caption), std::string(question), platform::MessageIcon::Question});
    return answer;
  }

  std::vector<Message> shown;
  std::vector<Message> asked;
  bool answer = true;

 private:
  platform::MessageService* previous_;
};

}  // namespace kavintor::testing_support
