// SPDX-License-Identifier: Apache-2.0
#include "platform/ui/MessageService.h"

#include <iostream>

namespace kavintor::platform {
namespace {

// Keeps the message service in force, at first one that writes to standard error. That one never
// waits: a question is printed and answered no.
class StandardErrorMessages : public MessageService {
 public:
  void show(std::string_view caption, std::string_view text, MessageIcon) override {
    std::cerr << caption << ": " << text << '\n';
  }
  bool ask(std::string_view caption, std::string_view question) override {
    std::cerr << caption << ": " << question << " (answered no: nobody to ask)\n";
    return false;
  }
};

StandardErrorMessages gStandardError;
MessageService* gCurrent = &gStandardError;

}  // namespace

MessageService& messages() { return *gCurrent; }

// The returned pointer may be the built-in service; passing it back later restores it, so
// installations can be nested.
MessageService* installMessages(MessageService* service) {
  MessageService* previous = gCurrent;
  gCurrent = service ? service : &gStandardError;
  return previous;
}

}  // namespace kavintor::platform
