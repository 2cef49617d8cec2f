// SPDX-License-Identifier: Apache-2.0
// The system's own modal messages (notices, questions), behind an interface so that nothing in
// a test ever waits for a person. The application installs one that shows message boxes; tests
// install one that records what was said; the default writes to standard error.
//
// This header uses no Qt, so layers below the widgets (the data set, the calculation's binding)
// can speak through it.
#pragma once

#include <string>
#include <string_view>

namespace kavintor::platform {

enum class MessageIcon { Information, Warning, Error, Question };

class MessageService {
 public:
  virtual ~MessageService() = default;
  // A modal box with one OK button; returns when it is closed.
  virtual void show(std::string_view caption, std::string_view text, MessageIcon icon) = 0;
  // A modal yes/no question; true for yes.
  virtual bool ask(std::string_view caption, std::string_view question) = 0;
};

// The service in force. Never null: before any is installed, a standard-error one.
MessageService& messages();

// Installs a service (not owned) and returns the previous one; nullptr restores the default.
MessageService* installMessages(MessageService* service);

}  // namespace kavintor::platform
