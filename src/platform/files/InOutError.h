// SPDX-License-Identifier: Apache-2.0
// The run-time library's input-output errors: the codes and messages users of the program have
// always seen for a file that cannot be opened ("File not found", "File access denied", ...),
// made from the operating system's errors.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "platform/errors/UserError.h"

namespace kavintor::platform {

// An input-output error with its run-time error code.
class InOutError : public platform::UserError {
 public:
  explicit InOutError(int code);
  InOutError(int code, const std::string& message) : platform::UserError(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// The run-time library's message for an input-output error code: "File not found" for 2 ...,
// "I/O error %d" for codes without a message of their own.
std::string inOutMessage(int code);

// The run-time error code for an operating-system error (errno): the codes of the platform the
// messages come from where one matches (ENOENT is 2, EACCES 5...); nothing otherwise.
std::optional<int> inOutCode(int osError);

// The error for an operating-system error: its run-time code and message where it has one,
// otherwise "I/O error %d" with the errno itself (never the message of a code that merely has
// the same number: EIO is 5 on Linux, which is not "File access denied").
InOutError inOutErrorFor(int osError);

// The code of a file that another program holds without sharing.
inline constexpr int kSharingViolation = 32;

}  // namespace kavintor::platform
