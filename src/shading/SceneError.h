// SPDX-License-Identifier: Apache-2.0
// A scene, or a file meant to become part of one, that cannot be used: the message names the
// item ("obstruction 2 'Garage'", "point 1", "line 4") and the value that was refused, so the
// person can find and mend it. Nothing is written when one is thrown.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/errors/UserError.h"

namespace kavintor::shading {

class SceneError : public platform::UserError {
 public:
  SceneError(const std::string& item, const std::string& what)
      : platform::UserError(item + ": " + what), item_(item) {}
  const std::string& item() const { return item_; }

 private:
  std::string item_;
};

}  // namespace kavintor::shading
