// SPDX-License-Identifier: Apache-2.0
// The program's errors: a user's error, which the user can act on and whose what() is the
// message an error box shows as it stands, and everything else, which is a fault of the program.
//
// Every error raised for something the user gave (a record's value, a file, an option, a
// printer) derives from UserError; the windows and the command-line tool show those as they
// stand and catch nothing else. Any other exception reaching the top is a fault: it is shown as
// an internal error, with its kind and message, so that it is reported rather than taken for an
// ordinary message.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace kavintor::platform {

class UserError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "Internal error: <message> (<kind of exception>)": what an error box or the command line shows
// for a fault. `error` is null for an exception that is not a std::exception.
inline std::string internalErrorText(const std::exception* error) {
  if (!error) return "Internal error: an exception of unknown kind";
  const char* mangled = typeid(*error).name();
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  const std::string kind = status == 0 && demangled ? demangled.get() : mangled;
  return "Internal error: " + std::string(error->what()) + " (" + kind + ")";
}

}  // namespace kavintor::platform
