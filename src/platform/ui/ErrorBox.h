// SPDX-License-Identifier: Apache-2.0
// The platform's handling of a failed command: the command is abandoned, its message shown in a
// modal error box titled with the application's title and the program goes on.
//
// Every handler bound to a control or menu item runs through runCommand. A command that wants
// to stop without a further message (it has already told the user) throws SilentAbort. A
// user's error (platform::UserError) shows its message; anything else is a fault of the program
// and shows as "Internal error: ..." with its kind, to be reported.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kavintor::platform {

// Abandons a command without any further message.
class SilentAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};

// The application's title: the caption of error boxes ("Kavintor" once the program sets it).
const std::string& applicationTitle();
void setApplicationTitle(std::string title);

// The text an error box shows: the message with a full stop appended when its last character
// sorts after "." (so "Disk full" gains one, "Done." and "Why?" do not, an empty text stays).
std::string errorBoxText(std::string_view message);

// Shows the error box for a message through the message service (modal, one OK button).
void showErrorBox(std::string_view message);

// Runs a command; any exception abandons it and, unless it is SilentAbort, shows the error box:
// a user's error with its message, a fault as an internal error. Returns true when the command
// ran to its end.
bool runCommand(const std::function<void()>& command);

}  // namespace kavintor::platform
