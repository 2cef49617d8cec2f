// SPDX-License-Identifier: Apache-2.0
#include "platform/files/InOutError.h"

#include <cerrno>

namespace kavintor::platform {

// Turns errno values into run-time codes and codes into messages, so that an error carries both.
// inOutErrorFor asks inOutCode first; a match takes its text from inOutMessage, anything else
// keeps the errno and a numbered text.
InOutError::InOutError(int code) : platform::UserError(inOutMessage(code)), code_(code) {}

std::string inOutMessage(int code) {
  switch (code) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Read beyond end of file";
    case 101: return "Disk full";
    case 106: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
  }
}

std::optional<int> inOutCode(int osError) {
  switch (osError) {
    case ENOENT: return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return 5;  // a folder cannot be opened as a file: access denied
    case ENOSPC: return 101;
    // inOutMessage has no text for this code, so the user sees "I/O error 32".
    case EWOULDBLOCK:
    case ETXTBSY: return kSharingViolation;
    default: return std::nullopt;
  }
}

InOutError inOutErrorFor(int osError) {
  if (const auto code = inOutCode(osError)) return InOutError(*code);
  // The message is passed explicitly to bypass inOutMessage: EINTR, 4 on Linux, would otherwise
  // read "Too many open files". code() still returns that 4.
  return InOutError(osError, "I/O error " + std::to_string(osError));
}

}  // namespace kavintor::platform
